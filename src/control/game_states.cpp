/*
 * Steps the game through its start, the logo and the setup of the shared windows to the main room,
 * and holds small helpers for errors, text layout, flicks and time. Each state procedure is called
 * once a frame and does the step that eventPhase names. A scene load takes a phase of its own, and
 * the camera is looked up in the phase after it. A state ends by setting nextGameEvent, which
 * takes effect later in the frame.
 */
#include "control/game_states.h"

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "online/ads.h"
#include "platform/platform.h"
#include "room/flow.h"

namespace {

/// The phases between those named here count the frames of a fade.
enum LogoPhase : int {
    LOGO_BEGIN = 0,
    LOGO_SHOWN = 60,
    LOGO_LEAVE = 90,
    LOGO_LEFT = 91,
    LOGO_TEST_SCENE = 900,
};

enum SharedWindowsPhase : int {
    SHARED_SHOW = 0,
    SHARED_FILL = 100,
    SHARED_HIDE = 200,
    SHARED_LEAVE = 1000,
    SHARED_LEFT = 1001,
};

constexpr int LOGO_FRAMES = 70, LOGO_FRAMES_IF_TAPPED = 10;
constexpr int SLIDE_DISTANCE = 100;

bool FingerWentDown() {
    return std::ranges::any_of(engine().input.touches(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void ShowEntryObjects(bool shown) {
    for (const NodeRef entry : GM->unloadsSOM->entryObjects) entry->setActive(shown);
}

} // namespace

void GameStates::gProcInitGame() {
    Log("gProcInitGame");
    nextGameEvent = LOGO;
}

void GameStates::gProcLogo() {
    switch (eventPhase) {
    case LOGO_BEGIN:
        // The game starts in black, behind which the logo's pictures are made ready a few a frame, so that its first
        // frame does not wait for them.
        if (!engine().prepareDrawing(PREPARED_PIXELS_PER_FRAME)) return;
        GM->initPrefabObject();
        GP::gFad->set(0, 0, 5);
        goNextPhase = false;
        return EnterPhase(LOGO_BEGIN + 1);
    case LOGO_SHOWN: return WaitOnLogo();
    case LOGO_LEAVE:
        if (!GP::isTestSceneStart.empty()) return EnterPhase(LOGO_TEST_SCENE);
        engine().scene.load("Scene_Loading");
        break;
    case LOGO_LEFT:
        GetGameComponents();
        nextGameEvent = START_LOADING;
        return;
    case LOGO_TEST_SCENE: engine().scene.load(GP::isTestSceneStart); break;
    }
    // Phases without a case come straight here, so 1 to 59 and 61 to 89 pass one a frame while the
    // fades run. After a scene load the step also keeps the load from being asked for twice.
    ++eventPhase;
}

void GameStates::WaitOnLogo() {
    if (FingerWentDown()) goNextPhase = true;
    // The timer is still 0 when the logo is reached, since the fade counts in eventPhase.
    // Untapped, the 71st call goes on. A tap in call 5 leaves in call 11, and a tap in call 40
    // leaves at once, as 40 is already past 10.
    if (++eventTimer <= (goNextPhase ? LOGO_FRAMES_IF_TAPPED : LOGO_FRAMES)) return;
    GP::gFad->set(0, -255, 9);
    EnterPhase(LOGO_SHOWN + 1);
}

void GameStates::gProcUndesObjects() {
    switch (eventPhase) {
    case SHARED_SHOW:
        unloads = SceneNode::findActive("UndestroyObjects");
        unloadsSOM = unloads->get<SceneObjectManager_Unloads>();
        ShowEntryObjects(true);
        return EnterPhase(SHARED_FILL);
    case SHARED_FILL:
        GM->SetCatalogItems();
        unloadsSOM->goodsCatalogWindow->setActive(false);
        unloadsSOM->adsManager->LoadAllAd();
        // Must come before SHARED_LEAVE loads the main room, or the shared windows would go with
        // the old scene.
        GM->DontDestroyOnMyLoad(unloads);
        return EnterPhase(SHARED_HIDE);
    case SHARED_HIDE: ShowEntryObjects(false); return EnterPhase(SHARED_LEAVE);
    case SHARED_LEAVE: engine().scene.load("Scene_Mainroom"); return EnterPhase(SHARED_LEFT);
    case SHARED_LEFT:
        GetGameComponents();
        nextGameEvent = MAINROOM;
        return;
    }
}

void GameStates::ShowErrorScreen(const std::exception& failure) {
    // The same phase usually fails again in every frame; the first time is the one to read.
    if (!isErrorMainProc) LogFailure(failure.what());
    isErrorMainProc = true;
    const Text apology{"申し訳ありません\nエラーが発生しました\nアプリを終了してください",
                       "An error has occurred.\nPlease close the application and try again."};
    // The fixed digits 101, 99 and 70 stand before the values. State 4 in phase 100 with battle
    // phase 0 and no detail reads 1014_99100_700.
    ErrorDispMessage = fmt::format("{}\nError Code:101{}_99{}_70{}{}", apology.str(), static_cast<int>(nowGameEvent),
                                   eventPhase, GM->battlePhase, errorText);
    engine().scene.load("Scene_ErrorDisp");
}

void GameStates::GetGameComponents() {
    mainCamera = SceneNode::findActive("Main Camera")->get<Camera>();
}

void GameStates::SetLibMes_Lang(Ref<TamLib_Message> window, bool isBattle) const {
    const bool isEnglish = currentLanguage() == Language::English;
    window->setLangage(isEnglish ? 1 : 0);
    // The full width of 1024 is kept for Japanese outside battle. Japanese keeps size 53 in battle
    // too, while English goes from 49 down to 45.
    window->setLineSizeMax(isEnglish || isBattle ? 880 : 1024);
    window->fontSize = !isEnglish ? 53 : isBattle ? 45 : 49;
}

void GameStates::CheckBackKeySound() const {
    if (GM->gBtnID == BTN_BACK_KEY) GM->SoundIn(SE_CANCEL);
}

int GameStates::CheckSideSlide() const {
    const TouchSlots& touches = *GP::gSys;
    for (int slot = 0; slot < TouchSlots::TOUCH_MAX; ++slot) {
        if (!touches.ppFlicked[slot]) continue;
        // A flick from x 300 to 420 is 120 and counts as right; one from 300 to 200 is exactly
        // -100 and does not count. A flick that is too short leaves the search to the next slot.
        const int distance = touches.ppEx[slot] - touches.ppSx[slot];
        if (distance > SLIDE_DISTANCE) return SLIDE_RIGHT;
        if (distance < -SLIDE_DISTANCE) return SLIDE_LEFT;
    }
    return SLIDE_NONE;
}

int GameStates::GetTimeNow(bool isCurrent) {
    const int now = GP::gSys->currentTimeSec();
    if (isCurrent) return now;
    int& stamp = GM->player->lastPlayTimeSec;
    // Compared before the stamp moves. With a stamp of 1000, a clock of 900 sets the flag and
    // returns 1000; a clock of 1100 clears it and moves the stamp to 1100.
    isTimeSkiping = now < stamp;
    stamp = std::max(stamp, now);
    return stamp;
}

bool GameStates::CheckPlayerWait() {
    // A count of 3 gives true for three calls, then false. Each call takes one off, so a second
    // caller in the same frame would halve the wait.
    if (playerWaitCount <= 0) return false;
    --playerWaitCount;
    return true;
}

void GameStates::ChangePosZ(NodeRef moved, float z) {
    moved->setPosition({moved->position().xy(), z});
}

void GameStates::ChangeLocalPosZ(NodeRef moved, float z) {
    moved->localPosition.z = z;
}
