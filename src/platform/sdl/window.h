#pragma once

#include "platform/sdl/sdl_painter.h"

/// A resizable window that keeps the phone's screen, whole, in its middle.
class Window final : public Display {
public:
    /// Without a size, one that suits the display.
    Window(const std::string& title, Vec2 screen, std::optional<Vec2> size = std::nullopt);

    Vec2 screenSize() const override { return screen; }
    void show(const DrawList& list) override;
    Image render(const DrawList& list, int width, int height) override { return painter.render(list, width, height); }
    bool prepare(const DrawList& list, int width, int height, float mostPixels) override {
        return painter.prepare(list, width, height, mostPixels);
    }
    bool prepareShown(const DrawList& list, float mostPixels) override;

    void setIcon(const Image& icon);
    /// In the units of mouse events.
    Vec2 size() const;
    Vec2 toScreen(Vec2 windowPoint) const;
    Vec2 fromScreen(Vec2 screenPoint) const;

private:
    Rect screenIn(Vec2 space) const;
    /// Where the screen is drawn, in the renderer's pixels.
    SDL_Rect screenArea() const;

    Vec2 screen;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    RendererPtr renderer;
    SdlPainter painter;
};
