/*
 * Moves and resizes the camera's frame by touch and wheel, and keeps it on the screen. On each
 * Proc one gesture at most drives the frame; the shutter button is then placed by the result, and
 * the room is held still while the camera has the touch. A gesture begins in GrabCorner,
 * StartPinch or GrabFrame, which note where it started, and goes on in ContinueGesture until its
 * fingers lift. A framed size reaches the sprite and the corners through ResetEdgePos, a
 * whole-room size through EdgePosFull.
 */
#include "album/photo_camera.h"

#include "control/game_manager.h"
#include "frame/services.h"
#include "room/room_view.h"
#include "ui/button.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_PhotoCamera, PrefabObject) {
    STORED(centerButton, AreaRectCenter, rectEdge, whiteBack, shutterObj, shutterMask, testPhoto);
}

namespace {

// Each corner's direction from the centre, y upwards, in the order of `rectEdge`. Multiplying a
// drag by it makes outward positive at every corner.
constexpr Table<Vec2, 4> CORNER_DIRECTIONS{Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)};
constexpr float STAGE_HEIGHT = 2160, WHOLE_ROOM_CORNER = 225;
/// A finger in the frame takes hold of it after this long, or this far.
constexpr int GRAB_FRAMES = 12, GRAB_DISTANCE = 10;
constexpr float WIDTH_PER_WHEEL_NOTCH = 40;
/// The shutter's place above the screen's foot, and the room that it keeps from the frame.
constexpr float BOTTOM_BUTTONS_Y = 140, SHUTTER_CLEARANCE = 100;

Vec2 FingerNow(int slot) {
    return {GP::gSys->ppEx[slot], GP::gSys->ppEy[slot]};
}

Vec2 FingerStart(int slot) {
    return {GP::gSys->ppSx[slot], GP::gSys->ppSy[slot]};
}

Vec2 Absolute(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

/// Of the first two fingers; nothing with fewer.
std::optional<Vec2> FingerSpread() {
    if (GP::gSys->GetTouchCount() < 2) return std::nullopt;
    return Absolute(FingerNow(GP::gSys->touchPPNumber[0]) - FingerNow(GP::gSys->touchPPNumber[1]));
}

/// The far edge stops one unit short of the screen's, the near edge on it.
float KeptOnScreen(float center, float size, float screenSize) {
    // On a screen 1000 wide, a frame of 400 centred at 350 would end at 550 and is put at 299; one
    // at -350 is put at -300.
    if (std::trunc(center + size / 2) >= screenSize / 2) return (screenSize - size) / 2 - 1;
    return std::trunc(center - size / 2) < -screenSize / 2 ? (size - screenSize) / 2 : center;
}

} // namespace

void GOS_PhotoCamera::begin() {
    SetCameraMode(CAMERA_FRAMED);
    PrefabObject::begin();
}

bool GOS_PhotoCamera::Proc() {
    const bool isShooting = shutterObj->activeSelf();
    // While the shutter is shown ContProc is not called, so the frame cannot move under a shot,
    // and the room stands still too.
    isControling = isShooting || ContProc();
    PlaceShutterButton();
    if (roomObj) roomObj->isCanMoveRoom = !isControling;
    return true;
}

void GOS_PhotoCamera::SetCameraMode(int mode) {
    isModeFull = mode;
    // A finger still down must not go on dragging a frame that has changed its mode.
    gesture = Gesture::None;
    if (mode == CAMERA_FRAMED) {
        FinishCamera();
    } else if (mode == CAMERA_WHOLE_ROOM || mode == CAMERA_WHOLE_WIDE_ROOM) {
        nowPhotoWidth = GP::g->screenWidth;
        nowPhotoHeight = STAGE_HEIGHT;
        EdgePosFull(nowPhotoWidth, nowPhotoHeight, mode);
        // Puts the frame's foot on the screen's foot: on a screen 1080 high the centre is at 540,
        // and the frame reaches from -540 up to 1620.
        SetCenter({0, (STAGE_HEIGHT - GP::g->screenHeight) / 2});
    }
    SetShutterButton(mode);
}

void GOS_PhotoCamera::PlaceShutterButton() {
    // Between the room's Back and mode buttons, clear of what is being framed: above the frame when it comes down
    // that far. A whole-room photo is taken off the screen, so nothing of it is covered.
    const float bottom = BOTTOM_BUTTONS_Y - GP::g->screenHeight / 2;
    const float frameBottom = Center().y - nowPhotoHeight / 2, frameTop = Center().y + nowPhotoHeight / 2;
    const bool isInTheWay = isModeFull == CAMERA_FRAMED && frameBottom < bottom + SHUTTER_CLEARANCE;
    // On a screen 1080 high `bottom` is -400. A frame 300 high centred at -200 ends at -350, below
    // the limit of -300, so the button goes 100 above its top, to 50. The minimum keeps it on the
    // screen when the frame's top is high.
    const float y =
        isInTheWay ? std::min(frameTop + SHUTTER_CLEARANCE, GP::g->screenHeight / 2 - SHUTTER_CLEARANCE) : bottom;
    centerButton->node->setPosition({0, y, centerButton->node->position().z});
}

void GOS_PhotoCamera::SetShutterButton(int isFull) {
    ShowOnly(centerButton->exObect, isFull != 0);
}

void GOS_PhotoCamera::ResetEdgePos(float newPhotoWidth) {
    nowPhotoWidth = newPhotoWidth;
    nowPhotoHeight = newPhotoWidth / hiritu;
    // Needs the new size, which decides how far the centre may go.
    RecheckCenterPos();
    whiteBack->size = {nowPhotoWidth, nowPhotoHeight};
    for (int i = 0; i < rectEdge.size(); ++i)
        rectEdge[i]->localPosition = {whiteBack->size * CORNER_DIRECTIONS[i] / 2, 0};
}

void GOS_PhotoCamera::RecheckCenterPos() {
    SetCenter({KeptOnScreen(Center().x, nowPhotoWidth, GP::g->screenWidth),
               KeptOnScreen(Center().y, nowPhotoHeight, GP::g->screenHeight)});
}

void GOS_PhotoCamera::EdgePosFull(float whiteWidth, float whiteHeight, int widthSize) {
    whiteBack->size = {whiteWidth, whiteHeight};
    // `widthSize` is the mode's own value and spreads the corners sideways only: 2 would put them
    // 450 to each side, still 225 up and down.
    for (int i = 0; i < rectEdge.size(); ++i)
        rectEdge[i]->localPosition = {Vec2(widthSize, 1) * CORNER_DIRECTIONS[i] * WHOLE_ROOM_CORNER, 0};
}

void GOS_PhotoCamera::FinishCamera() {
    SetCenter({});
    ResetEdgePos(defWidth);
}

Rect GOS_PhotoCamera::GetPhotoRect() const {
    return Rect::around(Center(), {nowPhotoWidth, nowPhotoHeight});
}

bool GOS_PhotoCamera::ContProc() {
    if (isModeFull != CAMERA_FRAMED) return false;
    // The frame keeps the wheel, which would otherwise scroll the room behind it.
    if (const float notches = engine().input.takeWheel(); notches != 0)
        ResetEdgePos(std::clamp(nowPhotoWidth + notches * WIDTH_PER_WHEEL_NOTCH, minWidth, maxWidth));
    // The first that answers true ends the search. A running gesture comes first, and corners come
    // before the frame, whose area they border on.
    return ContinueGesture() || GrabCorner() || StartPinch() || GrabFrame();
}

bool GOS_PhotoCamera::ContinueGesture() {
    if (gesture == Gesture::None) return false;
    // A pinch ends when fewer than two fingers are left, a drag when its own finger lifts.
    // Returning false lets ContProc look for a new gesture in the same call.
    if (gesture == Gesture::Pinch ? !FingerSpread() : !GP::gSys->checkTouchOne(dragSlot)) {
        GM->SoundIn(SE_CURSOR);
        gesture = Gesture::None;
        return false;
    }
    if (gesture == Gesture::Pinch) FollowPinch();
    if (gesture == Gesture::Corner) FollowCorner();
    if (gesture == Gesture::Move) {
        SetCenter(FingerNow(dragSlot) - distDrugPoint);
        RecheckCenterPos();
    }
    return true;
}

void GOS_PhotoCamera::FollowPinch() {
    const Vec2 change = *FingerSpread() - defABDist;
    // The axis that changes the size more leads. From 400 by 300, a change of (20, 30) counts as
    // 20 against 40, so the height leads: 330, and a width of 440.
    const bool isSideways = std::abs(change.x) >= hiritu * std::abs(change.y);
    ResetEdgePos(isSideways ? std::clamp(startSize.x + change.x, minWidth, maxWidth)
                            : hiritu * std::clamp(startSize.y + change.y, minHeight, maxHeight));
}

void GOS_PhotoCamera::FollowCorner() {
    const Vec2 center = Center(), corner = rectEdge[drugEdgeNumber]->position().xy();
    const Vec2 direction = CORNER_DIRECTIONS[drugEdgeNumber], half = Absolute(corner - center);
    // How far the corner should be from the present centre, outward. The opposite corner stays
    // `half` away on the other side, so the new width is `half.x` plus this, which is why the
    // limits below have `half` taken off.
    const Vec2 wish = (FingerNow(dragSlot) - distDrugPoint - center) * direction;
    const Vec2 allowed(std::clamp(wish.x, minWidth - half.x, maxWidth - half.x),
                       std::clamp(wish.y, minHeight - half.y, maxHeight - half.y));
    const Vec2 reach =
        allowed.x / allowed.y / hiritu >= 1 ? Vec2(allowed.x, allowed.x / hiritu) : Vec2(allowed.y * hiritu, allowed.y);

    // Half of the corner's movement, so that the opposite corner stays where it is.
    SetCenter(center + (center + reach * direction - corner) / 2);
    ResetEdgePos(half.x + reach.x);
}

void GOS_PhotoCamera::Grab(Gesture kind, Vec2 grabbed) {
    gesture = kind;
    dragSlot = GP::gSys->ctPP;
    // Keeping this offset stops the frame from jumping to the finger. It is taken from where the
    // touch began, so movement made before the grab still counts.
    distDrugPoint = FingerStart(dragSlot) - grabbed;
    GM->SoundIn(SE_CURSOR);
}

bool GOS_PhotoCamera::GrabCorner() {
    // The member is the loop's counter, so that it is left at the grabbed corner for FollowCorner.
    for (drugEdgeNumber = 0; drugEdgeNumber < rectEdge.size(); ++drugEdgeNumber) {
        const NodeRef corner = rectEdge[drugEdgeNumber];
        if (!GP::gSys->checkStartRect(ToIntRect(corner->get<BoxCollider>()->bounds()))) continue;
        Grab(Gesture::Corner, corner->position().xy());
        return true;
    }
    return false;
}

bool GOS_PhotoCamera::StartPinch() {
    const std::optional<Vec2> spread = FingerSpread();
    if (!spread) return false;
    gesture = Gesture::Pinch;
    defABDist = *spread;
    startSize = {nowPhotoWidth, nowPhotoHeight};
    return true;
}

bool GOS_PhotoCamera::GrabFrame() {
    if (!GP::gSys->checkStartRect(ToIntRect(GetPhotoRect()))) {
        isDrugTimer = 0;
        return false;
    }
    const Vec2 moved = Absolute(FingerNow(GP::gSys->ctPP) - FingerStart(GP::gSys->ctPP));
    // The timer counts calls in a row, so a finger that rests is taken on the 13th; one that moves
    // more than 10 along either axis is taken at once.
    if (++isDrugTimer <= GRAB_FRAMES && std::max(moved.x, moved.y) <= GRAB_DISTANCE) return false;
    Grab(Gesture::Move, Center());
    return true;
}
