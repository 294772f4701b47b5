#pragma once

#include "platform/scene_node.h"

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
