#pragma once

#include "platform/scene_node.h"

/// Looks at the world from its node's x and y. Nothing is clipped by depth.
class Camera final : public NodeScript {
public:
    /// Half the height it sees.
    float orthographicSize = 960;
    Color background = Color::fromBytes(0x2B, 0x20, 0x18);

    /// The active camera that was made last; empty when there is none.
    static Ref<Camera> main();
    void wake() override;
};

/// The part of the world that the screen shows now.
Rect cameraView();
/// Screen pixels count from the bottom left.
Vec2 screenToWorld(Vec2 screen);
Vec2 worldToScreen(Vec2 world);
