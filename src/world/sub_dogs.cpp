/*
 * Steps the neighbourhood's dogs through their states: a resting one may set out, a staying one
 * counts its time down and goes to rest again, and one without a state tries to come. MathSubDog
 * handles one dog for one step; each arrival goes through CheckSubDogStayHouse, which needs food,
 * a roll of temptation and a free seat. Coming from a rest also counts as a meal and ends in
 * FinishPatrol, while a failed try dulls the coat.
 */
#include "world/sub_dogs.h"

#include <algorithm>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/gp.h"
#include "world/visits.h"

namespace {

constexpr int REST_STEPS_MIN = 60, REST_STEPS_SPREAD = 48;
constexpr int SETS_OUT_PERCENT = 33;
constexpr int OUTING_POWER = 10;
constexpr int GLOSS_MAX = 9999;

int NumberOf(const SubDogStatus& dog) {
    return dog.dogID - SUBDOG_ID_BASE;
}

const SubDogData& MasterOf(const SubDogStatus& dog) {
    return GM->subDogData[NumberOf(dog)];
}

void StepStaying(SubDogStatus& dog) {
    if (dog.stayTimeCount > 0) {
        if (--dog.stayTimeCount == 0) {
            // Random leaves out its upper end, so a rest lasts 60 to 107 steps.
            const int rest = REST_STEPS_MIN + Random(0, REST_STEPS_SPREAD);
            return SendToRest(dog, GM->isGuestDebug ? DEBUG_REST_STEPS : rest);
        }
        if (GM->player->reCheckStay) GM->CheckSubDogStayHouse(dog);
    }
    if (dog.staySpotID == 0 || dog.stayTimeCount <= 0) GM->CheckSubDogStayHouse(dog);
}

void StepResting(SubDogStatus& dog) {
    // RestIsOver does the counting, so it comes first; once the rest is over it stays over, and
    // the 33 per cent roll is made anew at each step.
    if (!RestIsOver(dog) || Random(0, 100) >= SETS_OUT_PERCENT) return;
    if (!GM->CheckSubDogStayHouse(dog)) return GM->SubDogKeduyaTimeDecline(dog);
    GM->SubDogKeduyaFoodIncrease(dog, GM->player->useFoodID);
    GM->EntryDogNotification(GM->FinishPatrol(dog, false, OUTING_POWER, NumberOf(dog)), dog.dogID, NumberOf(dog));
}

} // namespace

void SubDogSteps::CheckSubDogEntry() {
    for (int number = 1; number <= SUB_DOG_DATA_NUMBER; ++number)
        if (!GM->subDogStatus[number].isJoin && GP::gEvt->checkFlag(EF_GET_SUBDOG_00 + number)) EntrySubDog(number);
}

void SubDogSteps::EntrySubDog(int sdnum) {
    SubDogStatus::EntryNewSubDog(GM->subDogStatus[sdnum], sdnum);
}

void SubDogSteps::MathSubDog(SubDogStatus& subDogData, bool enableCome) {
    if (!SubDogStatus::comeRate.has(NumberOf(subDogData))) return;
    if (subDogData.name.empty()) subDogData.name = MasterOf(subDogData).defaultName;
    switch (subDogData.state) {
    case CharaStatus::STAY: return StepStaying(subDogData);
    case CharaStatus::REST:
        if (enableCome) StepResting(subDogData);
        return;
    case CharaStatus::NONE:
        if (enableCome) CheckSubDogStayHouse(subDogData);
        return;
    default: return;
    }
}

bool SubDogSteps::CheckSubDogStayHouse(SubDogStatus& subDogData, bool isCall) {
    if (GM->player->foodCharge == 0) return false;
    const bool isTempted = Random(0, 100) < (GM->player->useFoodID == FOOD_FINE ? 30 : 60);
    // Even a called dog has to pass this roll; only the debug switch waives it.
    if (!isTempted && !GM->isGuestDebug) return false;

    const int rate = isCall             ? CALLED_COME_RATE
                     : GM->isGuestDebug ? DEBUG_COME_RATE
                                        : WithVisitorCall(SubDogStatus::comeRate[NumberOf(subDogData)]);
    if (!GM->ChoiseRoomGoods(subDogData, rate, 100)) return false;
    subDogData.state = CharaStatus::STAY;
    CountVisit(subDogData);
    if (!isCall) CheckNameLearnt(subDogData);
    return true;
}

void SubDogSteps::SubDogKeduyaFoodIncrease(SubDogStatus& sdStatus, int foodID) const {
    static constexpr Table<int, 3> richness{{10, 30, 50}};
    const int natural = MasterOf(sdStatus).defKeduya;
    int& gloss = sdStatus.keduya;
    gloss = std::max(gloss, natural);
    if (!richness.has(foodID) || gloss == 0) return;
    // The factor runs from 1 to 20 and shrinks as the gloss grows. With food 1, a natural gloss of
    // 20 and a present one of 25 it is 20, so the gain is 10 * (600 / 25) and the gloss 265; at
    // the next such meal 30 / 265 is 0 and nothing is added.
    const int factor = std::clamp(richness[foodID] + natural / 2 - gloss, -9, 10) + 10;
    gloss = std::min(gloss + 10 * (factor * richness[foodID] / gloss), GLOSS_MAX);
}

void SubDogSteps::SubDogKeduyaTimeDecline(SubDogStatus& sdStatus) const {
    sdStatus.keduya = std::max(sdStatus.keduya - 1, MasterOf(sdStatus).defKeduya);
}
