#pragma once

#include "battle/theatre.h"
#include "battle/treasure.h"
#include "battle/turn_engine.h"
#include "battle/way.h"

struct BattleStageData;

/// Values of `eventPhase` in a battle. Stage scripts and the error code know them by number.
enum BattlePhase : int {
    BATTLE_SETUP = 0,
    BATTLE_OPENING = 1,
    BATTLE_SCRIPT = 100, ///< The stage script has the say.
    BATTLE_REWARD = 120,
    BATTLE_FADE_OUT = 150,
    BATTLE_LEAVE = 151,
    BATTLE_WALK = 200,

    CHEST_ENTER = 700,
    CHEST_OPEN = 710,
    CHEST_TREASURE = 720,
    CHEST_MONSTER = 750,
    CHEST_TOTAL = 780,

    FIGHT_ENTRANCE = 1000,
    FIGHT_LESSON = 1190,
    FIGHT_COMMAND = 1200,
    FIGHT_ASK_FLEE = 1210,
    FIGHT_COMMAND_DONE = 1239,
    FIGHT_TURN_READY = 1240,
    FIGHT_SPEND_BEADS = 1250,
    FIGHT_TURN = 1300,
    FIGHT_OVER = 1500,
    FIGHT_OVER_PAUSE = 1501,
    FIGHT_WON = 1510,
    FIGHT_LOST = 1520,
    FIGHT_FLED = 1530,
};

/// One battle, from the opening of the doors to the way home. Its stage script sends the party on walks, to chests and
/// into fights; each of those runs through some phases, and then hands back to the script.
class Battle {
public:
    /// `battleNumber` is the row of the stage table.
    Battle(Ref<SceneObjectManager_Battle> scene, int battleNumber);

    void Proc();

    bool WalkTo(int point);
    void StartChest(int table, int percent, int treasureLabel, int monsterLabel);
    void StartFight(const Table<int, ENEMY_SLOTS>& enemyIDs, int winLabel, int loseLabel, int bossScript);

    /// Presets the kind of bead to spend. With no kind above 0 it drops the choice and blinks the bead to come.
    void ChargePowerSet(int gyoku = BEAD_NONE);
    /// Does nothing: only its button cancels auto battle.
    void CheckOmakaseCancel(bool /*isForceCancel*/) {}

    Theatre theatre;
    Fight fight;
    FoundTreasure found;

private:
    static bool IsTapped();
    void CheckOmakaseCancelMain();
    void RunPhase();
    void ResumeScriptAt(int label);

    // The way there and back, in battle.cpp
    /// The party, its puppets, the stage and the way.
    void SetBattleStarter(int battleNumber);
    void Open();
    /// Starts the stage's script.
    void StartBattleEvent(int battleNumber);
    void Walk();
    void ConfirmReward();
    void FadeOut();
    void Leave();

    // In chest_phases.cpp
    void EnterChest();
    void OpenChest();
    void RollChest();
    void LeaveChest();
    void ConfirmTreasureTotal();
    void EntryTreasurePuppet(int num);
    void TreasureBoxComin();
    void TreasureBoxOpen();
    void TreasureBoxDestroy();
    /// Rolls the chest's chance of holding treasure.
    bool CheckTreasureBox() const;

    // In fight_phases.cpp
    void RunEntrance();
    void RunEntranceCue(int frame);
    void SetBattleCommand();
    void TakeCommand();
    void ObeyButton(int command);
    void ChooseBead(int kind);
    void BattleCommand_Cancel();
    void AskToFlee();
    void AwaitFleeAnswer();
    void ReadyTurn();
    void SpendBeads();
    void StartTurn();
    void RunTurn();
    void EndFight(BattlePhase ending);
    void PauseAfterFight();
    void LeaveFight();
    bool IsOnAuto() const;

    TurnEngine turn;
    BattleWay way;
    std::string stageScript;       ///< Set as the script starts; a chest or a fight resumes it.
    int winJump = 0, loseJump = 0; ///< Where the stage script goes on after the current chest or fight.

    Ref<GOS_PuppetArm> chest;
    int treasureID = 0, treasureRate = 0;

    bool doSkip = false;     ///< The player has tapped through the enemies' entrance.
    bool getPower = false;   ///< This command input still owes its bead.
    bool isCharging = false; ///< The player has chosen to spend nothing.
    bool isAutoBattle = false;
    BattlePhase fightEnding = FIGHT_WON;
};
