#include "platform/keyboard.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/label.h"
#include "platform/renderers.h"
#include "platform/script_type.h"
#include "platform/system_overlay.h"

namespace {

/// Also with no limit of its own, a field does not take a whole pasted book.
constexpr int LONGEST_TEXT = 2000;
constexpr int CARET_BLINK_FRAMES = 32;

/// A Japanese keyboard may give full-width letters and digits; a code has only the plain ones.
char32_t Capital(char32_t character) {
    if (character >= U'\uFF01' && character <= U'\uFF5E') character -= 0xFF01 - '!';
    return character >= 'a' && character <= 'z' ? character - ('a' - 'A') : character;
}

/// The longest start of `text` whose counted characters take `limit` UTF-16 units at most; the whole of it is also
/// kept within LONGEST_TEXT.
std::string Fitted(std::u32string_view text, int limit, bool (*isUncounted)(char32_t)) {
    int counted = 0, whole = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        const int units = text[end] > 0xFFFF ? 2 : 1;
        const bool isCounted = !isUncounted || !isUncounted(text[end]);
        if (whole + units > LONGEST_TEXT || (isCounted && counted + units > limit)) break;
        whole += units;
        if (isCounted) counted += units;
    }
    return toUtf8(text.substr(0, end));
}

/// The keyboard's face: what has been typed, and two buttons.
class TextField final : public SystemOverlay {
public:
    Ref<Label> entry, placeholder;
    NodeRef done, cancel;

    void onTap(SceneNode& target) override {
        if (done == &target) engine().keyboard.finish(Keyboard::Status::Done);
        if (cancel == &target) engine().keyboard.cancel();
    }
    /// Like a phone's back key, this only hides the keyboard; the entry waits for it to come back.
    void onBack() override { engine().keyboard.finish(Keyboard::Status::Canceled); }

    void lateTick() override {
        const Keyboard& keyboard = engine().keyboard;
        const std::string shown = keyboard.text() + keyboard.composition();
        const bool isCaretOn = engine().frameCount() / CARET_BLINK_FRAMES % 2 == 0;
        entry->text = shown.empty() && !keyboard.options().placeholder.empty() ? "" : shown + (isCaretOn ? "|" : " ");
        placeholder->text = shown.empty() ? keyboard.options().placeholder : "";
    }
};

SCRIPT_TYPE(TextField, NodeScript) {
    STORED(entry, placeholder, done, cancel);
}

} // namespace

void Keyboard::open(KeyboardOptions options) {
    close();
    entry = std::move(options);
    startText = entry.cancelText.value_or(entry.text);
    currentStatus = Status::Visible;
    field = SystemOverlay::open(entry.multiline ? "Prefabs/Platform/TextArea" : "Prefabs/Platform/TextField");
}

std::optional<Rect> Keyboard::faceBounds() const {
    if (!visible() || !field) return std::nullopt;
    const NodeRef panel = field->findDescendant("panel");
    if (!panel) return std::nullopt;
    return panel->get<SpriteRenderer>()->bounds();
}

void Keyboard::reopen() {
    std::string keep = std::move(startText);
    open(entry);
    startText = std::move(keep);
}

void Keyboard::cancel() {
    if (!visible()) return;
    entry.text = startText;
    finish(Status::Done);
}

void Keyboard::type(std::string_view text) {
    if (!visible()) return;
    composing.clear();
    std::u32string typed = toUtf32(text);
    std::erase_if(typed,
                  [this](char32_t character) { return character < ' ' && !(character == '\n' && entry.multiline); });
    if (entry.capitals) std::ranges::for_each(typed, [](char32_t& character) { character = Capital(character); });
    const std::string whole = entry.text + toUtf8(typed);
    const bool isLongWord = std::ranges::any_of(entry.longWords, [&](const std::string& word) {
        return word.starts_with(whole) && utf16Length(word) <= LONGEST_TEXT;
    });
    entry.text = isLongWord ? whole
                            : Fitted(toUtf32(whole), entry.characterLimit > 0 ? entry.characterLimit : LONGEST_TEXT,
                                     entry.isUncounted);
}

void Keyboard::eraseLast() {
    if (visible()) entry.text.resize(utf8Prefix(entry.text, static_cast<int>(entry.text.size()) - 1).size());
}

void Keyboard::finish(Status status) {
    if (!visible() && status != Status::Closed) return;
    currentStatus = status;
    composing.clear();
    Destroy(field);
}
