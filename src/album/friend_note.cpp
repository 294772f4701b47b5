/*
 * Fills one character's page and, on opening it, makes a character that is present known. SetData
 * updates the status first, then draws the identity, the plays, the photo and, where the page has
 * one, the talisman. The Acquaintance passed around is const, but its status refers to the saved
 * record, so these steps can write to it. SetPhoto and Rename find the character again by
 * dispFriendID.
 */
#include "album/friend_note.h"

#include "album/acquaintance.h"
#include "control/game_manager.h"
#include "room/small_scripts.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/show.h"

#include <numeric>

SCRIPT_TYPE(DD_FriendNote, NodeScript) {
    STORED(faceIcon, guestName, guestParsonal, guestSpecies, guestPlayCount, guestSpecial, pageText, guestPlayGoods);
    STORED(lrButton, penButton, commentButton, photoSprite, photoButton);
    OPTIONAL(mFaceIcon, fudaGOS, bigFuda);
}

namespace {

constexpr int MOST_PLAYS_SHOWN = 999;

void BecomeKnownIfPresent(const Acquaintance& who) {
    // Returning early for a known character protects a name given since: properName is written
    // only on becoming known.
    if (who.status.state != CharaStatus::STAY || who.IsKnown()) return;
    who.status.isMeet |= MET_IN_NOTEBOOK;
    who.status.photoNumber = NO_PHOTO;
    if (!who.properName.empty()) who.status.name = who.properName;
}

std::string GoodsLine(int uid) {
    const GoodsData& goods = GM->GoodsByUID(uid);
    const std::string subName = Text{goods.cNameShort, goods.cName};
    return subName.empty() ? goods.name : Text{"{}({})", "{}\n<size=330>({})</size>"}.format(goods.name, subName);
}

} // namespace

bool DD_FriendNote::SetData(int genre, int index, bool isLR) {
    const Acquaintance who(genre, index);
    // Taken before BecomeKnownIfPresent, which sets a bit in the same field; read any later, it
    // would hide the news.
    const int metBefore = who.status.isMeet;
    dispFriendID = index;
    BecomeKnownIfPresent(who);
    if (!who.IsKnown()) who.status.photoNumber = NO_PHOTO;

    ShowIdentity(who);
    ShowPlay(who);
    SetPhoto(genre);
    if (fudaGOS) ShowTalisman(who);
    Show(lrButton, isLR);
    return who.status.isMeet != metBefore;
}

void DD_FriendNote::ShowIdentity(const Acquaintance& who) {
    const bool isKnown = who.IsKnown(), isGuest = who.face == Acquaintance::GUEST_FACE;
    // The guest book hides even the provisional name that ListedName gives a guest merely heard
    // of.
    guestName->text = who.genre == NOTE_GUESTS && !isKnown ? UNKNOWN_TEXT : who.ListedName();
    guestParsonal->text = isKnown ? who.personality : isGuest ? UNKNOWN_TEXT : "？？？";
    guestSpecial->text = isKnown ? who.speciality : isGuest ? UNKNOWN_TEXT : "??";
    Show(penButton, isKnown);
    Show(commentButton, isKnown && who.genre != NOTE_VISITORS);
    // The print of a stranger takes no photo, so it is greyed as well as deaf.
    photoButton->SetButtonActive(isKnown);
    photoButton->gBtnID = isKnown ? BTN_USE : BTN_NONE;
    photoButton->enablePressAction = isKnown;
    photoButton->tapSound = isKnown ? SE_SELECT : SE_NONE;
}

void DD_FriendNote::ShowPlay(const Acquaintance& who) {
    int& playCount = who.status.playCount;
    Table<int, 256> counts;
    if (playCount > 0) {
        const auto end = std::ranges::find(who.history, 0);
        std::for_each(who.history.begin(), end, [&](int uid) { ++counts[uid]; });
        // Raises the stored count to the length of the history, never lowers it: goods 5, 7, 5, 0
        // make at least three plays, two of them with 5.
        playCount = std::max(playCount, static_cast<int>(end - who.history.begin()));
    }
    guestSpecies->text = playCount > 0 ? who.species : UNKNOWN_TEXT;
    // Only the text is capped: a stored 1200 stays 1200 and shows as 999.
    guestPlayCount->text = std::to_string(std::clamp(playCount, 0, MOST_PLAYS_SHOWN));

    const Table<int, 3> favourites = GetTop3Indexes(counts);
    for (int rank = 0; rank < favourites.size(); ++rank)
        guestPlayGoods[rank]->text = counts[favourites[rank]] > 0 ? GoodsLine(favourites[rank]) : "";
}

void DD_FriendNote::ShowTalisman(const Acquaintance& who) {
    Show(fudaGOS, who.genre == NOTE_GUESTS && who.status.Has(MET_TALISMAN_GIVEN));
    fudaGOS->SetFuda(who.faceNumber);
    bigFuda->SetFuda(who.faceNumber);
    OnDispBigFuda(false);
}

void DD_FriendNote::SetPhoto(int dispGenre) {
    const Acquaintance who(dispGenre, dispFriendID);
    const bool isMainDog = who.face == Acquaintance::MAIN_DOG_FACE;
    // May run twice: ShowProfilePhoto reports at once from the stored number, then again with
    // false if the file is not found.
    GM->ShowProfilePhoto(*photoSprite, dispFriendID, dispGenre, [this, isMainDog](bool hasPhoto) {
        Show(faceIcon, !hasPhoto && !isMainDog);
        if (mFaceIcon) Show(mFaceIcon, !hasPhoto && isMainDog);
    });
    // Set even under a photo, so that the callback only has to uncover it.
    who.ShowFace(isMainDog ? *mFaceIcon->colorRoot[0] : *faceIcon);
}

void DD_FriendNote::Rename(int genre) {
    guestName->text = Acquaintance(genre, dispFriendID).status.name;
}

void DD_FriendNote::OnDispBigFuda(bool isOn) {
    Show(bigFuda, isOn);
}

// Sorts its own copy, so ShowPlay can still look up its counts by uid. Three places come back even
// when fewer goods were played; ShowPlay blanks those with a count of 0.
Table<int, 3> DD_FriendNote::GetTop3Indexes(Table<int, 256> counts) {
    Table<int, 256> indexes;
    std::iota(indexes.begin(), indexes.end(), 0);
    // An exchange sort, whose order among equals is the one that players' pages have always had.
    for (int place = 0; place < 3; ++place)
        for (int later = place + 1; later < counts.size(); ++later) {
            // Equals do not swap, but an earlier swap may have moved one: with counts 1, 1 and 2
            // at places 1, 2 and 3 and zeros elsewhere, the result is 3, 2, 1, not 3, 1, 2.
            if (counts[place] >= counts[later]) continue;
            std::swap(counts[place], counts[later]);
            std::swap(indexes[place], indexes[later]);
        }
    return {indexes[0], indexes[1], indexes[2]};
}
