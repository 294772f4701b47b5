/*
 * Opens a window and paints draw lists into the largest centred area that has the screen's
 * proportions, over a cleared margin. Drawing and the conversion of points both take that area
 * from screenIn, but drawing measures in renderer pixels and points in window units, which differ
 * on high-density displays. The Display made at the end also keeps SDL's video running for as long
 * as its window lives.
 */
#include "platform/sdl/window.h"

#include "platform/camera.h"

namespace {

/// Leaves room for a title bar and a task bar.
constexpr float SHARE_OF_DISPLAY = 0.92f;
// Both are shares of the screen's own size. The opening one is used as it is only when the display
// can't be measured.
constexpr float OPENING_SCALE = 0.5f, SMALLEST_SCALE = 0.2f;

SDL_Window* openWindow(const std::string& title, Vec2 screen, std::optional<Vec2> chosenSize) {
    Vec2 size = chosenSize.value_or(screen * OPENING_SCALE);
    if (SDL_Rect display; !chosenSize && SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // A very large display gets a window to match; a small one gets one that fits.
        const float tallest = display.h * SHARE_OF_DISPLAY;
        // For a screen 1920 high, half is 960. A display with 2000 usable rows has a tallest of
        // 1840, and three quarters of that, 1380, wins; with 1000 rows the tallest, 920, caps it.
        // The width follows in proportion.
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

// Members are made in the order the class declares them: the renderer needs the window, and the
// painter needs the renderer. They go in reverse, so that order must stay.
Window::Window(const std::string& title, Vec2 screen, std::optional<Vec2> size)
    : screen(screen), window(openWindow(title, screen, size)),
      renderer(required(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "Cannot draw")),
      painter(*renderer) {}

void Window::show(const DrawList& list) {
    constexpr Color MARGIN = Camera::DEFAULT_BACKGROUND;
    SDL_SetRenderDrawColor(renderer.get(), MARGIN.r * 255, MARGIN.g * 255, MARGIN.b * 255, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    painter.paint(list, screenArea());
    SDL_RenderPresent(renderer.get());
}

// Prepares for the same pixel size that show paints at; textures are kept by scale, so another
// size could make the wrong ones ready.
bool Window::prepareShown(const DrawList& list, float mostPixels) {
    const SDL_Rect area = screenArea();
    return painter.prepare(list, area.w, area.h, mostPixels);
}

SDL_Rect Window::screenArea() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Rect area = screenIn(Vec2(width, height));
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(std::lround(area.width)),
            static_cast<int>(std::lround(area.height))};
}

void Window::setIcon(const Image& icon) {
    // The surface borrows the icon's pixels, four bytes each with no padding between rows, so the
    // icon must outlive it.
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

// Window points count down from the top, screen points up from the bottom. With a 1080x1920 screen
// in a 540x960 window, (270, 240) doubles to (540, 480) and flips to (540, 1440). A point in the
// margin gives a result outside the screen.
Vec2 Window::toScreen(Vec2 windowPoint) const {
    const Rect area = screenIn(size());
    const Vec2 fromTopLeft = (windowPoint - area.min()) * (screen.y / area.height);
    return {fromTopLeft.x, screen.y - fromTopLeft.y};
}

Vec2 Window::fromScreen(Vec2 screenPoint) const {
    const Rect area = screenIn(size());
    return area.min() + Vec2(screenPoint.x, screen.y - screenPoint.y) * (area.height / screen.y);
}

// The smaller ratio wins, so that neither side is cut off: 1080x1920 in a space of 1000x960 takes
// 0.5, not 0.93, and fills 540x960 with margins of 230 left and right.
Rect Window::screenIn(Vec2 space) const {
    return Rect::around(space / 2, screen * std::min(space.x / screen.x, space.y / screen.y));
}

namespace {

class VideoSystem {
public:
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("No display: ") + SDL_GetError());
    }
    // A copy would quit the subsystem a second time.
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class OwnWindow final : public Display {
public:
    OwnWindow(const std::string& title, Vec2 screen, Vec2 size) : window(title, screen, size) {}

    Vec2 screenSize() const override { return window.screenSize(); }
    void show(const DrawList& list) override { window.show(list); }
    Image render(const DrawList& list, int width, int height) override { return window.render(list, width, height); }
    bool prepare(const DrawList& list, int width, int height, float mostPixels) override {
        return window.prepare(list, width, height, mostPixels);
    }
    bool prepareShown(const DrawList& list, float mostPixels) override { return window.prepareShown(list, mostPixels); }

private:
    // Declared before the window, so that video starts before it opens and stops after it is
    // destroyed.
    VideoSystem video;
    Window window;
};

} // namespace

std::unique_ptr<Display> makeWindowDisplay(const std::string& title, Vec2 screen, Vec2 windowSize) {
    return std::make_unique<OwnWindow>(title, screen, windowSize);
}
