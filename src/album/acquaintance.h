#pragma once

#include "data/chara_status.h"
#include "data/save_data.h"

class GOS_GuestFaceIcon;

constexpr const char* UNKNOWN_TEXT = "？？？？";

/// One character as its notebook sees it, whichever of the three books that is.
struct Acquaintance {
    enum Face : int { SUB_DOG_FACE, MAIN_DOG_FACE, GUEST_FACE };

    /// `index` is its place in the status table of that NoteGenre.
    Acquaintance(int genre, int index);

    bool IsKnown() const { return status.Has(MET_IN_NOTEBOOK); }
    bool IsMet() const { return IsKnown() || status.Has(MET_IN_ROOM); }
    /// Its name, a provisional one, or question marks, by how well it is known.
    std::string ListedName() const;
    /// In colour once it has been seen; until then a silhouette, which is black if it has never come.
    void ShowFace(GOS_GuestFaceIcon& icon) const;

    int genre;
    CharaStatus& status;
    bool hasRecord = false;
    Face face = GUEST_FACE;
    int faceNumber = 0;
    /// The name that it takes on becoming known; empty when it keeps the one it has.
    std::string properName;
    std::string provisionalName, personality, speciality, species;
    /// The goods that it has played with, newest first, up to a 0.
    std::span<const std::uint8_t> history;

private:
    void DescribeGuest(int number);
    void DescribeSubDog(int number);
    void DescribeVisitor(int id);
};
