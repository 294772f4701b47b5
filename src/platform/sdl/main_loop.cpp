/*
 * Drives the engine from SDL's events and a steady clock. Each round of run empties the event
 * queue, settles whether the game is in the background, and then either runs the frames that are
 * due or waits. handle sorts the events into quitting, window state, typing and fingers, and
 * followKeyboard tells the IME what the frames changed.
 */
#include "platform/sdl/main_loop.h"

#include "platform/camera.h"

#include <thread>

namespace {

constexpr std::chrono::nanoseconds FRAME_TIME(1'000'000'000 / FRAMES_PER_SECOND);
/// A frame may start this early, so that a 60 Hz display does not drift in and out of step.
constexpr std::chrono::milliseconds SLACK(2);
/// After a longer stall the game slows down instead of racing to catch up.
constexpr int MOST_FRAMES_AT_ONCE = 4;
constexpr int BACKGROUND_WAKE_MILLISECONDS = 1000;
constexpr int MOUSE_FINGER = 0;

} // namespace

void MainLoop::run() {
    // The game may keep the app open, when quitting would lose what it could not save.
    do {
        while (!running.quitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            typing.endOfEvents();
            running.setInBackground(hasLostFocus || isMinimized);
            // A quit among the events just handled takes effect before another frame runs.
            if (running.quitRequested()) break;
            running.inBackground() ? waitInBackground() : runDueFrames();
        }
        running.sendQuit();
    } while (!running.quitRequested());
}

void MainLoop::runDueFrames() {
    const Time::time_point now = Time::now();
    if (now + SLACK < nextFrameAt) return std::this_thread::sleep_until(nextFrameAt);

    // After a stall of one second at 60 frames a second, the next frame counts as due 50 ms ago,
    // and the earlier ones are dropped.
    nextFrameAt = std::max(nextFrameAt, now - (MOST_FRAMES_AT_ONCE - 1) * FRAME_TIME);
    do {
        running.runFrame();
        // Steps from the due time and not from now, so small delays do not add up.
        nextFrameAt += FRAME_TIME;
    } while (nextFrameAt <= now - SLACK && !running.quitRequested());
    followKeyboard();
    running.draw();
}

void MainLoop::waitInBackground() {
    // The flag is cleared even while minimized; the event that restores the window sets it again.
    if (std::exchange(needsRepaint, false) && !isMinimized) running.draw();
    for (const auto& work : running.backgroundWork) work();
    // With no event to fill in, SDL leaves what arrived in the queue for run to poll.
    SDL_WaitEventTimeout(nullptr, BACKGROUND_WAKE_MILLISECONDS);
    // Time spent in the background is not made up for with extra frames.
    nextFrameAt = Time::now();
}

void MainLoop::followKeyboard() {
    const Keyboard& keyboard = running.keyboard;
    if (!keyboard.visible()) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // A new entry starts the IME afresh, also when the last one ended in this frame.
    if (std::exchange(typingOpening, keyboard.openings()) != keyboard.openings()) SDL_StopTextInput();
    if (!SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        typingRect = {};
    }

    // The IME puts its candidates beside the text, wherever the window has it now.
    const Rect world = keyboard.typingBounds().value_or(keyboard.faceBounds().value_or(Rect()));
    // World y runs up and window y down, so the top left corner takes the rectangle's greatest y.
    const Vec2 topLeft = window.fromScreen(worldToScreen({world.x, world.y + world.height}));
    const Vec2 bottomRight = window.fromScreen(worldToScreen({world.x + world.width, world.y}));
    SDL_Rect field{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                   static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                   static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    if (SDL_RectEquals(&field, &typingRect)) return;
    typingRect = field;
    SDL_SetTextInputRect(&field);
}

void MainLoop::handle(const SDL_Event& event) {
    Input& input = running.input;
    switch (event.type) {
    case SDL_QUIT: return running.requestQuit();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    default:
        if (typing.handle(event)) return;
    }
    // Quit, window and typing events have been dealt with by now; pointer and touch input is
    // dropped in the background.
    if (running.inBackground()) return;

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 at = window.toScreen(Vec2(event.button.x, event.button.y));
        return event.button.state ? input.pressFinger(MOUSE_FINGER, at) : input.releaseFinger(MOUSE_FINGER, at);
    }
    case SDL_MOUSEMOTION: {
        const Vec2 at = window.toScreen(Vec2(event.motion.x, event.motion.y));
        input.movePointer(at);
        return input.moveFinger(MOUSE_FINGER, at);
    }
    case SDL_MOUSEWHEEL:
        input.movePointer(window.toScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)));
        return input.turnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    default: return;
    }
}

// Focus and minimizing are tracked apart, since either one puts the game in the background: a
// restored window stays there until it also has the focus.
void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    needsRepaint = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) hasLostFocus = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasLostFocus = false;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) isMinimized = true;
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) isMinimized = false;
}

void MainLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    // Touchpads report fingers too, but their positions are not places in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The added 1 keeps touches clear of the mouse: finger id 0 becomes 1, and the highest result
    // is 65536.
    const int finger = MOUSE_FINGER + 1 + static_cast<int>(event.fingerId & 0xFFFF);
    // SDL gives touches as fractions of the window, so 0.5 across a width of 1280 is 640.
    const Vec2 at = window.toScreen(Vec2(event.x, event.y) * window.size());
    if (event.type == SDL_FINGERDOWN) running.input.pressFinger(finger, at);
    if (event.type == SDL_FINGERMOTION) running.input.moveFinger(finger, at);
    if (event.type == SDL_FINGERUP) running.input.releaseFinger(finger, at);
}
