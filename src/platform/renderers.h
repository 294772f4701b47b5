#pragma once

#include "platform/image.h"
#include "platform/scene_node.h"

struct DrawItem;

/// Drawing goes by layer, then order, then z (far to near), then tree order.
enum class SortingLayer { Inherit = -1, MainScreen, Default };
enum class MaskInteraction { None, Inside, Outside };

class Renderer : public Component {
public:
    Color color;
    /// Inherit takes the nearest SortingScope's layer, or Default.
    SortingLayer layer = SortingLayer::Inherit;
    /// Added to the orders of the SortingScopes above.
    int order = 0;
    /// Where a SpriteMask has this renderer in its scope: which side of it shows.
    MaskInteraction mask = MaskInteraction::None;

    virtual Rect localBounds() const = 0;
    /// In the world.
    Rect bounds() const { return node->worldTransform().bounds(localBounds()); }
    virtual void paint(class Painter& painter, const DrawItem& item) const = 0;
};

class SpriteRenderer final : public Renderer {
public:
    SpriteRef sprite;
    /// The drawn size before the node's scale; sliced borders keep theirs. Until it is set, the
    /// sprite's own size is used, so read it through drawnSize.
    Vec2 size{-1, -1};
    bool flipX = false, flipY = false;
    /// Below 1 only a wedge shows, clockwise from twelve o'clock.
    float fillAmount = 1;
    /// With this material a colour of 0.5 is neutral: less darkens and more whitens.
    bool whitening = false;

    Vec2 drawnSize() const;
    void setWidth(float width) { size = {std::max(width, 0.f), drawnSize().y}; }
    void setHeight(float height) { size = {drawnSize().x, std::max(height, 0.f)}; }
    Rect localBounds() const override;
    void paint(Painter& painter, const DrawItem& item) const override;
};

/// Triangles in one flat colour.
class MeshRenderer final : public Renderer {
public:
    List<Vec2> vertices;
    List<int> triangles;

    Rect localBounds() const override;
    void paint(Painter& painter, const DrawItem& item) const override;
};

/// A strip through points that are relative to the node.
class LineRenderer final : public Renderer {
public:
    List<Vec2> points;
    float width = 1;

    Rect localBounds() const override;
    void paint(Painter& painter, const DrawItem& item) const override;
};

/// Gives its node and everything below it a layer, and adds to their order.
class SortingScope final : public Renderer {
public:
    Rect localBounds() const override { return {}; }
    void paint(Painter&, const DrawItem&) const override {}
};

/// A rectangle, moved and scaled with its node, that cuts the marked renderers in its scope.
/// Nested scopes cut one another; several masks of one scope do too.
class SpriteMask final : public NodeScript {
public:
    Vec2 size{100, 100}, offset;
    /// The tree it acts on; its node's parent when empty.
    NodeRef scope;

    Rect bounds() const { return node->worldTransform().bounds(Rect::around(offset, size)); }
    void wake() override;
};
