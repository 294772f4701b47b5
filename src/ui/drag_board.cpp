#include "ui/drag_board.h"

#include "control/game_manager.h"
#include "frame/gp.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/script_type.h"
#include "tamlib/graphics.h"
#include "tamlib/system.h"

SCRIPT_TYPE(DrugBoard, PrefabObject) {}

namespace {
/// A finger that has moved no further than this is still tapping.
constexpr int DRAG_THRESHOLD = 10;
} // namespace

void DrugBoard::CheckDrugBoard(int checkAngle, bool rev, bool isDrugEnable, float drugSpeed) {
    const bool isVertical = checkAngle == DRAG_VERTICAL;
    float& offset = isVertical ? boardY : boardX;
    const float range = isVertical ? boardMaxY : boardMaxX;
    if (range <= 0) {
        offset = 0;
        return;
    }
    if (isDrugEnable && node->activeInHierarchy()) {
        if (isListDraging == NO_DRAG) CheckDragStart();
        if (isListDraging != NO_DRAG) {
            const Vec2 moved = FollowFinger() * drugSpeed;
            offset += !isVertical ? moved.x : rev ? -moved.y : moved.y;
        }
    }
    const float lowest = checkAngle == DRAG_LEFTWARD ? -range : 0;
    offset = std::clamp(offset, lowest, lowest + range);
}

void DrugBoard::CheckWheel(bool rev, float unitsPerNotch) {
    Input& input = engine().input;
    const std::optional<Vec2> pointer = input.pointer();
    if (input.wheel() == 0 || !pointer || isListDraging != NO_DRAG || !node->activeInHierarchy()) return;
    // Behind a backdrop, as under a dialog that asks something, it stays put, as its rows keep still.
    if (node->position().z > GM->mostUpperBackScreenZ) return;
    const Vec2 at = screenToWorld(*pointer);
    if (!preRect.contains(static_cast<int>(at.x), static_cast<int>(at.y))) return;
    if (boardMaxY <= 0 && boardMaxX <= 0) return;

    const float moved = input.takeWheel() * unitsPerNotch;
    if (boardMaxY > 0)
        boardY += rev ? moved : -moved;
    else
        boardX += moved;
}

void DrugBoard::CheckDragStart() {
    TouchInput& touch = *GP::gSys;
    if (!touch.checkStartRect(preRect)) return;
    const int slot = touch.ctPP;
    if (std::abs(touch.ppMy[slot]) > DRAG_THRESHOLD || std::abs(touch.ppMx[slot]) > DRAG_THRESHOLD)
        isListDraging = slot;
}

/// The finger's last movement. The drag ends with it once the finger has lifted or left the screen.
Vec2 DrugBoard::FollowFinger() {
    TouchInput& touch = *GP::gSys;
    const int slot = isListDraging;
    const int width = static_cast<int>(GP::g->screenWidth), height = static_cast<int>(GP::g->screenHeight);
    if (!touch.checkTouchRectOne(slot, -width / 2, -height / 2, width, height)) isListDraging = NO_DRAG;
    return Vec2(touch.ppEx[slot] - touch.ppOldX[slot], touch.ppEy[slot] - touch.ppOldY[slot]);
}
