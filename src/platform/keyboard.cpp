#include "platform/keyboard.h"

#include "platform/engine.h"
#include "platform/label.h"
#include "platform/script_type.h"
#include "platform/system_overlay.h"

namespace {

/// Also with no limit of its own, a field does not take a whole pasted book.
constexpr int LONGEST_TEXT = 2000;
constexpr int CARET_BLINK_FRAMES = 32;

/// The keyboard's face: what has been typed, and two buttons.
class TextField final : public SystemOverlay {
public:
    Ref<Label> entry, placeholder;
    NodeRef done, cancel;

    void onTap(SceneNode& target) override {
        if (done == &target) engine().keyboard.finish(Keyboard::Status::Done);
        if (cancel == &target) onBack();
    }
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
    currentStatus = Status::Visible;
    field = SystemOverlay::open(entry.multiline ? "Prefabs/Platform/TextArea" : "Prefabs/Platform/TextField");
}

void Keyboard::type(std::string_view text) {
    if (!visible()) return;
    composing.clear();
    std::u32string typed = toUtf32(text);
    std::erase_if(typed,
                  [this](char32_t character) { return character < ' ' && !(character == '\n' && entry.multiline); });
    entry.text =
        utf16Prefix(entry.text + toUtf8(typed), entry.characterLimit > 0 ? entry.characterLimit : LONGEST_TEXT);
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
