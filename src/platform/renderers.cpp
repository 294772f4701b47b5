/*
 * Works out the local bounds of sprites, meshes and lines and hands their shapes to the Painter.
 * Meshes and lines both end as a flat list of corners, three to a triangle, while sprites are
 * passed whole. The registrations at the end name the fields that stored templates can fill.
 */
#include "platform/renderers.h"

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/script_type.h"

namespace {

Rect boundsOf(const List<Vec2>& points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

} // namespace

// Each axis is decided alone: a negative size takes the sprite's own, while 0 stays 0.
Vec2 SpriteRenderer::drawnSize() const {
    const Vec2 own = sprite ? sprite->size : Vec2();
    return {size.x < 0 ? own.x : size.x, size.y < 0 ? own.y : size.y};
}

Rect SpriteRenderer::localBounds() const {
    // Also keeps the divisions below from dividing by zero.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return {};
    const Vec2 drawn = drawnSize();
    // The pivot counts from the sprite's top left, while y points up here. A 100 by 50 sprite with
    // its pivot at (25, 10), drawn at 200 by 100, starts at (-50, -80); with flipX x becomes -150,
    // with flipY y becomes -20.
    const float leftShare = sprite->pivot.x / sprite->size.x, topShare = sprite->pivot.y / sprite->size.y;
    return {-drawn.x * (flipX ? 1 - leftShare : leftShare), -drawn.y * (flipY ? topShare : 1 - topShare), drawn.x,
            drawn.y};
}

void SpriteRenderer::paint(Painter& painter, const DrawItem& item) const {
    painter.paintSprite(*this, item.toWorld);
}

Rect MeshRenderer::localBounds() const {
    return boundsOf(vertices);
}

void MeshRenderer::paint(Painter& painter, const DrawItem& item) const {
    std::vector<Vec2> corners;
    for (const int index : triangles) corners.push_back(vertices[index]);
    painter.paintTriangles(corners, color, item.toWorld);
}

Rect LineRenderer::localBounds() const {
    const Rect spine = boundsOf(points);
    return Rect::around(spine.center(), spine.size() + Vec2(width, width));
}

void LineRenderer::paint(Painter& painter, const DrawItem& item) const {
    std::vector<Vec2> corners;
    for (int i = 1; i < points.count(); ++i) {
        const Vec2 from = points[i - 1], to = points[i], along = to - from;
        // Two equal points have no direction, and the next line would divide by zero.
        if (along.length() == 0) continue;
        // Half the width, at right angles to the segment: along (3, 4) with width 2 gives (-0.8,
        // 0.6).
        const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / along.length());
        corners.insert(corners.end(), {from - side, from + side, to + side, from - side, to + side, to - side});
    }
    painter.paintTriangles(corners, color, item.toWorld);
}

void SpriteMask::wake() {
    // Drops entries that have become null before this mask joins the list.
    std::erase(engine().masks, nullptr);
    engine().masks.push_back(this);
}

SCRIPT_TYPE(Renderer, Component) {
    STORED(color, layer, order, mask);
}

SCRIPT_TYPE(SpriteRenderer, Renderer) {
    STORED(size, flipX, flipY, fillAmount, whitening);
    OPTIONAL(sprite);
}

SCRIPT_TYPE(MeshRenderer, Renderer) {
    STORED(vertices, triangles);
}

SCRIPT_TYPE(LineRenderer, Renderer) {
    STORED(points, width);
}

SCRIPT_TYPE(SortingScope, Renderer) {}

SCRIPT_TYPE(SpriteMask, NodeScript) {
    STORED(size, offset);
    OPTIONAL(scope);
}
