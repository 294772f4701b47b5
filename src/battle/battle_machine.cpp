/*
 * Makes a Battle when the phase is BATTLE_SETUP and hands each later frame to its Proc. The battle
 * is kept until the next set-up replaces it.
 */
#include "battle/battle_machine.h"

#include "battle/battle.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

namespace {

constexpr int HARD_BATTLE_CHARMS = 3;

std::shared_ptr<Battle> SetUpBattle() {
    GM->AutoSave(false);
    GM->isOnBattle = GM->isNonReset = true;
    GM->isBattleResult = GM->isTreasureResult = false;
    GM->isFullAutoBattle = GM->CheckYOmakaseMode(OMAKASE_BATTLE);

    // Taken and zeroed in one step, so the following battle is a normal one unless asked
    // otherwise. An offset of 100 turns row 12 into 112 and sets `rewardBai` to 3.
    const int hardOffset = std::exchange(GM->battleAddQuestNumber, 0);
    GM->battleStageNumber += hardOffset;
    GM->rewardBai = hardOffset != 0 ? HARD_BATTLE_CHARMS : 1;
    hardOffset != 0 ? GP::gEvt->ms_EV_EF_ON(EF_IS_BATTLE_HARD_MODE) : GP::gEvt->ms_EV_EF_OFF(EF_IS_BATTLE_HARD_MODE);

    const auto scene = SceneNode::findActive("SceneObjectManager")->get<SceneObjectManager_Battle>();
    return std::make_shared<Battle>(scene, GM->battleStageNumber);
}

} // namespace

void BattleMachine::gProcBattleMachine() {
    // A soft reset asked for from here leaves for the loading without a battle.
    if (GM->eventPhase == PHASE_SCENE_CHANGE) return;
    if (GM->eventPhase != BATTLE_SETUP) return CurrentBattle().Proc();
    // Stored only once it is fully built: code run by Battle's constructor must not call
    // CurrentBattle, which would still give the former battle or throw.
    currentBattle = SetUpBattle();
    GM->EnterPhase(BATTLE_OPENING);
}

int BattleMachine::BossScriptPhase() const {
    return currentBattle ? currentBattle->fight.bScriptePhase : 0;
}

Battle& BattleMachine::CurrentBattle() const {
    if (!currentBattle) throw std::logic_error("no battle has been set up");
    return *currentBattle;
}
