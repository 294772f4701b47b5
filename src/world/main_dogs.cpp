/*
 * Moves a dog one world step according to its state. A dog at home counts down its stay, then
 * takes a seat again or leaves on patrol; a patrol counts down too, draws what was found, enters a
 * notice and brings the dog back. Patrol finds are drawn first, and treasure is tried when none
 * comes. The dog's state, seat and counters carry its progress between steps.
 */
#include "world/main_dogs.h"

#include <algorithm>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/gp.h"
#include "room/flow.h"

namespace {

constexpr int OTHERS_ON_PATROL_MAX = 1;
constexpr int PATROL_HUNGER_MAX = 23;
constexpr int PATROL_AREAS = 3;
constexpr int FIND_CANDIDATES_MAX = 200;
constexpr int FULL_RATE_POWER = 4;       ///< times a find's needed power
constexpr int ARMOR_EFFECT_STATUS = 100; ///< plus n raises duty value n

// A dog with orders or a hunger above 23 stays at home without a roll. After fine food, rolls 0 to
// 79 send it out, otherwise 0 to 39.
bool FeelsLikePatrol(const DogStatus& dog, int patrolDogNumber) {
    if (dog.isDutyStay || patrolDogNumber > OTHERS_ON_PATROL_MAX || dog.hungry > PATROL_HUNGER_MAX) return false;
    return Random(0, 100) < (dog.lastFood == FOOD_FINE ? 80 : 40) && dog.isEnableWork;
}

void StepAtHome(DogStatus& dog, int patrolDogNumber) {
    // Refreshed first, since FeelsLikePatrol below reads it to keep a dog with orders at home.
    dog.isDutyStay = GM->CheckInuDutyCheck(dog.dogID);
    if (dog.stayTimeCount > 0) {
        if (--dog.stayTimeCount == 0 && FeelsLikePatrol(dog, patrolDogNumber)) {
            GM->CheckInuGotoQuestMission(dog);
            return;
        }
        if (GM->player->reCheckStay) GM->CheckInuStayHouse(dog);
    }
    if (dog.staySpotID == 0 || dog.stayTimeCount <= 0) GM->CheckInuStayHouse(dog);
}

/// The dog chooses once, and its old seat counts as its own meanwhile, so a choice always moves it. That seat may be
/// taken or gone by now: when no other is free it waits without one until its next step, as a dog back from a duty.
void ComeBackFromPatrol(DogStatus& dog) {
    const int oldSpot = dog.staySpotID, oldPosition = dog.stayPosOnGoodsNum;
    GM->CheckInuStayHouse(dog);
    if (dog.staySpotID == oldSpot && dog.stayPosOnGoodsNum == oldPosition) dog.staySpotID = 0;
}

void StepOnPatrol(DogStatus& dog) {
    // A count of 8 falls to 1 over seven steps and the eighth reports; a count already at 0
    // reports at once.
    if (dog.questTimeCount > 0 && --dog.questTimeCount > 0) return;
    const int found = GM->FinishPatrol(dog, true, GM->GetQuestStatus(dog, 0), dog.questAreaNumber);
    GM->EntryDogNotification(found, dog.dogID, dog.questAreaNumber);
    ComeBackFromPatrol(dog);
}

/// The end of a duty brings its dogs home; this is for a dog whose duty has vanished.
void StepOnDuty(DogStatus& dog) {
    if (GM->player->orderedQuestNumber != 0) return;
    dog.stayTimeCount = 0;
    dog.staySpotID = 0;
    GM->CheckInuStayHouse(dog);
}

void StepResting(DogStatus& dog) {
    if (dog.stayTimeCount > 0)
        dog.stayTimeCount = 0;
    else
        GM->CheckInuStayHouse(dog);
}

// When no power is needed the division by zero gives infinity, which beats every roll, or NaN for
// a dog without power, which beats none.
bool PassesFindRoll(const PatrolData& find, int power) {
    // A find that needs no power always passes, unless the dog has none either.
    return FindRate(find) > 0 && FindChance(find, power) > static_cast<float>(Random(0, 100));
}

int DrawFind(int power) {
    List<int> candidates;
    for (int row = 0; row < GM->patrolDataNumber && candidates.count() < FIND_CANDIDATES_MAX; ++row) {
        const PatrolData& find = GM->patrolData[row];
        if (GM->checkQuestDoneFlag(find.pID) || !PassesFindRoll(find, power) || GM->checkDogNotifList(find.pID))
            continue;
        GM->player->patrolCoolDown[find.pID] = find.repeatEnableTime;
        candidates.push_back(find.pID);
    }
    if (candidates.empty() || (IsDutyMode() && !GP::gEvt->checkFlag(EF_ENABLE_GET_QUEST))) return FOUND_NOTHING;
    const int picked = candidates[Random(0, candidates.count())];
    // Raised at once, so that another dog reporting in the same step cannot bring the same find.
    // EntryDogNotification lowers it again if the list is full.
    GM->questDoneFlag_ON(picked);
    return picked;
}

int DrawTreasure(const List<AreaDropData>& areas, int area) {
    if (!areas.has(area)) return FOUND_NOTHING;
    const AreaDropData& drops = areas[area];
    if (Random(0, 100) > drops.baseRate) return FOUND_NOTHING;
    // Rates are taken off the draw in turn until it reaches 0 or less: with rates 10 and 20, a
    // draw of 12 leaves 2, then -18, and the second item is brought.
    int left = Random(0, drops.itemTotalRate);
    for (int i = 0; i < drops.itemNumber; ++i)
        if ((left -= drops.itemRate[i]) <= 0) return FOUND_TREASURE_BASE + drops.itemID[i];
    return FOUND_NOTHING;
}

} // namespace

int FindRate(const PatrolData& find) {
    int rate = find.foundRate;
    for (int i = 0; i < find.rateFlag.size(); ++i)
        if (find.rateFlagAdd[i] != 0 && GM->checkQuestFlag(find.rateFlag[i])) rate += find.rateFlagAdd[i];
    return rate;
}

// Power of four times the need gives the full rate: rate 40, need 5 and power 20 make 800 / 20 -
// 0.1 = 39.9, which beats rolls 0 to 39.
float FindChance(const PatrolData& find, int power) {
    return static_cast<float>(FindRate(find) * power) / static_cast<float>(find.needPPower * FULL_RATE_POWER) - 0.1f;
}

void MainDogSteps::MathInu(DogStatus& dogData, int patrolDogNumber) {
    switch (dogData.state) {
    case CharaStatus::NONE: return CheckChangeInuState(dogData);
    case CharaStatus::STAY: return StepAtHome(dogData, patrolDogNumber);
    case CharaStatus::QUEST: return StepOnPatrol(dogData);
    case CharaStatus::MISSION: return StepOnDuty(dogData);
    case CharaStatus::REST: return StepResting(dogData);
    default: return;
    }
}

// The state is set whether or not a seat is found; StepAtHome calls again for a dog whose spot is
// 0.
bool MainDogSteps::CheckInuStayHouse(DogStatus& dogData) {
    dogData.state = CharaStatus::STAY;
    GM->ChoiseRoomGoods(dogData, SeatChoice::NO_COME_ROLL, 100);
    return true;
}

bool MainDogSteps::CheckInuDutyCheck(int dogID) const {
    const SaveData& player = *GM->player;
    for (int slot = 0; slot < player.orderedQuestNumber && player.orderedQuestSetDogs.has(slot); ++slot) {
        const auto& dogs = player.orderedQuestSetDogs[slot];
        for (int place = 1; place <= dogs[0] && dogs.has(place); ++place)
            if (dogs[place] == dogID) return true;
    }
    return false;
}

// The seat is left as it is, because ComeBackFromPatrol compares with it. Areas run from 1 to 3,
// as 0 means no area to FinishPatrol.
bool MainDogSteps::CheckInuGotoQuestMission(DogStatus& dogData) {
    dogData.state = CharaStatus::QUEST;
    dogData.questAreaNumber = Random(1, PATROL_AREAS + 1);
    dogData.questTimeCount = Random(8, dogData.lastFood == FOOD_FINE ? 16 : 24);
    return true;
}

int MainDogSteps::GetQuestStatus(const DogStatus& dStatus, int num) const {
    int value = dStatus.q_status[num];
    if (dStatus.equipArmorID <= 0 || !GM->armorData.has(dStatus.equipArmorID)) return value;
    const ArmorData& armor = GM->armorData[dStatus.equipArmorID];
    for (int i = 0; i < armor.exEffect.size(); ++i)
        if (armor.exEffect[i] == ARMOR_EFFECT_STATUS + num) value += armor.exPower[i];
    return value;
}

int MainDogSteps::FinishPatrol(const CharaStatus&, bool isMainDog, int foundPower, int questAreaNumber) {
    if (questAreaNumber == 0) return FOUND_NOTHING;
    if (!isMainDog) return DrawTreasure(GM->areaDrop[FINDER_SUB_DOG], questAreaNumber);
    const int find = DrawFind(foundPower);
    return find != FOUND_NOTHING ? find : DrawTreasure(GM->areaDrop[FINDER_MAIN_DOG], questAreaNumber);
}
