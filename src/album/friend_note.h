#pragma once

#include "album/photo_files.h"
#include "data/game_enums.h"
#include "platform/label.h"
#include "room/main_room.h"

struct Acquaintance;
class buttonAction;
class GOS_GuestFaceIcon;
class GOS_MainDogIcon;
class GOS_SenjaFuda;

/// One character's page. There are two: one for guests and one for dogs.
class DD_FriendNote : public NodeScript {
public:
    /// A character that is in the room becomes known by it; true when that is news. `isLR` offers to turn the page.
    bool SetData(int genre, int index, bool isLR);
    bool SetGuestData(int num, bool isLR) { return SetData(NOTE_GUESTS, num, isLR); }
    bool SetAtGuestData(int num, bool isLR) { return SetData(NOTE_VISITORS, GUEST_ID_BASE + num, isLR); }
    bool SetSubDogData(int num, bool isLR) { return SetData(NOTE_SUB_DOGS, num, isLR); }
    bool SetAtDogData(int num, bool isLR) { return SetData(NOTE_VISITORS, num, isLR); }

    /// The profile photo, or else the character's own kind of face.
    void SetPhoto(int dispGenre);
    void Rename(int genre);
    void OnDispBigFuda(bool isOn);
    /// The places of the three largest counts.
    static Table<int, 3> GetTop3Indexes(Table<int, 256> counts);

    Ref<GOS_GuestFaceIcon> faceIcon;
    Ref<Label> guestName, guestParsonal, guestSpecies, guestPlayCount, guestSpecial, pageText;
    Table<Ref<Label>, 3> guestPlayGoods;
    NodeRef lrButton, penButton, commentButton;
    Ref<PhotoFrame> photoSprite;
    Ref<buttonAction> photoButton;
    Ref<GOS_MainDogIcon> mFaceIcon;      ///< on the dogs' page
    Ref<GOS_SenjaFuda> fudaGOS, bigFuda; ///< on the guests' page

    int dispFriendID = 0; ///< in the status table of the open book

private:
    void ShowIdentity(const Acquaintance& who);
    void ShowPlay(const Acquaintance& who);
    void ShowTalisman(const Acquaintance& who);
};
