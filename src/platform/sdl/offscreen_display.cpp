/*
 * Draws into a surface in memory instead of a window. SDL's software renderer is bound to that
 * surface, and show, render and prepare all pass their draw list to one SdlPainter, which is made
 * at the first of those calls.
 */
#include "platform/sdl/sdl_painter.h"

namespace {

class OffscreenDisplay final : public Display {
public:
    OffscreenDisplay(int width, int height)
        : surface(required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "screen")),
          renderer(required(SDL_CreateSoftwareRenderer(surface.get()), "renderer")) {}

    Vec2 screenSize() const override { return Vec2(surface->w, surface->h); }

    void show(const DrawList& list) override {
        painter().paint(list, {0, 0, surface->w, surface->h});
        SDL_RenderPresent(renderer.get());
    }

    Image render(const DrawList& list, int width, int height) override { return painter().render(list, width, height); }
    bool prepare(const DrawList& list, int width, int height, float mostPixels) override {
        return painter().prepare(list, width, height, mostPixels);
    }

private:
    /// Most tests never draw.
    SdlPainter& painter() { return lazyPainter ? *lazyPainter : lazyPainter.emplace(*renderer); }

    // The order matters: the renderer is built on the surface, and members are destroyed in
    // reverse, so the painter's textures go before the renderer, and the renderer before the
    // pixels it draws into.
    SurfacePtr surface;
    RendererPtr renderer;
    std::optional<SdlPainter> lazyPainter;
};

} // namespace

std::unique_ptr<Display> makeOffscreenDisplay(int width, int height) {
    return std::make_unique<OffscreenDisplay>(width, height);
}
