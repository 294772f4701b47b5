/*
 * Polls the game manager each frame and turns its state into text, lamps or hidden nodes. The
 * overlay also gives its labels to the manager, where DebugTools writes the frame rate and phase.
 * The server check runs apart from this, as two tasks linked by one flag.
 */
#include "debug/displays.h"

#include "control/game_manager.h"
#include "platform/http.h"
#include "platform/url.h"
#include "ui/show.h"

SCRIPT_TYPE(DebugFieldSC, NodeScript) {
    STORED(obj_SceneName, obj_NowGameEvent, debugFps, debugPhase);
}
SCRIPT_TYPE(GOS_DebugDispAutoSave, NodeScript) {
    STORED(spr);
}
SCRIPT_TYPE(GOS_DebugDispResetGame, NodeScript) {
    STORED(spr);
}
SCRIPT_TYPE(GOS_DebugUpload, NodeScript) {}
SCRIPT_TYPE(GOD_phpChecker, NodeScript) {
    STORED(dispText);
}

namespace {

constexpr float DIM_ALPHA = 0.2f;

const char* NameOf(gEvt state) {
    switch (state) {
    case INIT_GAME: return "INIT_GAME";
    case LOGO: return "LOGO";
    case START_LOADING: return "START_LOADING";
    case MAINROOM: return "MAINROOM";
    case UNDES_OBJECT: return "UNDES_OBJECT";
    case BATTLE_MACHINE: return "BATTLE_MACHINE";
    case ALBUM: return "ALBUM";
    case TEST_SCENE: return "TEST_SCENE";
    default: return "NULL";
    }
}

std::string BreakLines(std::string text) {
    constexpr std::string_view BREAK = "<br>";
    // The search goes on from the line break just put in, so neighbouring tags are all found:
    // "a<br><br>b" gets two line breaks.
    for (size_t at = 0; (at = text.find(BREAK, at)) != std::string::npos;) text.replace(at, BREAK.size(), "\n");
    return text;
}

} // namespace

void DebugFieldSC::begin() {
    node->keepAcrossScenes();
    // Until this has run, `subProcDebugDisplay` has no labels and returns early.
    GM->debugFps = debugFps;
    GM->debugPhase = debugPhase;
}

void DebugFieldSC::tick() {
    obj_SceneName->text = engine().scene.currentName();
    obj_NowGameEvent->text = fmt::format("{}:{} bp:{} bsp:{}", NameOf(GM->nowGameEvent), GM->eventPhase,
                                         GM->battlePhase, GM->BossScriptPhase());
    // Repeated every frame, so EnterDebugMode finds this overlay and does not create a second one.
    GM->DebugFieldObject = node;
}

void DebugLamp::Light(bool isBright) {
    // The sprite is touched only when the state changes. As `isDisp` starts true, the sprite has
    // to start bright.
    if (std::exchange(isDisp, isBright) != isBright) spr->color.a = isBright ? 1 : DIM_ALPHA;
}

void GOS_DebugDispAutoSave::tick() {
    Light(GM->isAutoSaveOK);
}

void GOS_DebugDispResetGame::tick() {
    Light(!GM->isNonReset);
}

void GOS_DebugUpload::begin() {
    if (GM->isDebugCommandOn != 1) Hide(node);
}

void GOS_DebugUpload::tick() {
    // Until the loading state has begun, the phase is still the one of the state before it.
    if (GM->nowGameEvent == START_LOADING && GM->eventPhase > LOAD_BUILD_ROOM) Hide(node);
}

void GOD_phpChecker::begin() {
    isLoadOk = false;
    startTask(CheckRead());
}

void GOD_phpChecker::tick() {
    // The flag is taken down as it is read, so one successful read starts exactly one write.
    if (std::exchange(isLoadOk, false)) startTask(CheckPost("ｆだｆだｓ"));
}

FrameTask GOD_phpChecker::CheckRead() {
    GM->SetModemAccess(ServerClient::LAMP_FRAMES);
    HttpCall call({.url = GM->SaveEndpoint(URL_SELECT)});
    while (!call.poll()) co_await nextFrame();
    // After a failed read the label keeps its text and no write follows.
    if (GM->JudgeByStatus(call.reply()) != REQUEST_SUCCEEDED) co_return;
    // Entities are decoded first, so a tag that arrives as "&lt;br&gt;" becomes a line break too.
    dispText->text = BreakLines(decodeEntities(call.reply().body));
    isLoadOk = true;
}

FrameTask GOD_phpChecker::CheckPost(std::string newname) {
    GM->SetModemAccess(ServerClient::LAMP_FRAMES);
    HttpCall call({.url = GM->SaveEndpoint(UP_SELECT) + "?" + queryString({{"name", newname}})});
    while (!call.poll()) co_await nextFrame();
    GM->JudgeByStatus(call.reply());
}
