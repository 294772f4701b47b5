/*
 * Runs collect mode's visitors through rest, stay and leaving. MathInu_AT takes one character one
 * step: a rested one may come, a staying one uses up its time, and AtDogGoback then leaves its
 * gift and sends it to rest. The house child differs, as it may take another seat instead and
 * leave its gift later. CheckJoinNewDog decides who takes part.
 */
#include "world/visiting_dogs.h"

#include "control/game_manager.h"
#include "data/ids.h"
#include "world/visits.h"

namespace {

constexpr int COME_RATE_SCALE = 255;
constexpr int SETS_OUT_PERCENT = 4;
constexpr int HOUSE_CHILD_GIFT = 30;

void Join(int characterID) {
    AtDogStatus& dog = GM->atDogStatus[characterID];
    if (!dog.isJoin) AtDogStatus::EntryNewAtDog(dog, characterID);
}

bool WorksHere(int guestNumber) {
    return guestNumber == GUEST_WHITE_DOG_A || guestNumber == GUEST_WHITE_DOG_UN || guestNumber == GUEST_YATSU;
}

int ComeRate(const AtDogData& master) {
    // Whole numbers drop the fraction: a rate of 12 with fine food becomes 84 / 5 = 16, and a
    // visitor call then makes it 80.
    return WithVisitorCall(GM->player->useFoodID == FOOD_FINE ? master.comeRate * 7 / 5 : master.comeRate);
}

/// Fine food brings a dog back sooner.
int DrawRest(const CharaStatus& dog) {
    // Multiplying before the division keeps the fraction: a draw of 120 and a comeCast of 2 give
    // 2.4 hours' worth of steps.
    const int steps = Random(100, 140) * GM->atDogData[dog.dogID].comeCast * STEPS_PER_HOUR / 100;
    return dog.ateFood == FOOD_FINE ? steps * 7 / 10 : steps;
}

} // namespace

void VisitingDogSteps::CheckJoinNewDog() {
    for (int n = 0; n < INU_NUMBER_MAX; ++n)
        if (GM->dogStatus[n].inData && GM->atDogData[n].inData) Join(n);
    for (int n = 0; n < GUEST_NUMBER_MAX; ++n) {
        if (WorksHere(n))
            GM->atDogStatus[GUEST_ID_BASE + n].isJoin = false;
        else if (GM->guestGiftData[n].inData)
            Join(GUEST_ID_BASE + n);
    }
    for (int n = 0; n < SUBDOG_NUMBER_MAX; ++n)
        if (GM->subDogData[n].inData) Join(SUBDOG_ID_BASE + n);
}

bool VisitingDogSteps::MathInu_AT(CharaStatus& cStatus, bool isEnableNewCome) {
    if (!GM->atDogData.has(cStatus.dogID)) return false;
    if (cStatus.name.empty()) cStatus.name = GM->atDogData[cStatus.dogID].defName;
    switch (cStatus.state) {
    case CharaStatus::REST:
        // RestIsOver has to come first: it counts the step down, even when no newcomer is allowed.
        return RestIsOver(cStatus) && isEnableNewCome && Random(0, 100) < SETS_OUT_PERCENT &&
               CheckCharaStayHouse(cStatus);
    case CharaStatus::STAY:
        if (cStatus.stayTimeCount > 0) --cStatus.stayTimeCount;
        if (cStatus.staySpotID == 0 || cStatus.stayTimeCount <= 0) AtDogGoback(cStatus);
        return false;
    case CharaStatus::NONE: CheckCharaStayHouse(cStatus); return false;
    default: return false;
    }
}

bool VisitingDogSteps::CheckCharaStayHouse(CharaStatus& cStatus, bool isAllGoods, bool isDefinitely) {
    const AtDogData& master = GM->atDogData[cStatus.dogID];
    if (!master.inData) cStatus.isJoin = false;
    if (!master.inData || GM->player->foodCharge == 0) return false;

    const int rate = isAllGoods || isDefinitely ? CALLED_COME_RATE
                     : GM->isGuestDebug         ? DEBUG_COME_RATE
                                                : ComeRate(master);
    if (!GM->ChoiseRoomGoods(cStatus, rate, COME_RATE_SCALE, isAllGoods)) return false;
    cStatus.state = CharaStatus::STAY;
    if (!isDefinitely) CountVisit(cStatus);
    CheckNameLearnt(cStatus);
    // Kept from the arrival, since DrawRest reads it at leaving, when the bowl may hold another
    // food.
    cStatus.ateFood = GM->player->useFoodID;
    return true;
}

bool VisitingDogSteps::AtDogGoback(CharaStatus& cStatus) {
    int forcedGoldBolos = 0;
    if (IsHouseChild(cStatus)) {
        if (StaysOn(cStatus, [&] { return CheckCharaStayHouseAllGoods(cStatus); })) return true;
        // Twelve kept seats give 42, and the count starts again from 0 for the next visit.
        forcedGoldBolos = std::exchange(cStatus.keepCount, 0) + HOUSE_CHILD_GIFT;
    }
    GM->PutOreiBotan(cStatus, forcedGoldBolos);
    SendToRest(cStatus, DrawRest(cStatus));
    return true;
}
