/*
 * Carries out what a stage script asks of the battle, reaching it through `GM->CurrentBattle()`
 * and keeping no state of its own. Walks, chests, fights and the result windows move `eventPhase`
 * on, so Battle's phases take over from the script; the stage, door and puppet commands act at
 * once and leave the phase alone. At the end SetBattleResult shows the reward, and FinishBattle
 * records the outcome and starts the way home.
 */
#include "battle/battle_commands.h"

#include "battle/battle.h"
#include "battle/puppet_arm.h"
#include "battle/result_windows.h"
#include "battle/stage.h"
#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"

namespace {

constexpr int OUTCOME_WON = 1;

Battle& TheBattle() {
    return GM->CurrentBattle();
}
Theatre& TheTheatre() {
    return TheBattle().theatre;
}
GOS_BattleStage& TheStage() {
    return *TheTheatre().stage;
}

// Splits a battler's number into side and slot: 2 is party slot 2, and 11 is enemy slot 11 % 10 =
// 1. The result can be null, so callers test it.
Ref<GOS_PuppetArm> PuppetByNumber(int number) {
    return TheTheatre().PuppetAt(number < SIGNAL_ENEMY ? SIDE_PARTY : SIDE_ENEMY, number % SIGNAL_ENEMY);
}

} // namespace

bool BattleCommands::BatteNextStep(int stepNum) {
    return TheBattle().WalkTo(stepNum);
}

void BattleCommands::StartBattle(const Table<int, 3>& enemyIDs, int winJump, int loseJump, int eventID) {
    // `eventID` is what StartFight takes as its boss script.
    TheBattle().StartFight(enemyIDs, winJump, loseJump, eventID);
}

void BattleCommands::EntryTreasure(int treasureID, int treasureRate, int winJump, int loseJump) {
    TheBattle().StartChest(treasureID, treasureRate, winJump, loseJump);
}

void BattleCommands::FinishBattle(int winlose) {
    GP::gFad->set(0, GFad::BLACK, 15);
    // This only starts the way out. The rest of the method still runs in this call, before FadeOut
    // loads the main room.
    GM->EnterPhase(BATTLE_FADE_OUT);

    const QuestData& duty = GM->DutyByID(GM->selectingOrderedQuest);
    const bool isWon = winlose == OUTCOME_WON;
    if (isWon) {
        // A `clearOnFlag` of 0 means that the duty has no flag of its own. A lost battle sets
        // neither flag.
        if (duty.clearOnFlag != 0) GM->questFlag_ON(duty.clearOnFlag);
        GM->questClearFlag_ON(GM->selectingOrderedQuest);
    }
    const int report = isWon ? duty.report_complate : duty.report_faild;
    // A report of 0 or less queues no event, so the room opens without one from this duty.
    if (report > 0) GM->SetEventBeforeWork("evt01_quest", GM->reportHeaderEventFile[report], true);

    // The duty reports share the reward window, and a hard battle's bonus is not theirs.
    GM->rewardBai = 1;
    GM->isReturnFromBattle = true;
    // Comes last, so that the save is made after the quest flags and the report have been set.
    GM->AutoSave(false);
}

// Fills and shows the window but pays nothing: ConfirmReward does that. It belongs before
// FinishBattle, which puts `rewardBai` back to 1.
void BattleCommands::SetBattleResult() {
    RewardList rewards;
    GM->SetQuestReward(rewards, GM->selectingOrderedQuest);
    const QuestData& duty = GM->DutyByID(GM->selectingOrderedQuest);
    const NodeRef window = GM->unloadsSOM->RewardWindow;
    GM->SetRewardList(window, duty.title, duty.iconGenre, rewards, GM->isFullAutoBattle);
    window->setActive(true);
    GM->isBattleResult = true;
    GM->eventPhase = BATTLE_REWARD;
}

void BattleCommands::RemoveBattleResult() {
    // Hides the window only; `isBattleResult` has its own end in ConfirmReward.
    GM->unloadsSOM->RewardWindow->setActive(false);
}

void BattleCommands::SetTreasureResult() {
    // The call that fills the window also returns the money, which is paid at once, unlike the
    // quest reward that waits for a tap.
    GM->AddPlayerMoney(DispTreasureTotal(*TheTheatre().scene, TheBattle().found), false);
    GM->isTreasureResult = true;
    GM->eventPhase = CHEST_TOTAL;
}

void BattleCommands::RemoveTreasureResult() {
    TheTheatre().scene->otakaraWindow->setActive(false);
}

void BattleCommands::ChangeBattleStage(const std::string& stageName) {
    TheTheatre().ChangeBattleStage(stageName);
}
void BattleCommands::StageStartRoll() {
    TheStage().StartRoll();
}
void BattleCommands::StageStopRoll() {
    TheStage().StopRoll();
}
void BattleCommands::StageRollSpeed(float field, float front, float far) {
    TheStage().ChangeSpeed(field, front, far);
}
void BattleCommands::StageWeather(int num) {
    // Weather is only on or off here: 1 and 5 do the same, and 0 or less turns it off.
    TheStage().WeatherActive(num > 0);
}
void BattleCommands::OpenBattleDoor() {
    TheTheatre().MoveStageDoors(true);
}
void BattleCommands::CloseBattleDoor() {
    TheTheatre().MoveStageDoors(false);
}
void BattleCommands::OpenEnemyDoor() {
    TheTheatre().MoveEnemyDoor(true);
}
void BattleCommands::CloseEnemyDoor() {
    TheTheatre().MoveEnemyDoor(false);
}

void BattleCommands::ChangeEnemyData(int slot, int enemyID) {
    if (TheTheatre().PuppetAt(SIDE_ENEMY, slot)) TheBattle().fight.EntryEnemy(slot, enemyID);
}

void BattleCommands::ChangeShadowEnemy(int slot, float white) {
    if (const auto puppet = TheTheatre().PuppetAt(SIDE_ENEMY, slot)) puppet->SetBrightness(white);
}

void BattleCommands::ChangeEnemyZ(int battlerNumber, float z) {
    // Takes a battler's number, where the two commands above take a bare enemy slot: their slot 2
    // is 12 here.
    if (const auto puppet = PuppetByNumber(battlerNumber)) puppet->node->localPosition.z = z;
}

void BattleCommands::SetBattleActionEvent(int battlerNumber, int action) {
    const auto puppet = PuppetByNumber(battlerNumber);
    // A puppet can outlast its battler, so a fallen one is not made to act. The puppet is tested
    // first, so an empty slot is never looked up in the fight.
    if (puppet && TheBattle().fight.BattlerByNumber(battlerNumber).isLive) puppet->SetAction(action);
}
