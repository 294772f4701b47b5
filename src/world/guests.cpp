/*
 * Takes guests through joining, coming, staying and leaving. CheckGuestEntry lets a guest join
 * once the condition for that guest holds, and MathGuest then acts on the guest's state at each
 * call. CheckGuestStayHouse looks for a place in the room, and GuestGoback ends a stay with a gift
 * and a rest, unless a house child stays on. A visit by a guest in the notebook can also lead to a
 * talisman, through flags and a field in the player's record.
 */
#include "world/guests.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/gp.h"
#include "world/visits.h"

namespace {

// Quest flags, each plus the guest's number
constexpr int QC_GUEST_REGULAR_BASE = 700;
constexpr int QC_GUEST_STORY_BASE = 800;

/// Values of `fudaSwitch`: when a guest in the notebook may start to think of a talisman.
enum TalismanCondition : int { TALISMAN_AT_ONCE = 0, TALISMAN_AFTER_STORY = 1 };

constexpr int REGULAR_VISITS = 8;
constexpr int WHISTLE_ATTEMPTS = 10;

int NumberOf(const GuestStatus& guest) {
    return guest.dogID - GUEST_ID_BASE;
}

bool IsIntroduced(int number) {
    switch (number) {
    case GUEST_MANEKI:
    case GUEST_YATSU: return true;
    case GUEST_WHITE_DOG_A:
    case GUEST_WHITE_DOG_UN: return GP::gEvt->checkFlag(EF_ENABLE_GET_QUEST);
    case GUEST_KAPPA_A:
    case GUEST_KAPPA_B:
    case GUEST_KAPPA_C: return GM->checkQuestFlag(QC_20);
    case GUEST_TANUKI_A:
    case GUEST_TANUKI_B: return GM->checkQuestFlag(QC_21);
    case GUEST_MANEKI_BLACK:
    case GUEST_KITSUNE:
    case GUEST_WARASHI: return GM->checkQuestFlag(QC_GUEST_STORY_BASE + number);
    case GUEST_WOLF: return GM->checkQuestFlag(QC_33) || GM->isDebug_NewGuestCome;
    case GUEST_KOKUBA: return GM->checkQuestFlag(QC_34) || GM->isDebug_NewGuestCome;
    // A guest without a case of its own does not join through CheckGuestEntry.
    default: return false;
    }
}

/// In percent, at each visit of a regular.
int TalismanChance(int visits) {
    // Grows from 3 at 8 visits to 10 at 15, then goes from 14 at 16 to 29 at 63, and stays at 40
    // from 64 on. Below 6 visits it would not be above 0, but GrowCloser asks only from
    // REGULAR_VISITS on.
    if (visits < 16) return visits - 5;
    if (visits < 32) return 14 + (visits - 16) / 2;
    if (visits < 64) return 22 + (visits - 32) / 4;
    return 40;
}

void GrowCloser(GuestStatus& guest) {
    const int number = NumberOf(guest);
    const int condition = GM->guestGiftData[number].fudaSwitch;
    // This comes before the test of the visit count, so a guest can be ready for a talisman before
    // becoming a regular.
    if (condition == TALISMAN_AT_ONCE ||
        (condition == TALISMAN_AFTER_STORY && GM->checkQuestFlag(QC_GUEST_STORY_BASE + number)))
        guest.isMeet |= MET_WELL;
    if (guest.playCount < REGULAR_VISITS) return;

    GM->questFlag_ON(QC_GUEST_REGULAR_BASE + number);
    // gettingFuda has room for one guest's id, so while it is not 0 no other guest can be chosen.
    const bool mayGive = guest.Has(MET_WELL) && !guest.Has(MET_TALISMAN_GIVEN) && GM->player->gettingFuda == 0;
    if (mayGive && Random(0, 100) < TalismanChance(guest.playCount)) GM->player->gettingFuda = guest.dogID;
}

void StepStaying(GuestStatus& guest) {
    if (guest.stayTimeCount > 0) {
        if (--guest.stayTimeCount == 0) GM->GuestGoback(guest);
        if (GM->player->reCheckStay) GM->CheckGuestStayHouse(guest);
    }
    // The state is read again because the calls above may have sent the guest off already; without
    // that test GuestGoback could leave a second gift.
    if (guest.state == CharaStatus::STAY && (guest.staySpotID == 0 || guest.stayTimeCount <= 0)) GM->GuestGoback(guest);
}

} // namespace

void GuestSteps::CheckGuestEntry() {
    for (int number = 0; number < GUEST_NUMBER_MAX; ++number)
        if (!GM->guestStatus[number].isJoin && IsIntroduced(number)) EntryGuest(number);
}

void GuestSteps::EntryGuest(int gnum) {
    GuestStatus::EntryNewGuest(GM->guestStatus[gnum], gnum);
}

void GuestSteps::MathGuest(GuestStatus& guestData, bool enableCome) {
    if (!GuestStatus::guestComeRate.has(NumberOf(guestData))) return;
    switch (guestData.state) {
    case CharaStatus::STAY: return StepStaying(guestData);
    case CharaStatus::REST:
        if (enableCome && RestIsOver(guestData)) CheckGuestStayHouse(guestData);
        return;
    case CharaStatus::NONE:
        if (enableCome) CheckGuestStayHouse(guestData);
        return;
    default: return;
    }
}

bool GuestSteps::CheckGuestStayHouse(GuestStatus& guestData, bool isCall, bool isAllGoods) {
    const int rate = isCall || isAllGoods ? CALLED_COME_RATE
                     : GM->isGuestDebug   ? DEBUG_COME_RATE
                                          : WithVisitorCall(GuestStatus::guestComeRate[NumberOf(guestData)]);
    if (!GM->ChoiseRoomGoods(guestData, rate, 100, isAllGoods)) return false;
    guestData.state = CharaStatus::STAY;
    // A stay found with isAllGoods is not counted as a visit, yet GrowCloser still runs for it
    // unless isCall is set.
    if (!isAllGoods) CountVisit(guestData);
    if (!isCall && guestData.Has(MET_IN_NOTEBOOK)) GrowCloser(guestData);
    return true;
}

void GuestSteps::GuestGoback(GuestStatus& guestData) {
    int forcedMerits = 0;
    if (IsHouseChild(guestData)) {
        if (StaysOn(guestData, [&] { return CheckGuestStayHouseAllGoods(guestData); })) return;
        // A keepCount of 12 gives 12 / 5 + 5 = 7 merits. It goes back to 0 in the same step, so it
        // is not paid twice.
        forcedMerits = std::exchange(guestData.keepCount, 0) / 5 + 5;
    }
    GM->PutOrei(guestData, forcedMerits);
    const int restHours = GM->guestGiftData[NumberOf(guestData)].stayCoolDown;
    SendToRest(guestData, GM->isGuestDebug ? DEBUG_REST_STEPS : restHours * STEPS_PER_HOUR);
}

std::string GuestSteps::GuestName(int guestID) const {
    const std::string& name = GM->guestStatus[guestID].name;
    return name.empty() ? GM->guestGiftData[guestID].guestDefName : name;
}

bool GuestSteps::CheckTheGuestAtRoom(int guestID) const {
    const GuestStatus& guest = GM->guestStatus[guestID];
    return guest.IsIn(CharaStatus::STAY) && guest.staySpotID != 0;
}

bool GuestSteps::WhistleForGuest(int guestID) {
    GuestStatus& guest = GM->guestStatus[guestID];
    // One who has not joined has no character id yet, and would come as somebody else.
    if (!guest.isJoin) return false;
    // A guest who is in the room already needs no attempt. The check is made once more after the
    // loop, since the last attempt may be the one that worked.
    for (int i = 0; i < WHISTLE_ATTEMPTS && !CheckTheGuestAtRoom(guestID); ++i) CheckComeMyHouse(guest);
    return CheckTheGuestAtRoom(guestID);
}
