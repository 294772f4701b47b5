#pragma once

#include <memory>

class Battle;

/// The game state BATTLE_MACHINE. All that belongs to one battle is in a Battle, made anew at its set-up.
class BattleMachine {
public:
    void gProcBattleMachine();
    /// Throws before the first battle of the run.
    Battle& CurrentBattle() const;
    /// The latest fight's `bScriptePhase`, for the debug overlay; 0 before the first battle.
    int BossScriptPhase() const;

    // Left by the main room
    int battleStageNumber = 0;
    int battleAddQuestNumber = 0; ///< A hard battle's stage row lies this far after the normal one.

    bool isOnBattle = false; ///< The main room clears it.
    bool isFullAutoBattle = false;

    // What the stage script waits for
    bool isEnemyOn = false;
    bool isBattleResult = false;
    bool isTreasureResult = false;

    int battlePhase = 0; ///< The turn's step, for the error code.

private:
    std::shared_ptr<Battle> currentBattle;
};
