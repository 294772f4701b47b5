/*
 * Runs a treasure chest from its entry to the script that follows it. StartChest stores the odds
 * and two script labels, EnterChest brings the chest in, and OpenChest counts frames up to a
 * single roll. LeaveChest then clears the stage and resumes the script at the label that fits the
 * roll. The phase and the frame counter are shared through GM, and the map is paid for once the
 * treasure total is confirmed.
 */
#include "battle/battle.h"
#include "battle/door.h"
#include "battle/puppet_arm.h"
#include "control/game_manager.h"

namespace {

constexpr int EFFECT_TREASURE = EFFECT_REACTION_BASE + 12, EFFECT_MONSTER = EFFECT_REACTION_BASE + 13;

/// A map is used up by the battle that it leads to, and by no other.
void SpendMap() {
    const int map = GM->questSelectItemID, battleID = GM->selectingOrderedQuest;
    // The chosen item must be a map and also the very one that this battle asks for; otherwise
    // nothing is spent.
    if (map < ITEM_MAP_FIRST || map > ITEM_MAP_LAST || map != GM->DutyByID(battleID).needItem) return;
    GM->SpendItem(map, 1);
    // With another copy in hand the battle stays on the list, and so does the flag that leads to it.
    if (GM->CheckItemHaveValue(map) > 0) return;
    GM->RemoveListupBattle(battleID);
    GM->questFlag_OFF(battleID);
}

} // namespace

void Battle::StartChest(int table, int percent, int treasureLabel, int monsterLabel) {
    treasureID = table;
    treasureRate = percent;
    winJump = treasureLabel;
    loseJump = monsterLabel;
    GM->EnterPhase(CHEST_ENTER);
}

void Battle::EnterChest() {
    EntryTreasurePuppet(0);
    theatre.scene->uiDoor->openDoor();
    GM->EnterPhase(CHEST_OPEN);
}

void Battle::EntryTreasurePuppet(int num) {
    chest = GOS_PuppetArm::Create(SIDE_ENEMY, 0, GM->ppTreasureName[num], {60, -138, -0.2}, theatre.scene->puppetRoot);
    TreasureBoxComin();
}

void Battle::TreasureBoxComin() {
    chest->SetAction(ENEMY_KIHON);
}

void Battle::TreasureBoxOpen() {
    chest->SetAction(TREASURE_OPEN);
}

void Battle::TreasureBoxDestroy() {
    Destroy(chest->node);
}

bool Battle::CheckTreasureBox() const {
    return Random(0, 100) < treasureRate;
}

void Battle::OpenChest() {
    constexpr int ANNOUNCED_AT = 50, OPENS_AT = 120, ROLLED_AT = 135;
    // The cases match exact frames, so the timer may move by only one per call, or a step would be
    // skipped.
    switch (GM->eventTimer) {
    case ANNOUNCED_AT:
        theatre.log.Restart();
        theatre.log.EntryBattleLog(Text{"おたから発見", "You find a chest."});
        break;
    case OPENS_AT: TreasureBoxOpen(); break;
    case ROLLED_AT: RollChest(); break;
    }
    ++GM->eventTimer;
}

void Battle::RollChest() {
    // Rolled once and kept, so that the effect, the log, the loot and the next phase agree.
    const bool holdsTreasure = CheckTreasureBox();
    theatre.effects.SetSkillEffect(holdsTreasure ? EFFECT_TREASURE : EFFECT_MONSTER, SIDE_ENEMY, chest, chest);
    theatre.log.EntryBattleLog(holdsTreasure ? Text{"→おたから獲得！", "→There's treasure inside!"}
                                             : Text{"→ツヅラからもののけが現れた！", "→A monster pops out!"});
    if (holdsTreasure) found.GetTreasure(GM->treasureData[treasureID]);
    GM->EnterPhase(holdsTreasure ? CHEST_TREASURE : CHEST_MONSTER);
}

void Battle::LeaveChest() {
    constexpr int CHEST_GOES_AT = 70, MONSTER_COMES_AT = 71, PARTY_GOES_ON_AT = 110;
    // The phase that RollChest entered is the only record of the result that is read here.
    const bool heldTreasure = GM->eventPhase == CHEST_TREASURE;
    const int goesOnAt = heldTreasure ? PARTY_GOES_ON_AT : MONSTER_COMES_AT;
    // The script goes on in a new eventer, which needs a free slot: the last frame waits for the effects' scripts.
    if (GM->eventTimer == goesOnAt && theatre.IsScriptRunning()) return;
    // The wait above returns before this increment, so the timer stays on the last frame and the
    // test is repeated until the scripts are done.
    const int frame = GM->eventTimer++;
    if (frame == CHEST_GOES_AT) {
        TreasureBoxDestroy();
        theatre.log.Clear();
    }
    // Both outcomes remove the chest at frame 70. A monster follows at 71, while a treasure
    // lingers until 110.
    if (frame < goesOnAt) return;
    // The door closes only after a treasure; for a monster it is left open.
    if (heldTreasure) theatre.scene->uiDoor->closeDoor();
    ResumeScriptAt(heldTreasure ? winJump : loseJump);
    theatre.log.Restart();
}

void Battle::ConfirmTreasureTotal() {
    if (GM->gBtnID != BTN_DONE && GM->gBtnID != BTN_CLOSE && GM->gBtnID != BTN_BACK_KEY) return;
    GM->CheckBackKeySound();
    SpendMap();
    GM->isTreasureResult = false;
    GM->eventPhase = BATTLE_SCRIPT;
}
