#pragma once

#include "platform/engine.h"
#include "platform/sdl/typing_events.h"
#include "platform/sdl/window.h"

#include <chrono>

/// Feeds the window's events to the engine and runs sixty frames a second, whatever the refresh rate.
class MainLoop {
public:
    MainLoop(Engine& running, Window& window) : running(running), window(window), typing(running) {}
    void run();

private:
    using Time = std::chrono::steady_clock;

    void runDueFrames();
    void waitInBackground();
    void followKeyboard();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);

    Engine& running;
    Window& window;
    TypingEvents typing;
    /// What the IME was last told: the keyboard's opening, and where its text is typed.
    int typingOpening = 0;
    SDL_Rect typingRect{};
    Time::time_point nextFrameAt = Time::now();
    /// A window that has never had the focus counts as having it.
    bool hasLostFocus = false, isMinimized = false, needsRepaint = false;
};
