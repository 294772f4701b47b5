/*
 * Translates SDL's text and key events into calls on the engine's keyboard. Each event goes
 * through handle, and endOfEvents must follow the last of a batch. Keys that arrive while a
 * composition is shown wait in heldKeys, until compose sees the composition end or the batch runs
 * out.
 */
#include "platform/sdl/typing_events.h"

TypingEvents::TypingEvents(Engine& running) : running(running) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

bool TypingEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_TEXTINPUT: running.keyboard.type(event.text.text); return true;
    case SDL_TEXTEDITING: compose(event.edit.text, event.edit.start, event.edit.length); return true;
    case SDL_TEXTEDITING_EXT: {
        // SDL leaves freeing this text to whoever takes the event, so handling the same event
        // twice would free it twice.
        const Owned<char, SDL_free> text(event.editExt.text);
        compose(text.get(), event.editExt.start, event.editExt.length);
        return true;
    }
    case SDL_KEYDOWN:
        // Once one key is held, later ones queue behind it, so that they can't overtake it.
        if (heldKeys.empty() && running.keyboard.composition().empty()) return pressKey(event.key), true;
        heldKeys.push_back(event.key);
        return true;
    default: return false;
    }
}

void TypingEvents::endOfEvents() {
    if (running.keyboard.composition().empty()) pressHeldKeys();
    heldKeys.clear();
}

void TypingEvents::pressHeldKeys() {
    for (const SDL_KeyboardEvent& key : std::exchange(heldKeys, {})) pressKey(key);
}

void TypingEvents::compose(const char* text, int caret, int selected) {
    running.keyboard.compose(text, caret, selected);
    // A long commit comes in several pieces, and the composition's end after the last.
    if (running.keyboard.composition().empty()) pressHeldKeys();
}

void TypingEvents::pressKey(const SDL_KeyboardEvent& event) {
    Keyboard& keyboard = running.keyboard;
    const SDL_Keycode key = event.keysym.sym;
    const bool withControl = event.keysym.mod & KMOD_CTRL;
    // A held key counts once here, while a held Backspace goes on erasing.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) running.input.pressBackKey();
    if (!keyboard.visible()) return;

    if (key == SDLK_BACKSPACE) keyboard.eraseLast();
    if (key == SDLK_v && withControl) keyboard.type(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
    // Control+Enter finishes even a multiline text.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        keyboard.options().multiline && !withControl ? keyboard.type("\n") : keyboard.finish(Keyboard::Status::Done);
}
