#pragma once

#include "platform/geometry.h"
#include "platform/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KeyboardOptions {
    std::string text;
    std::string placeholder;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    /// Characters that the limit does not count, such as those that a name drops when it is stored.
    bool (*isUncounted)(char32_t) = nullptr;
    /// Whether the entry keeps a text whole, for a rule of its own beyond the count, such as a name that must fit
    /// its plate. Like the limit, it refuses what is typed past it and strikes through what is composed past it.
    std::function<bool(std::string_view)> isKept;
    bool multiline = false;
    /// Words that may be typed whole past the limit, such as the testers' words on a name.
    std::vector<std::string> longWords;
    /// Letters are taken as capitals, for codes whose alphabet has only those.
    bool capitals = false;
    /// What the sheet's Cancel answers with, when the entry opens empty over a text that should stay.
    std::optional<std::string> cancelText;
};

/// The on-screen keyboard. On a desktop it is a text field over the game, with IME input.
class Keyboard {
public:
    enum class Status { Closed, Visible, Done, Canceled };

    void open(KeyboardOptions options);
    /// Brings back a keyboard that went away without an answer, with what had been typed and the same limits.
    void reopen();
    /// Takes it away without an answer.
    void close() { finish(Status::Closed); }
    /// The sheet's own Cancel button: done, with the text that the entry started from, so that nothing changes.
    void cancel();
    Status status() const { return currentStatus; }
    bool visible() const { return currentStatus == Status::Visible; }
    /// What has been typed so far; it stays after the keyboard has gone.
    const std::string& text() const { return entry.text; }
    /// Where its face lies in the world while it is open, hiding whatever is behind it.
    std::optional<Rect> faceBounds() const;
    /// Where the text is being typed, in the world: the field, or the caret's line of a text area. The IME shows
    /// its candidates beside it.
    std::optional<Rect> typingBounds() const;

    // From the window, or from a test.
    void type(std::string_view text);
    void eraseLast();
    /// What the IME is still working on, with its caret and the part it is converting (`selected` characters
    /// from the caret), counted in characters; a caret below 0 stands at the end.
    void compose(std::string text, int caret, int selected = 0);
    /// Done takes what is being composed as typed; the others drop it.
    void finish(Status status);

    const KeyboardOptions& options() const { return entry; }
    const std::string& composition() const { return composing; }
    int compositionCaret() const { return caret; }
    int compositionSelected() const { return selected; }
    /// How many characters of the composition the limit leaves, were it typed now.
    int compositionKept() const;
    /// Counts the keyboard's openings, so that the window can tell a new entry from the one before.
    int openings() const { return openCount; }

private:
    /// The text with `typed` added, as the limit and the filter keep it.
    std::string withTyped(std::string_view typed) const;

    KeyboardOptions entry;
    /// What Cancel answers with: the text the entry was opened with, unless told otherwise; a reopening keeps it.
    std::string startText;
    std::string composing;
    int caret = 0, selected = 0;
    int openCount = 0;
    Status currentStatus = Status::Closed;
    NodeRef field;
};
