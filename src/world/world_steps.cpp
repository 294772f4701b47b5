/*
 * Makes up for the time away by running the world in steps. SetElapsedTime banks the seconds since
 * the last stamp; MathInus or MathInus_AT then has to be called until it returns true. The first
 * call turns the bank into a number of steps, the following ones run a batch each, so that the
 * work is spread over frames, and the last one finishes. The phase and the counters in WorldSteps
 * carry this over from call to call.
 */
#include "world/world_steps.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/services.h"
#include "room/flow.h"

namespace {

/// What the loading display shows of the work in hand (`loadSubProgress`).
enum Stage : int {
    STAGE_IDLE,
    STAGE_DUTY_TIMERS,
    STAGE_DOGS,
    STAGE_DUTY_STARTS,
    STAGE_VISITORS,
    STAGE_COUNTERS,
    STAGE_HOMECOMING,
};

constexpr int STEPS_A_FRAME_MAX = 20;
constexpr int HUNGER_MAX = 99;
constexpr int NEARLY_HOME_STEPS = 3;
constexpr int ARRIVALS_A_STEP = 2;
constexpr int FIRST_VISITOR_CHOICES = 3;

std::optional<DateTime> ParseTime(const std::string& text) {
    DateTime at;
    const int fields = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &at.year, &at.month, &at.day, &at.hour,
                                   &at.minute, &at.second);
    // All six numbers must be read; a text cut short counts as no time at all.
    return fields == 6 ? std::optional(at) : std::nullopt;
}

int SecondsSinceLastTime() {
    // Without a readable stamp the present becomes the stamp, so no time is taken to have passed.
    if (!ParseTime(GM->player->lastTime)) GM->player->SetTimeNow();
    const DateTime now = DateTime::fromSeconds(GP::gSys->currentTimeMillis() / 1000);
    return TamLib_System::checkElapsedSecTime(now, ParseTime(GM->player->lastTime).value_or(now));
}

/// The world stands still until the mode's tutorial has wound it up.
bool HasGameStarted() {
    if (IsDutyMode()) return GP::gEvt->checkFlag(EF_ENABLE_TIMER);
    return !IsCollectMode() || GP::gEvt->checkFlag(EF_AT_TT_FINISHED);
}

template <class Characters> int ListJoined(const Characters& characters, std::span<int> numbers, bool isStayCheck) {
    int count = 0, number = 0;
    for (const CharaStatus& character : characters) {
        // What is stored is the place in the list, not an id; the table handed in must have room
        // for all that match.
        if (isStayCheck ? character.IsIn(CharaStatus::STAY) : character.isJoin)
            numbers[detail::checkedIndex(count++, numbers.size())] = number;
        ++number;
    }
    return count;
}

int Shuffle(std::span<int> numbers, int count) {
    // Each place from the last down swaps with one at or below it. Random leaves out its upper
    // end, hence last + 1; with fewer than two entries nothing moves.
    for (int last = count - 1; last > 0; --last) std::swap(numbers[last], numbers[Random(0, last + 1)]);
    return count;
}

std::span<const DogStatus> MainDogs() {
    return std::span<const DogStatus>(GM->dogStatus).first(INU_NUMBER_MAX);
}

void CountDownRoomTimers() {
    SaveData& player = *GM->player;
    GM->loadSubProgress = STAGE_COUNTERS;
    if (player.foodCharge > 0 && !GM->isDebugNormalFoodFull) --player.foodCharge;
    if (player.callCount > 0) --player.callCount;
    if (player.callCooldown > 0) --player.callCooldown;
}

void StepAutoDuty() {
    if (GM->player->yOmakaseCoolDown > 0)
        --GM->player->yOmakaseCoolDown;
    else if (GM->CheckYOmakaseMode(OMAKASE_DUTY))
        GM->EntryYOmakaseFenwol();
}

void Feed(DogStatus& dog) {
    if (GM->player->foodCharge > 0 && dog.state == CharaStatus::STAY) {
        dog.hungry = 0;
        dog.lastFood = GM->player->useFoodID;
    } else {
        dog.hungry = std::min(dog.hungry + 1, HUNGER_MAX);
    }
}

void StepMainDogs() {
    Table<int, INU_NUMBER_MAX> order;
    const int count = GM->GetCheckDogJunjo(order, false);
    // Counted once before the loop, so every dog in this step is judged by the same number, even
    // if one sets out meanwhile.
    const int onPatrol = GM->CheckPatrolDogNumber();
    for (int i = 0; i < count; ++i) {
        DogStatus& dog = GM->dogStatus[order[i]];
        GM->MathInu(dog, onPatrol);
        Feed(dog);
    }
}

void StepVisitors() {
    // Only the first ARRIVAL_STEPS steps of a catch-up let visitors in; the later ones still let
    // the sub dogs who stay run out their time.
    const bool enableCome = GM->mathInusCounter < WorldSteps::ARRIVAL_STEPS;
    Table<int, SUBDOG_NUMBER_MAX> numbers;
    for (int i = 0, count = GM->GetCheckSubDog(numbers); i < count; ++i)
        GM->MathSubDog(GM->subDogStatus[numbers[i]], enableCome);
    for (int i = 0, count = GM->GetCheckGuest(numbers); i < count; ++i)
        GM->MathGuest(GM->guestStatus[numbers[i]], enableCome);
}

/// The Kai turns up once two guests have given their talisman, or the dragon is beaten.
void CheckKaiArrival() {
    if (!IsDutyMode() || GP::gEvt->checkFlag(EF_JOINED_KAIKEN)) return;
    const auto talismans = std::ranges::count_if(
        GM->guestStatus, [](const GuestStatus& guest) { return guest.isJoin && guest.Has(MET_TALISMAN_GIVEN); });
    if (talismans > 1 || GM->checkQuestClearedFlag3000(DUTY_SEIRYU_BATTLE)) GP::gEvt->ms_EV_EF_ON(EF_EVENT_JOIN_KAIKEN);
}

void RunDutyModeStep() {
    GM->loadSubProgress = STAGE_DUTY_TIMERS;
    GM->CheckDutyWorkTimer();
    GM->loadSubProgress = STAGE_DOGS;
    StepAutoDuty();
    StepMainDogs();
    GM->loadSubProgress = STAGE_DUTY_STARTS;
    GM->CheckGotoDuty();
    GM->loadSubProgress = STAGE_VISITORS;
    StepVisitors();
    CheckKaiArrival();
    // Counting down last lets the final unit of food still feed the dogs of this step.
    CountDownRoomTimers();
}

/// A dog that is almost back from its patrol runs the rest of the way to greet the player.
void HurryDogsHome() {
    GM->loadSubProgress = STAGE_HOMECOMING;
    Table<int, INU_NUMBER_MAX> order;
    for (int i = 0, count = GM->GetCheckDogJunjo(order, false); i < count; ++i) {
        DogStatus& dog = GM->dogStatus[order[i]];
        if (dog.state != CharaStatus::QUEST || dog.questTimeCount > NEARLY_HOME_STEPS) continue;
        dog.questTimeCount = 1;
        GM->MathInu(dog, 0);
    }
}

void RunCollectModeStep() {
    GM->loadSubProgress = STAGE_DOGS;
    Table<int, ATDOG_NUMBER_MAX> order;
    // At most two dogs a step come from their rest. The others still get their step, so that rests
    // and stays run on, and the shuffled order gives no dog the first claim.
    int arrivals = 0;
    for (int i = 0, count = GM->GetCheckAtDogJunjo(order, false); i < count; ++i)
        if (GM->MathInu_AT(GM->atDogStatus[order[i]], arrivals < ARRIVALS_A_STEP)) ++arrivals;
    CountDownRoomTimers();
}

/// The tutorial of collect mode has promised that a dog will be on the new goods at the next start.
void BringFirstVisitor() {
    GEvent& events = *GP::gEvt;
    // With a dog already in the room the flag stays set for another start.
    if (!events.checkFlag(EF_AT_TT_PHASE_45_COMEDOG) || GM->GetNowDogCount() > 0) return;
    events.ms_EV_EF_OFF(EF_AT_TT_PHASE_45_COMEDOG);
    events.ms_EV_EF_OFF(EF_AT_TT_PHASE_46_DO_RESTART);
    events.ms_EV_EF_ON(EF_AT_TT_PHASE_50_FIRSTDOG);
    events.ms_EV_EF_ON(EF_ENEABLE_CAMERA_AT);

    AtDogStatus& dog = GM->atDogStatus[Random(0, FIRST_VISITOR_CHOICES)];
    GM->SeatOnPlayerGoods(dog);
    ++dog.playCount;
}

} // namespace

bool WorldSteps::SetElapsedTime() {
    SaveData& player = *GM->player;
    int seconds = SecondsSinceLastTime();
    if (GM->isNotAddTimer) {
        // The stamp stays, so this time is counted at the next loading.
        seconds = 0;
    } else {
        if (player.debugBackTimeMin > 0) seconds += std::exchange(player.debugBackTimeMin, 0) * 60;
        // A clock set back ends it here, before the stamp and the bank are touched.
        if (seconds < 0) return false;
        // Time before the game has started is dropped for good, as the stamp moves on regardless.
        seconds = HasGameStarted() ? std::min(seconds, AWAY_SECONDS_MAX) : 0;
        player.SetTimeNow();
    }
    GM->isNotAddTimer = false;
    // Once a transfer code is issued, no more time is banked.
    if (player.trasferPhase != TRANSFER_CODE_ISSUED) player.inuMathSecCount += seconds;
    GM->SetDudederavTalk();
    GM->SetWanTalk();
    return true;
}

bool WorldSteps::MathInus() {
    switch (mathInusPhase) {
    case CATCH_UP_START: StartDutyMode(); return false;
    case CATCH_UP_STEPPING: RunBatch(RunDutyModeStep); return false;
    default:
        HurryDogsHome();
        GM->loadSubProgress = STAGE_IDLE;
        return true;
    }
}

bool WorldSteps::MathInus_AT() {
    switch (mathInusPhase) {
    case CATCH_UP_START: StartCollectMode(); return false;
    case CATCH_UP_STEPPING: RunBatch(RunCollectModeStep); return false;
    default: GM->loadSubProgress = STAGE_IDLE; return true;
    }
}

void WorldSteps::StartDutyMode() {
    GM->CheckOrderSlots();
    TakeBankedSteps();
    if (mathCount > 0 && GP::gEvt->checkFlag(EF_TT_POME_COME_IN)) {
        GP::gEvt->ms_EV_EF_OFF(EF_TT_POME_COME_IN);
        GP::gEvt->ms_EV_EF_ON(EF_TT_POME_COME_IN_2);
    }
    // One step is run even without elapsed time, so that the seats are chosen again; it is not
    // taken from the bank.
    if (GM->player->reCheckStay && mathCount == 0) mathCount = 1;
    InubueTimeMath(mathCount);
    CountdownQuestCoolTime(mathCount);
    StartStepping();
}

void WorldSteps::StartCollectMode() {
    TakeBankedSteps();
    GM->GrowStockGold(mathCount);
    // Seated before the stepping, so that the first step already finds the dog in the room.
    BringFirstVisitor();
    InubueTimeMath(mathCount);
    StartStepping();
}

void WorldSteps::TakeBankedSteps() {
    SaveData& player = *GM->player;
    // No sound save banks this much, and years of steps would never finish loading.
    mathCount = std::clamp(player.inuMathSecCount, 0, 2 * AWAY_SECONDS_MAX) / STEP_SECONDS;
    // The rest stays banked: if a step were 60 seconds, 150 would give 2 steps and leave 30, so
    // short absences add up.
    player.inuMathSecCount %= STEP_SECONDS;
    player.CheckTransfer(mathCount);
}

void WorldSteps::StartStepping() {
    // Some ten frames, so that the progress bar is seen to move.
    mathInusOneCount = std::clamp(mathCount / 10, 1, STEPS_A_FRAME_MAX);
    mathInusCounter = 0;
    // With 57 steps a batch is 5, with 1000 it is 20. No steps at all skip straight to the
    // finishing phase.
    mathInusPhase = mathCount > 0 ? CATCH_UP_STEPPING : CATCH_UP_FINISHING;
}

void WorldSteps::RunBatch(void (*step)()) {
    // The last batch is cut short: of 57 steps in fives, the twelfth call runs 2.
    const int batchEnd = std::min(mathInusCounter + mathInusOneCount, mathCount);
    for (; mathInusCounter < batchEnd; ++mathInusCounter) step();
    if (mathInusCounter >= mathCount) mathInusPhase = CATCH_UP_FINISHING;
}

void WorldSteps::InubueTimeMath(int steps) {
    GM->player->inubuePoint = std::clamp(GM->player->inubuePoint + steps, 0, INUBUE_POINT_MAX);
}

void WorldSteps::CountdownQuestCoolTime(int steps) {
    for (int find = 0; find < FLAG_BANK_SIZE; ++find) {
        int& coolDown = GM->player->patrolCoolDown[find];
        // A cool-down runs only while its done flag is set; all steps come off at once, 5 less 8
        // giving 0, which clears the flag.
        if (coolDown <= 0 || !GM->checkQuestDoneFlag(find)) continue;
        coolDown = std::max(coolDown - steps, 0);
        if (coolDown == 0) GM->questDoneFlag_OFF(find);
    }
}

int WorldSteps::GetCheckDogJunjo(std::span<int> isCheck, bool isStayCheck) const {
    // The inner call fills the table and gives the count before Shuffle mixes that many entries.
    return Shuffle(isCheck, ListJoined(MainDogs(), isCheck, isStayCheck));
}

int WorldSteps::GetCheckAtDogJunjo(std::span<int> isCheck, bool isStayCheck) const {
    return Shuffle(isCheck, ListJoined(GM->atDogStatus, isCheck, isStayCheck));
}

int WorldSteps::GetCheckSubDog(std::span<int> isCheck) const {
    // Not shuffled: sub dogs take their steps in list order, so the lower numbers choose seats
    // first.
    return ListJoined(GM->subDogStatus, isCheck, false);
}

int WorldSteps::GetCheckGuest(std::span<int> isCheck) const {
    return ListJoined(GM->guestStatus, isCheck, false);
}

int WorldSteps::CheckPatrolDogNumber() const {
    return static_cast<int>(
        std::ranges::count_if(MainDogs(), [](const DogStatus& dog) { return dog.IsIn(CharaStatus::QUEST); }));
}

int WorldSteps::GetNowDogCount() const {
    return static_cast<int>(
        std::ranges::count_if(GM->atDogStatus, [](const AtDogStatus& dog) { return dog.IsIn(CharaStatus::STAY); }));
}
