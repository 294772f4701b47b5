/*
 * Runs one frame of the game and looks after the record when the app is paused, loses focus or
 * quits. gProc does the frame's housekeeping and the widgets first, then the procedure of the
 * state in nowGameEvent. A state asks for its successor through nextGameEvent, and lateTick makes
 * that one current with phase 0. The handlers for leaving call localPushMag first, then save or
 * reset if the game's state allows it.
 */
#include "control/game_manager.h"

#include "control/gevent.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "room/flow.h"

SCRIPT_TYPE(GameManager, GameProc) {}

void GameManager::begin() {
    node->keepAcrossScenes();
    // Set before the calls below, because the facets reach one another through GM.
    GM = this;
    GP::mainProc = this;
    GetGameComponents();
    initPrefabObject();
    if (isUseLogDebug) logging::enabled = true;
    CheckLanguage();
    localPushMag->Init();
}

void GameManager::gProc() {
    ResetButtonRequest();
    try {
        BeginFrame();
        StepWidgets();
        RunState();
        // Tested after the state has run, so a state that enters phase 999 is served in the same
        // frame.
        if (eventPhase == PHASE_SCENE_CHANGE) checkCallPhase();
        ProcBGQuake();
        ProcRename();
        if (enableDebugDisplay) subProcDebugDisplay();
    } catch (const std::exception& failure) {
        ShowErrorScreen(failure);
    }
}

void GameManager::BeginFrame() {
    ResetUsedSound();
    if (autoSaveDispTimer > 0) --autoSaveDispTimer;
    TellSaveProblem();
    if (!IsEventRunning() && isOnEventGB != EVENT_DISPLAY_NONE) FinishEventer();
    CheckBackKey();
    ResetTouchingButtons();
}

void GameManager::StepWidgets() {
    checkPrefabProc();
    ResetBackScreenZ();
    checkPrefabAfterProc();
    darkScrn.sProcDarkScreen();

    if (gBtnTapSound != SE_NONE) SoundIn(gBtnTapSound);
    // The flag is cleared even while an event is being skipped, so no stale cursor sound follows
    // once the skip ends.
    if (std::exchange(GP::gMes->doSoundNext, false) && !GP::gEvt->isSkipEventNow) SoundIn(SE_CURSOR);
    if (systemMesTimer > 0 && --systemMesTimer == 0) RemoveSysMessage();
    KeepBannerAboveKeyboard();
}

void GameManager::RunState() {
    switch (nowGameEvent) {
    case INIT_GAME: return gProcInitGame();
    case LOGO: return gProcLogo();
    case START_LOADING: return gProcStartLoading();
    case UNDES_OBJECT: return gProcUndesObjects();
    case MAINROOM: return gProcMainRoom();
    case BATTLE_MACHINE: return gProcBattleMachine();
    default: return;
    }
}

void GameManager::lateTick() {
    // A state that requests itself changes nothing: its phase and timer run on.
    if (nextGameEvent == nowGameEvent) return;
    nowGameEvent = nextGameEvent;
    EnterPhase(0);
}

void GameManager::onAppPause(bool paused) {
    if (!paused) return;
    localPushMag->Set();
    if (!CanResetOnLeaving()) return;
    FinishWorkInHand();
    AutoSave();
    ResetGame();
}

void GameManager::onAppFocus(bool focused) {
    Log("focus status {}", focused);
    if (focused) return;
    localPushMag->Set();
    if (CanResetOnLeaving()) ResetGameNow(isNotAddTimer);
}

void GameManager::onAppQuit() {
    localPushMag->Set();
    if (CanSaveOnQuit()) {
        FinishWorkInHand();
        AutoSave();
    }
    const SaveProblem problem = SaveDataManager::LastProblem();
    // Closing now would lose what the disk refused: the first close only says so, and the next one quits.
    if (problem == SaveProblem::NONE || !unloadsSOM || std::exchange(isQuitWarned, true)) return;
    const Text closeAgain{"\nもういちど閉じると、セーブせずに終了します", "\nClose again to quit without saving."};
    DispSystemMessage(SaveProblemText(problem) + closeAgain.str(), true, 3);
    toldProblem = problem;
    LocalPushNotification::AllClear(); // the player is here after all
    engine().cancelQuit();
}
