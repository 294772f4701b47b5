#pragma once

#include "platform/scene_node.h"

/// Looks at the world from its node's x and y. Nothing is clipped by depth.
class Camera final : public NodeScript {
public:
    static constexpr float DEFAULT_SIZE = 960;
    static constexpr Color DEFAULT_BACKGROUND = Color::fromBytes(0x2B, 0x20, 0x18);

    /// Half the height it sees.
    float orthographicSize = DEFAULT_SIZE;
    Color background = DEFAULT_BACKGROUND;

    /// The active camera that was made last; empty when there is none.
    static Ref<Camera> main();
    void wake() override;
};

/// The part of the world that the screen shows now.
Rect cameraView();
/// Screen pixels count from the bottom left.
Vec2 screenToWorld(Vec2 screen);
Vec2 worldToScreen(Vec2 world);
