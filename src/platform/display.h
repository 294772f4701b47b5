#pragma once

#include "platform/image.h"
#include "platform/renderers.h"

#include <span>

class Label;
class Scene;
class SceneNode;

/// One renderer, placed and ready to paint.
struct DrawItem {
    const Renderer* renderer;
    Affine toWorld;
    SortingLayer layer;
    int order;
    float z;
    /// The world rectangle of the masks that cut it.
    std::optional<Rect> mask;
};

/// What is visible in one view of the world, back to front.
struct DrawList {
    Rect view;
    Color background;
    std::vector<DrawItem> items;
};

DrawList buildDrawList(const Scene& scene, const Rect& view);
/// All that is under the node, hidden or not, as it would be drawn where it is; for making its pictures ready ahead.
DrawList buildDrawListOfAll(const SceneNode& root, const Rect& view);

/// The few things that renderers are made of.
class Painter {
public:
    virtual void paintSprite(const SpriteRenderer& renderer, const Affine& toWorld) = 0;
    virtual void paintText(const Label& label, const Affine& toWorld) = 0;
    virtual void paintTriangles(std::span<const Vec2> corners, Color color, const Affine& toWorld) = 0;

protected:
    ~Painter() = default;
};

/// Where pictures go: a window, or memory.
class Display {
public:
    virtual ~Display() = default;
    /// In the pixels that touches use. It stays the same for the whole run.
    virtual Vec2 screenSize() const = 0;
    virtual void show(const DrawList& list) = 0;
    virtual Image render(const DrawList& list, int width, int height) = 0;
    /// Loads some of the pictures that rendering the list at that size will need, so that the render itself is quick:
    /// those not yet loaded, until about `mostPixels` pixels of them are. True once none is missing.
    virtual bool prepare(const DrawList&, int /*width*/, int /*height*/, float /*mostPixels*/) { return true; }
    /// The same for what `show` will draw. Memory, which shows nobody anything, has it ready at once, so that the
    /// runs of the tests keep their frames.
    virtual bool prepareShown(const DrawList&, float /*mostPixels*/) { return true; }
};

/// Draws in memory, and only when asked to render.
std::unique_ptr<Display> makeOffscreenDisplay(int width, int height);
/// A window of that size that shows the screen as the game's own does, with the same renderer; for timing what a
/// player sees. It needs a display, and keeps the video system open while it lives.
std::unique_ptr<Display> makeWindowDisplay(const std::string& title, Vec2 screen, Vec2 windowSize);
