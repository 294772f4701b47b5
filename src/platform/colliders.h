#pragma once

#include "platform/scene_node.h"

#include <array>

/// A hit area. Nothing collides: scripts read the shapes, active or not.
class Collider : public Component {
public:
    Vec2 offset;
    /// In the world: scaled, and grown to stay upright when the node is turned.
    virtual Rect bounds() const = 0;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{100, 100};
    Rect bounds() const override { return node->worldTransform().bounds(Rect::around(offset, size)); }
};

class CircleCollider final : public Collider {
public:
    float radius = 50;
    Rect bounds() const override;
};

/// A rectangle laid out on its node, which turns and scales with it, so that what is turned can be hit where it is
/// drawn.
class RectLayout final : public Component {
public:
    Vec2 size{100, 100};
    Vec2 offset;
    /// Counter-clockwise from the lower left before turning, at the node's world depth.
    std::array<Vec3, 4> worldCorners() const;
};
