#pragma once

#include <string>

#include "platform/table.h"

/// What a stage script can ask of the battle. Labels are block numbers of that script; a battler's number is its
/// party slot, or 10 + its enemy slot.
class BattleCommands {
public:
    /// Walks to a way point. False once the party stands there.
    bool BatteNextStep(int stepNum);
    /// A negative id leaves its slot empty.
    void StartBattle(const Table<int, 3>& enemyIDs, int winJump, int loseJump, int eventID);
    void EntryTreasure(int treasureID, int treasureRate, int winJump, int loseJump);
    /// Records the outcome (1 is a win) and leaves for the main room.
    void FinishBattle(int winlose);

    void SetBattleResult();
    void RemoveBattleResult();
    /// Shows and pays for all the treasure found so far.
    void SetTreasureResult();
    void RemoveTreasureResult();

    void ChangeBattleStage(const std::string& stageName);
    void StageStartRoll();
    void StageStopRoll();
    void StageRollSpeed(float field, float front, float far);
    void StageWeather(int num);
    void OpenBattleDoor();
    void CloseBattleDoor();
    void OpenEnemyDoor();
    void CloseEnemyDoor();

    // These four pass over a slot that has no puppet.
    void ChangeEnemyData(int slot, int enemyID);
    void ChangeShadowEnemy(int slot, float white);
    void ChangeEnemyZ(int battlerNumber, float z);
    void SetBattleActionEvent(int battlerNumber, int action);
};
