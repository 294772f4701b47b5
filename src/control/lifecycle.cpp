#include "control/lifecycle.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "room/flow.h"

namespace {

constexpr int FADE_OUT_FRAMES = 16;

/// The nodes go with the current scene again.
void Release(List<NodeRef>& kept) {
    for (const NodeRef node : kept)
        if (node) node->keepAcrossScenes(false);
    kept.clear();
}

} // namespace

bool Lifecycle::CanResetOnLeaving() const {
    // The reload goes back to the room, and so starts only from there: a battle whose scene is up but that is not
    // set up yet goes on as a battle under way does.
    const bool isInTheRoom = GM->nowGameEvent == MAINROOM && GM->nextGameEvent == MAINROOM;
    return isInTheRoom && !isNonReset && !GM->isOnBattle && isAutoSaveOK && !IsEventRunning();
}

bool Lifecycle::CanSaveOnQuit() const {
    // While loading, the record has the new time but only some of the world steps that go with it.
    return isAutoSaveOK && !IsEventRunning() && GM->nowGameEvent != START_LOADING;
}

bool Lifecycle::isEnableQuitApp() const {
    return !IsEventRunning();
}

void Lifecycle::FinishWorkInHand() {
    // A photo whose Save was tapped goes into the album before the game that is saved and reloaded here.
    GM->ListShotInHand();
}

void Lifecycle::ResetGameNow(bool addsNoTime) {
    FinishWorkInHand();
    isNotAddTimer = addsNoTime;
    if (isAutoSaveOK) {
        GM->AutoSave();
        GM->LoadGameSaveData();
    }
    ResetGame();
}

void Lifecycle::ResetGame() {
    FinishWorkInHand();
    engine().timeScale = 1; // a whole-room photo may have stopped it
    ResetDestoryOnLoad();
    GM->deleteAllPrefabObjects();
    ResetGameScene();
    GM->RemoveAllFaceObject();
    GM->settingBoardInited = false;
    GM->darkScrn.RemoveAllDarknessScreen();
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GP::gEvt->allEventerFinish();
    GP::gEvt->isSkipEventNow = false;
    GM->eventSkipPhase = SKIP_BLIND_IDLE;
    // The scene runs on under the black for a few frames, without its template objects; its scripts must not miss them.
    for (const NodeRef& root : engine().scene.roots())
        if (!root->isKeptAcrossScenes() && !root->get<Camera>()) root->setActive(false);
    GP::gFad->set(0, 255, 0);
    GM->eventPhase = PHASE_SCENE_CHANGE;
    GM->AutoSave();
    isNonReset = true;
}

void Lifecycle::ResetApp() {
    ResetDestoryOnLoad();
    ResetDestoryOnLoadAll();
    List<NodeRef> selfKept{GM->node, SceneNode::findActive("GP"), SceneNode::findActive("DebugField")};
    Release(selfKept);
    engine().scene.load("GameStart");
}

void Lifecycle::ResetGameScene() {
    GM->darkScrn.ResetUnderLine();
    changeScene(SCENE_LOADING);
}

void Lifecycle::changeScene(gScene goScene) {
    Log("change scene {}", static_cast<int>(goScene));
    nextScene = goScene;
    doCallingPhase = CHANGE_SCENE;
}

void Lifecycle::checkCallPhase() {
    switch (doCallingPhase) {
    case CALL_NONE: return;
    case CHANGE_SCENE: return StartSceneChange();
    case OUT_SCENE:
        if (GM->eventTimer++ < FADE_OUT_FRAMES) return;
        engine().scene.load(nextLoadScene);
        return callPhase(INTO_SCENE);
    case INTO_SCENE:
        GM->GetGameComponents();
        GM->nextGameEvent = nextCallGEvent;
        return callPhase(CALL_NONE);
    }
}

void Lifecycle::StartSceneChange() {
    if (nextScene != SCENE_LOADING) return callPhase(CALL_NONE);
    GP::gFad->set(0, 255, 19);
    GM->eventTimer = 0;
    nextCallGEvent = START_LOADING;
    nextLoadScene = "Scene_Loading";
    lastScene = std::exchange(nowScene, nextScene);
    callPhase(OUT_SCENE);
}

void Lifecycle::DontDestroyOnMyLoad(NodeRef kept) {
    kept->keepAcrossScenes();
    unloadObject.push_back(kept);
}

void Lifecycle::DontDestroyOnMyLoadSetAll(NodeRef kept) {
    kept->keepAcrossScenes();
    unloadAllObject.push_back(kept);
}

void Lifecycle::ResetDestoryOnLoad() {
    Release(unloadObject);
}

void Lifecycle::ResetDestoryOnLoadAll() {
    Release(unloadAllObject);
}
