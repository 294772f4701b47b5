/*
 * Slides a door between its closed position and an offset that depends on its kind. The open and
 * close calls only set the direction or the distance; the node itself moves in Proc.
 */
#include "battle/door.h"

#include "platform/platform.h"

SCRIPT_TYPE(GOS_BattleDoor, PrefabObject) {
    STORED(doorKind);
}

Vec2 GOS_BattleDoor::Travel() const {
    switch (doorKind) {
    case DOOR_ENEMY: return {0, 430};
    case DOOR_UI: return {0, -442};
    case DOOR_STAGE_LEFT: return {-534, 0};
    case DOOR_STAGE_RIGHT: return {534, 0};
    case DOOR_COMMANDS: return {0, -422};
    }
    return {};
}

void GOS_BattleDoor::openDoorFast() {
    isToOpen = true;
    slid = Travel().length();
}

void GOS_BattleDoor::closeDoorFast() {
    isToOpen = false;
    slid = 0;
}

bool GOS_BattleDoor::Proc() {
    constexpr float SPEED = 45;
    const Vec2 travel = Travel();
    const float length = travel.length();
    // A door without travel would divide by zero below.
    if (length == 0) return true;
    // The clamp lands exactly on 0 or the full length, which IsClosed and IsOpen rely on when they
    // compare with ==. A travel of 430 takes ten steps of 45.
    slid = std::clamp(slid + (isToOpen ? SPEED : -SPEED), 0.f, length);
    node->localPosition = {closedPos.xy() + travel / length * slid, closedPos.z};
    return true;
}
