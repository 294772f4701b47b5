/*
 * Works out the world shapes of circles and layout rectangles from their node's transform, and
 * names the stored fields of each component type.
 */
#include "platform/colliders.h"

#include "platform/script_type.h"

Rect CircleCollider::bounds() const {
    const Vec2 scale = node->worldScale();
    // The larger axis scale counts, whatever its sign: a radius of 50 under a scale of (-2, 1)
    // gives a square 200 wide.
    const float diameter = 2 * radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return Rect::around(node->worldTransform().point(offset), {diameter, diameter});
}

std::array<Vec3, 4> RectLayout::worldCorners() const {
    const Affine toWorld = node->worldTransform();
    const float z = node->position().z;
    const Vec2 half = size / 2;
    std::array<Vec3, 4> corners;
    const std::array<Vec2, 4> local{Vec2(-half.x, -half.y), Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Vec3(toWorld.point(offset + local[i]), z);
    return corners;
}

SCRIPT_TYPE(Collider, Component) {
    STORED(offset);
}

SCRIPT_TYPE(BoxCollider, Collider) {
    STORED(size);
}

SCRIPT_TYPE(CircleCollider, Collider) {
    STORED(radius);
}

SCRIPT_TYPE(RectLayout, Component) {
    STORED(size, offset);
}
