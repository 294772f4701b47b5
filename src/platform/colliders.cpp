#include "platform/colliders.h"

#include "platform/script_type.h"

Rect CircleCollider::bounds() const {
    const Vec2 scale = node->worldScale();
    const float diameter = 2 * radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return Rect::around(node->worldTransform().point(offset), {diameter, diameter});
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
