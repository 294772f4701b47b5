#include "platform/sdl/window.h"

#include "platform/camera.h"

namespace {

/// Leaves room for a title bar and a task bar.
constexpr float SHARE_OF_DISPLAY = 0.92f;
constexpr float OPENING_SCALE = 0.5f, SMALLEST_SCALE = 0.2f;

SDL_Window* openWindow(const std::string& title, Vec2 screen) {
    Vec2 size = screen * OPENING_SCALE;
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // A very large display gets a window to match; a small one gets one that fits.
        const float tallest = display.h * SHARE_OF_DISPLAY;
        size = screen * (std::min(std::max(size.y, tallest * 0.75f), tallest) / screen.y);
    }
    SDL_Window* window = required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                  "Cannot open a window");
    SDL_SetWindowMinimumSize(window, static_cast<int>(screen.x * SMALLEST_SCALE),
                             static_cast<int>(screen.y * SMALLEST_SCALE));
    return window;
}

} // namespace

Window::Window(const std::string& title, Vec2 screen)
    : screen(screen), window(openWindow(title, screen)),
      renderer(required(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "Cannot draw")),
      painter(*renderer) {}

void Window::show(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Rect area = screenIn(Vec2(width, height));

    constexpr Color MARGIN = Camera::DEFAULT_BACKGROUND;
    SDL_SetRenderDrawColor(renderer.get(), MARGIN.r * 255, MARGIN.g * 255, MARGIN.b * 255, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    painter.paint(list, {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(std::lround(area.width)),
                         static_cast<int>(std::lround(area.height))});
    SDL_RenderPresent(renderer.get());
}

void Window::setIcon(const Image& icon) {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()),
                                                                icon.width, icon.height, 32, icon.width * 4,
                                                                SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window.get(), surface.get());
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Vec2(width, height);
}

Vec2 Window::toScreen(Vec2 windowPoint) const {
    const Rect area = screenIn(size());
    const Vec2 fromTopLeft = (windowPoint - area.min()) * (screen.y / area.height);
    return {fromTopLeft.x, screen.y - fromTopLeft.y};
}

Vec2 Window::fromScreen(Vec2 screenPoint) const {
    const Rect area = screenIn(size());
    return area.min() + Vec2(screenPoint.x, screen.y - screenPoint.y) * (area.height / screen.y);
}

Rect Window::screenIn(Vec2 space) const {
    return Rect::around(space / 2, screen * std::min(space.x / screen.x, space.y / screen.y));
}
