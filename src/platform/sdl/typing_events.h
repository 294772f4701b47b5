#pragma once

#include "platform/engine.h"
#include "platform/sdl/sdl.h"

#include <vector>

/// Hands the window's typing to the keyboard: what the IME commits and composes, and the keys that edit the text.
class TypingEvents {
public:
    /// Asks SDL for each composition whole, however long, in place of pieces that each hold a few characters.
    explicit TypingEvents(Engine& running);

    /// False for an event that has nothing to do with typing. Takes the text of an extended editing event.
    bool handle(const SDL_Event& event);
    /// After the last event of those taken together. Keys held back act now, unless the IME is still composing:
    /// then they were its own.
    void endOfEvents();

private:
    void compose(const char* text, int caret, int selected);
    void pressHeldKeys();
    void pressKey(const SDL_KeyboardEvent& event);

    Engine& running;
    /// Keys that came while a composition was still shown. The IME keeps the keys that it takes, so the composition
    /// is over and its end comes with the next events: the keys act after it, in the order they were typed.
    std::vector<SDL_KeyboardEvent> heldKeys;
};
