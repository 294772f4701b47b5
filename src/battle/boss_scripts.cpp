/*
 * Moves a boss fight through its scripted phases. Each check pairs the current bScriptePhase with
 * a condition, starts a script by name and stores the next phase at once, so the same condition
 * does not match again on the next check.
 */
#include "battle/boss_scripts.h"

#include "battle/fight.h"

namespace {

void Start(Fight& fight, const char* script, BossPhase next) {
    fight.view.StartScript(script);
    fight.bScriptePhase = next;
}

bool CheckSeiryuBattleEvent(Fight& fight) {
    // The test is "at most", not "exactly", so one heavy blow from 55 to 30 percent still sets it
    // off.
    if (fight.bScriptePhase == BOSS_OPENING && fight.battleCEnemy[BOSS_SLOT].IsHpAtMost(50)) {
        Start(fight, "X_EV_MAIN_BATTLE_SEIRYU", SEIRYU_AWAKE);
        return true;
    }
    if (fight.bScriptePhase == SEIRYU_AWAKE && fight.battleEventFlag[FLAG_SEIRYU_GLARED]) {
        Start(fight, "X_EV_MAIN_BATTLE_SEIRYU_GEKIRIN", SEIRYU_ENRAGED);
        return true;
    }
    return false;
}

bool CheckSuzakuBattleEvent(Fight& fight) {
    if (fight.bScriptePhase == BOSS_OPENING && fight.battleCEnemy[BOSS_SLOT].IsHpAtMost(60)) {
        Start(fight, "X_EV_SUZAKU_BATTLE_PHASE1", SUZAKU_PROVOKED);
        return true;
    }
    if (fight.bScriptePhase == SUZAKU_KINDLING) {
        Start(fight, "X_EV_SUZAKU_BATTLE_PHASE2", SUZAKU_ABLAZE);
        return true;
    }
    if (fight.bScriptePhase == SUZAKU_GEM_RISING) {
        fight.DownHealPower();
        Start(fight, "X_EV_SUZAKU_BATTLE_STAGE3", SUZAKU_GEM_LIT);
    }
    // The rising gem also ends up here: its script starts, but the turn's end does not wait for
    // it.
    return false;
}

} // namespace

bool CheckBattleScripte(Fight& fight) {
    if (fight.battleEventID == BOSS_SEIRYU) return CheckSeiryuBattleEvent(fight);
    return fight.battleEventID == BOSS_SUZAKU && CheckSuzakuBattleEvent(fight);
}
