/*
 * Small displays that poll shared game state every frame and show, hide, turn or scale their own
 * nodes to match, so nothing has to notify them. The picture switcher also enters itself in the
 * game manager's table, the version label is written once when it begins, and the effect script
 * removes its own node when it is done.
 */
#include "ui/markers.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/save_data.h"
#include "frame/gp.h"
#include "platform/platform.h"
#include "tamlib/graphics.h"
#include "tamlib/message.h"
#include "ui/show.h"

SCRIPT_TYPE(ImageSwitcher, NodeScript) {
    STORED(images, switchNumber);
}
SCRIPT_TYPE(GOS_MessageNext, PrefabObject) {
    STORED(image);
}
SCRIPT_TYPE(GOD_SkipButton, NodeScript) {
    STORED(button);
}
SCRIPT_TYPE(GOS_Indicator, PrefabObject) {}
SCRIPT_TYPE(GOS_TutorialIcon, NodeScript) {
    STORED(icon, onFlag);
}
SCRIPT_TYPE(GOS_VersionDisp, NodeScript) {
    STORED(versionText, isScreenEdge);
}
SCRIPT_TYPE(GOS_SystemEffect, NodeScript) {
    STORED(anim);
}
SCRIPT_TYPE(GOS_DempButtonDisp, NodeScript) {
    STORED(buttonObj, buttonObjCover);
}
SCRIPT_TYPE(GOD_GameModeName, NodeScript) {
    STORED(modeName);
}
SCRIPT_TYPE(SC_Charactor, NodeScript) {}

void ImageSwitcher::begin() {
    if (images.empty()) return;
    // One node is held per switch number, so a later switcher with the same number replaces the
    // earlier one.
    GM->switcherObject[switchNumber] = node;
    tick();
}

void ImageSwitcher::tick() {
    ShowOnly(images, GM->switchers[switchNumber]);
}

bool GOS_MessageNext::Proc() {
    constexpr int PULSE_FRAMES = 60;
    constexpr float SHRINK_PER_FRAME = 0.005f;
    const bool isWaiting = GP::gMes->isWaiting;
    // This must be read before the image is switched on, or a new wait would never restart the
    // pulse.
    const bool hasJustAppeared = isWaiting && !image->activeSelf();
    image->setActive(isWaiting);

    // The scale falls from 0.8 by 0.005 in frames 1 to 29, down to 0.655, holds there, and jumps
    // back at frame 60.
    if (hasJustAppeared || ++aTimer >= PULSE_FRAMES) {
        aTimer = 0;
        nowScale = FULL_SCALE;
    } else if (aTimer < PULSE_FRAMES / 2) {
        nowScale -= SHRINK_PER_FRAME;
    }
    node->localScale = {nowScale, nowScale};
    return true;
}

bool GOS_Indicator::Proc() {
    constexpr int DEGREES_PER_FRAME = 6, NOTCH = 45;
    rotationZ = (rotationZ + DEGREES_PER_FRAME) % 360;
    // The angle runs on in steps of 6 but is shown rounded down: 84 shows as 45, and 90 as 90.
    node->localRotation.z = static_cast<float>(rotationZ - rotationZ % NOTCH);
    return true;
}

void GOS_TutorialIcon::tick() {
    icon->setActive(std::ranges::any_of(onFlag, [](int flag) { return flag != 0 && FlagHolds(GP::ef, flag); }));
}

void GOS_VersionDisp::begin() {
    // The origin is the middle of the screen: at 640 by 960 the label goes to -220, -420.
    if (isScreenEdge) node->localPosition = Vec3(100 - GP::g->screenWidth / 2, 60 - GP::g->screenHeight / 2, -50);
    versionText->text = "Ver. " + engine().app.version + (GM->isDemoModeOn ? "_demo" : "");
}

void GOS_SystemEffect::tick() {
    constexpr float PLAYED_OUT = 0.98f;
    constexpr int LONGEST_FRAMES = 300;
    // The frame count is the fallback and ends the effect on tick 301.
    if (anim->normalizedTime() >= PLAYED_OUT || ++ForceFinish > LONGEST_FRAMES) Destroy(node);
}

void GOS_DempButtonDisp::tick() {
    const bool isEventRunning = GP::gEvt->activeEventCount != 0;
    buttonObj->setActive(!isEventRunning);
    buttonObjCover->setActive(isEventRunning);
}

void GOD_GameModeName::tick() {
    lastGameMode = CheckChangeGameMode(GM->player->gameMode, lastGameMode);
}

int GOD_GameModeName::CheckChangeGameMode(int nowMode, int dispMode) {
    if (nowMode != dispMode) ShowOnly(modeName, nowMode);
    return nowMode;
}

void SC_Charactor::tick() {
    constexpr float REACH = 120;
    addPos.x += sX;
    // The turn comes one step past the reach, at 125 with a speed of 5. The next step is back at
    // 120, which no longer counts as past it, so the direction does not flip again.
    if (std::abs(addPos.x) > REACH) sX = -sX;
    node->setPosition({(defPos + addPos).xy(), node->position().z});
}
