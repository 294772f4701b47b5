/*
 * Keeps the player's list of notices, which is the first dogNotifNumber entries of an array,
 * together with the flags that say which finds are made. Entering a notice appends it and, for a
 * new find, may raise a story flag; the clean-up methods walk the list and delete by place.
 * RecheckDogNotifs works the other way and reports a find again when its duty is lost, judged by
 * the duty lists and clear flags.
 */
#include "world/notices.h"

#include <algorithm>
#include <functional>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/gp.h"

namespace {

/// Three duties that follow one another, of which only the last leaves a flag.
struct DutyChain {
    int first, second, last;
};
constexpr DutyChain FLAGLESS_CHAINS[] = {{16, 17, 18}, {35, 36, 37}, {38, 39, 40}, {350, 351, 352}};

bool IsListed(int dutyID) {
    return GM->CheckQuestOnList(dutyID) || GM->CheckBattleOnList(dutyID);
}

// A listed duty is not lost, nor is one whose clear flag is set. A duty without such a flag is
// judged by its chain: 16 is lost only when 17 and 18 are unlisted too and 18 is not cleared.
// Outside the chains it counts as not lost.
bool IsDutyLost(int dutyID) {
    if (IsListed(dutyID)) return false;
    if (GM->DutyByID(dutyID).clearOnFlag != 0) return !GM->CheckQuestClearFlag(dutyID);
    for (const DutyChain& chain : FLAGLESS_CHAINS)
        if (chain.first == dutyID)
            return !IsListed(chain.second) && !IsListed(chain.last) && !GM->CheckQuestClearFlag(chain.last);
    return false;
}

// Sub dogs are numbered from 1 above SUBDOG_ID_BASE and bring no patrol finds, so a find under
// such an id is refused.
bool IsFinderSound(const DogNotifData& notice) {
    if (notice.areaGenre == FINDER_SUB_DOG) {
        const int number = notice.dogID - SUBDOG_ID_BASE;
        return number >= 1 && number <= SUB_DOG_DATA_NUMBER && !IsPatrolFind(notice.foundID);
    }
    return notice.dogID >= 0 && notice.dogID < INU_NUMBER_MAX && GM->areaDrop[FINDER_MAIN_DOG].has(notice.areaID);
}

bool IsKnown(int foundID) {
    if (IsPatrolFind(foundID)) return GM->FindByID(foundID).pID == foundID;
    const int treasure = foundID - FOUND_TREASURE_BASE;
    return foundID == FOUND_NOTHING || (GM->sachiItem.has(treasure) && GM->sachiItem[treasure].inData);
}

// The count is clamped, so a damaged one cannot reach past the array.
std::span<DogNotifData> Notices() {
    SaveData& player = *GM->player;
    return std::span<DogNotifData>(player.dogNotif).first(std::clamp(player.dogNotifNumber, 0, player.dogNotif.size()));
}

/// Deletes the notices that `isForgotten` picks, from the last, so that those still to be looked at keep their place.
void ForgetNotices(FoundNotices& notices, const std::function<bool(const DogNotifData&)>& isForgotten) {
    for (int place = GM->player->dogNotifNumber - 1; place >= 0; --place)
        if (isForgotten(GM->player->dogNotif[place])) notices.DeleteDogNotificaton(place);
}

} // namespace

void FoundNotices::EntryDogNotification(int getNotif, int dogID, int areaID, bool isReEntry) {
    SaveData& player = *GM->player;
    const bool isNewFind = IsPatrolFind(getNotif) && !isReEntry;
    player.dogNotifNumber = std::max(player.dogNotifNumber, 0);
    if (!player.dogNotif.has(player.dogNotifNumber)) {
        if (!isNewFind) return;
        // With the flag down and no wait left, DrawFind can pick this find again on a later
        // patrol.
        questDoneFlag_OFF(getNotif);
        player.patrolCoolDown[getNotif] = 0;
        return;
    }
    player.dogNotif[player.dogNotifNumber++] = {getNotif, dogID, areaID,
                                                dogID >= SUBDOG_ID_BASE ? FINDER_SUB_DOG : FINDER_MAIN_DOG};
    if (isNewFind && GM->FindByID(getNotif).clearSetFlag != 0)
        GP::gEvt->ms_EV_EF_ON(GM->FindByID(getNotif).clearSetFlag);
}

void FoundNotices::DeleteDogNotificaton(int delNum) {
    const std::span<DogNotifData> notices = Notices();
    if (delNum < 0 || delNum >= std::ssize(notices)) return;
    // Later notices move up one place, so a place remembered from before the call may name another
    // notice.
    std::shift_left(notices.begin() + delNum, notices.end(), 1);
    --GM->player->dogNotifNumber;
}

bool FoundNotices::checkDogNotifList(int pID) const {
    return std::ranges::count(Notices(), pID, &DogNotifData::foundID) > 0;
}

bool FoundNotices::IsNoticeSound(const DogNotifData& notice) const {
    return IsFinderSound(notice) && IsKnown(notice.foundID);
}

void FoundNotices::KeepOnlyUnreadFinds() {
    ForgetNotices(
        *this, [this](const DogNotifData& notice) { return !IsPatrolFind(notice.foundID) || !IsNoticeSound(notice); });
}

void FoundNotices::ForgetFindsThatList(int qid) {
    ForgetNotices(*this, [this, qid](const DogNotifData& notice) {
        return IsPatrolFind(notice.foundID) && IsNoticeSound(notice) &&
               GM->FindByID(notice.foundID).setupQuestID == qid;
    });
}

// Nothing here recalls who made the find, so the notice names DOG_SHIBA and area 1. If the list is
// full nothing is entered, and the flag stays up for the next recheck.
void FoundNotices::ReEntryDogNotif(int pID) {
    EntryDogNotification(pID, DOG_SHIBA, 1, true);
}

void FoundNotices::RecheckDogNotifs() {
    for (int row = 0; row < GM->patrolDataNumber; ++row) {
        const PatrolData& find = GM->patrolData[row];
        if (find.repeatEnableTime > 0 || find.setupQuestID == 0 || !checkQuestDoneFlag(find.pID)) continue;
        if (!checkDogNotifList(find.pID) && IsDutyLost(find.setupQuestID)) ReEntryDogNotif(find.pID);
    }
}

bool FoundNotices::checkQuestDoneFlag(int num) const {
    return GP::gEvt->checkFlag(EF_FOUND_BASE + num);
}

void FoundNotices::questDoneFlag_ON(int num) {
    GP::gEvt->ms_EV_EF_ON(EF_FOUND_BASE + num);
}

void FoundNotices::questDoneFlag_OFF(int num) {
    GP::gEvt->ms_EV_EF_OFF(EF_FOUND_BASE + num);
}
