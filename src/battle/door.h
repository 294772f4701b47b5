#pragma once

#include "frame/prefab_object.h"

enum DoorKind : int { DOOR_ENEMY = 0, DOOR_UI = 1, DOOR_STAGE_LEFT = 2, DOOR_STAGE_RIGHT = 3, DOOR_COMMANDS = 5 };

/// A sliding door, closed where the scene puts it. Told to turn back halfway, it does.
class GOS_BattleDoor final : public PrefabObject {
public:
    void wake() override { closedPos = node->localPosition; }
    bool Proc() override;

    void openDoor() { isToOpen = true; }
    void openDoorFast();
    void closeDoor() { isToOpen = false; }
    void closeDoorFast();
    bool IsClosed() const { return slid == 0; }
    bool IsOpen() const { return slid == Travel().length(); }

    DoorKind doorKind = DOOR_ENEMY;

private:
    /// From closed to open.
    Vec2 Travel() const;

    Vec3 closedPos;
    float slid = 0;
    bool isToOpen = false;
};
