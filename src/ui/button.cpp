/*
 * Steps on-screen buttons: each `Proc` refreshes the hit area, tests the fingers by button type,
 * times the press and reports the outcome to the game manager under the button's ID. The tests
 * share `ctPP` in the touch service, so a clip check belongs right after the hit test that chose
 * the finger. `isPressing` and the timers carry over between steps, while the click flags are
 * rebuilt in each one. The attention button adds a hop on top of this, and the hold button draws
 * `pressTimer` as a growing bar.
 */
#include "ui/button.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "platform/colliders.h"
#include "platform/platform.h"
#include "tamlib/message.h"
#include "tamlib/system.h"

SCRIPT_TYPE(buttonAction, PrefabObject) {
    STORED(bType, ellipseP, gBtnID, gBtnValue, gBtnLongID, gBtnLongValue, holdTime, touchSound, tapSound);
    STORED(enablePressAction, isOneTimeButton, startActive);
    OPTIONAL(tmp, useSpr);
}
SCRIPT_TYPE(GOS_AttentionButton, buttonAction) {}
SCRIPT_TYPE(GOS_HoldButton, NodeScript) {
    STORED(btnAction, baseSR, mySR);
}
SCRIPT_TYPE(GOD_RingGauge, NodeScript) {
    STORED(holdButton, ringImage);
}

namespace {
constexpr float PRESSED_SCALE = 0.95f;
constexpr float INACTIVE_GREY = 0.5f;
/// What a hold button's face keeps clear around its bar, both sides together.
constexpr float HOLD_BAR_INSET = 32;
} // namespace

void buttonAction::begin() {
    // The scale has to be stored before MeasureCollider, which multiplies the circle's radius by
    // it.
    defaultScale = node->localScale;
    forPressingScale = defaultScale * PRESSED_SCALE;
    defaultPosition = node->position();
    // A button without an ID reports nothing useful, so it is also silent.
    if (gBtnID == BTN_NONE) touchSound = tapSound = SE_NONE;
    MeasureCollider();
    ResetPosition();
    // A screen may grey the button in the frame that makes it, before it has begun; that stays.
    SetButtonActive(startActive && isButtonActive);
    PrefabObject::begin();
}

void buttonAction::MeasureCollider() {
    Ref<Collider> collider = get<BoxCollider>();
    if (!IsBox()) {
        collider = get<CircleCollider>();
        radius = get<CircleCollider>()->radius * defaultScale.x;
    }
    defSize = collider->bounds().size();
    offPos = collider->offset;
}

void buttonAction::ResetPosition() {
    if (!IsBox()) return;
    // Any turn other than zero swaps the sides, 200 by 80 becoming 80 by 200, which fits a quarter
    // turn.
    const Vec2 size = node->worldRotation() == 0 ? defSize : Vec2(defSize.y, defSize.x);
    colRect = ToIntRect(Rect::around(node->position().xy() + offPos, size));
}

bool buttonAction::Proc() {
    // A button that was linked on creation can be stepped before it has measured itself.
    if (!node->activeSelf() || !hasBegun()) return true;
    isClicking = isTouching = isHoldClicking = false;
    // Measured again in each step so that the box follows a button that moves or scrolls.
    ResetPosition();
    // Applying the flag again lets a direct write to `isButtonActive` reach the face colour. An
    // inactive button stops here and reports nothing.
    if (!SetButtonActive(isButtonActive)) return true;

    const float z = node->position().z;
    if (IsDeaf(z))
        isPressing = false;
    else if (bType == BOX)
        TestBox();
    else if (bType == CIRCLE)
        TestCircle();
    else
        TestTouch();

    if (isPressing && enablePressAction)
        ButtonIsPressing();
    else
        ButtonIsntPressing();
    // This has to come before the reports, because for a hold button it redefines what counts as a
    // click.
    CountPress();

    if (isClicking || isTouching)
        Report(gBtnID, gBtnValue, z);
    else if (isHoldClicking && gBtnLongID != BTN_NONE)
        Report(gBtnLongID, gBtnLongValue, z);
    // The exchange uses up the long press even when there is no long ID, so it cannot surface in a
    // later step.
    if (std::exchange(isLongPress, false) && gBtnLongID != BTN_NONE) Report(gBtnLongID, gBtnLongValue, z);
    return true;
}

bool buttonAction::IsDeaf(float z) const {
    // A larger z is further back: while a message is drawn, buttons behind its position do not
    // react.
    const bool isBehindMessage = GP::gMes->isDraw && z > GP::gEvt->mesPos.z;
    return !node->activeInHierarchy() || z > GM->mostUpperBackScreenZ || isBehindMessage;
}

/// Also true for a finger that slid across the box within this frame.
bool buttonAction::IsBoxCovered() const {
    return GP::gSys->checkTouchRect(colRect.x, colRect.y, colRect.width, colRect.height, TouchSlots::PATH_POINTS);
}

bool buttonAction::checkOnWindowTouch() const {
    const TouchInput& touch = *GP::gSys;
    // Reads the finger chosen by the latest hit test, so nothing that changes `ctPP` may run in
    // between.
    return IsInClip(touch.ppEx[touch.ctPP], touch.ppEy[touch.ctPP]);
}

bool buttonAction::checkOnWindowClick() const {
    const TouchInput& touch = *GP::gSys;
    return IsInClip(touch.ppClickX[touch.ctPP], touch.ppClickY[touch.ctPP]);
}

std::optional<std::array<Vec2, 4>> buttonAction::TurnedQuad() const {
    const Ref<RectLayout> layout = get<RectLayout>();
    // No quad means that the caller falls back on the upright rectangle.
    if (!layout || node->worldRotation() == 0) return std::nullopt;
    const std::array<Vec3, 4> corners = layout->worldCorners();
    return std::array<Vec2, 4>{corners[0].xy(), corners[1].xy(), corners[2].xy(), corners[3].xy()};
}

template <class Meets> bool buttonAction::AnyFingerDown(Meets meets) {
    TouchInput& touch = *GP::gSys;
    for (int slot = 0; slot < TouchSlots::TOUCH_MAX; ++slot) {
        // Set before `meets` runs, since the polygon tests take their slot from `ctPP` and not
        // from an argument. If no finger passes, it is left on the last slot.
        touch.ctPP = slot;
        if (touch.checkTouchOne(slot) && meets(touch, slot)) return true;
    }
    return false;
}

bool buttonAction::IsPressedInQuad(const std::array<Vec2, 4>& quad) {
    return AnyFingerDown([&](const TouchInput& touch, int slot) {
        return touch.checkStartPolygon(quad, 4) && touch.checkStartPolygonOne(slot, quad, 4);
    });
}

bool buttonAction::IsQuadCovered(const std::array<Vec2, 4>& quad) {
    return AnyFingerDown(
        [&](const TouchInput& touch, int) { return touch.checkTouchPolygon(quad, 4, TouchSlots::PATH_POINTS); });
}

void buttonAction::TestBox() {
    TouchInput& touch = *GP::gSys;
    // A turned box is pressed and left where it is drawn; a click still counts inside its upright rectangle.
    const std::optional<std::array<Vec2, 4>> quad = TurnedQuad();
    // Both halves concern one finger: it began in the box and is in it now. A finger that slides
    // in from outside therefore does not start a press.
    if (quad ? IsPressedInQuad(*quad)
             : touch.checkStartRect(colRect) && colRect.contains(touch.ppEx[touch.ctPP], touch.ppEy[touch.ctPP]))
        isPressing = checkOnWindowTouch();
    // Once no finger covers the box the press is dropped, and the long-press count starts over
    // with the next one.
    if (quad ? !IsQuadCovered(*quad) : !IsBoxCovered()) {
        pressingTimer = 0;
        isPressing = false;
    }
    if (touch.checkClickRect(colRect) && checkOnWindowClick()) {
        // The lifted finger no longer covers the box, so the press was just cleared; setting it
        // again lets even a very short tap show and sound for one step.
        isPressing = isClicking = true;
    } else if (isPressing && ++pressingTimer > LONG_PRESS_FRAMES) {
        // Starting over makes a finger that stays down give another long press after each further
        // LONG_PRESS_FRAMES + 1 steps.
        pressingTimer = 0;
        isLongPress = true;
    }
}

void buttonAction::TestCircle() {
    TouchInput& touch = *GP::gSys;
    const Vec3 center = node->position();
    const int x = static_cast<int>(center.x), y = static_cast<int>(center.y);
    // `&&` runs the start test first, so `ctPP` already names the finger that the second test asks
    // about.
    if (touch.checkStartCircle(x, y, radius, ellipseP) && touch.checkTouchCircleOne(touch.ctPP, x, y, radius, ellipseP))
        isPressing = true;
    if (!touch.checkTouchCircle(x, y, radius, ellipseP)) isPressing = false;
    // Comes last, so that a click overrides the clearing above, as in the box test.
    if (touch.checkClickCircle(x, y, radius, ellipseP)) isPressing = isClicking = true;
}

void buttonAction::TestTouch() {
    const Vec3 center = node->position();
    // Being covered is enough here, wherever the finger began, and it is reported in every step
    // while it lasts.
    isPressing = isTouching =
        IsBox() ? IsBoxCovered()
                : GP::gSys->checkTouchCircle(static_cast<int>(center.x), static_cast<int>(center.y), radius, ellipseP);
    if (isTouching) GM->isButtonTouching[gBtnID] = true;
}

/// Times the press. For a hold button it is the time, not the release, that makes the click.
void buttonAction::CountPress() {
    // A timer of 0 marks the first step of a press, so the sound plays once per press.
    if (isPressing && pressTimer == 0 && touchSound != SE_NONE) GM->SoundIn(touchSound);
    pressTimer = isPressing ? pressTimer + 1 : 0;
    if (holdTime <= 0) return;
    const bool isHeldOut = pressTimer >= holdTime;
    // With `holdTime` 3 the timer reads 1, 2, 3 and then stays at 3, so the click holds until the
    // finger leaves and the gauge never passes full.
    pressTimer = std::min(pressTimer, holdTime);
    // A tap that ends too early is kept apart here, and `Proc` reports it under the long ID if
    // there is one.
    isHoldClicking = isClicking && !isHeldOut;
    isClicking = isHeldOut;
}

void buttonAction::Report(gButtonID id, int value, float z) {
    // The count is shared by the normal and the long ID, so whichever is reported first uses up a
    // one-time button.
    if (isOneTimeButton && actionCount > 0) return;
    GM->entryButtonID(id, value, z, tapSound, node);
    ++actionCount;
}

bool buttonAction::SetButtonActive(bool isActive) {
    isButtonActive = isActive;
    // The two flags are opposites when the face is up to date; equal values mean that it needs
    // recolouring. Otherwise the colour is left alone, and its alpha is kept in either case.
    if (isGlayOut == isActive) {
        isGlayOut = !isActive;
        const float level = isActive ? 1 : INACTIVE_GREY;
        if (const Ref<SpriteRenderer> face = useSpr ? useSpr : get<SpriteRenderer>())
            face->color = {level, level, level, face->color.a};
    }
    return isButtonActive;
}

void buttonAction::SetClipArea(IntRect rec) {
    clipRect = rec;
    isClipping = true;
}

void buttonAction::SetClipArea(NodeRef plateObj) {
    const Ref<BoxCollider> box = plateObj->get<BoxCollider>();
    // A plate without a box collider turns clipping off. Otherwise its area is copied once and
    // does not follow the plate afterwards.
    isClipping = static_cast<bool>(box);
    if (!box) return;
    const auto whole = [](float value) { return static_cast<int>(value); };
    const Vec3 at = plateObj->position();
    const int width = whole(box->size.x), height = whole(box->size.y);
    // Position and offset give the centre, so half the size is taken off: a centre of 100 and a
    // width of 300 put the left edge at -50.
    clipRect = {whole(box->offset.x) + whole(at.x) - width / 2, whole(box->offset.y) + whole(at.y) - height / 2, width,
                height};
}

void GOS_AttentionButton::begin() {
    nowY = 0;
    isMove = true;
    vSp = -0.3f;
    sp = 4;
    buttonAction::begin();
}

bool GOS_AttentionButton::Proc() {
    if (isMove) {
        // Speed drops before it is added, so the heights run 3.7, 7.1 and on to a peak of about
        // 24.7 in step 13. Step 26 would fall below 0, which ends the hop at exactly 0.
        sp += vSp;
        nowY += sp;
        isMove = nowY >= 0;
        nowY = std::max(nowY, 0.f);
    }
    // Written before the base step, so that the hit box is measured at the new height. The hop
    // owns the local y and overwrites any other value.
    node->localPosition.y = nowY;
    return buttonAction::Proc();
}

void GOS_HoldButton::begin() {
    mySR->enabled = false;
    ResetSize();
}

void GOS_HoldButton::ResetSize() {
    const Vec2 face = baseSR->drawnSize();
    Log("baseSize = {}", face.x);
    // The inset covers both sides: a face 200 wide leaves a bar of 168 at most.
    maxWidth = face.x - HOLD_BAR_INSET;
    mySR->size = {maxWidth, face.y - HOLD_BAR_INSET};
}

void GOS_HoldButton::tick() {
    mySR->enabled = btnAction->holdTime > 0 && btnAction->pressTimer > 0;
    // The bar starts a tenth full, so that a press shows at once.
    lastPar = mySR->enabled ? (1 + 9.f * btnAction->pressTimer / btnAction->holdTime) / 10 : 0;
    if (!mySR->enabled) return;
    const float width = maxWidth * lastPar;
    mySR->setWidth(width);
    // Shifting by half the missing width holds the left edge still: at 0.55 of 168 the bar is 92.4
    // wide and sits at -37.8, so its left edge stays at -84.
    mySR->node->localPosition.x = (width - maxWidth) / 2;
}
