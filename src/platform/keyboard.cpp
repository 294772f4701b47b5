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

/// Marks on the text: a bar is a rectangle in the entry's own space.
void AddBar(MeshRenderer& mesh, float left, float right, float bottom, float top) {
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{left, bottom}, {right, bottom}, {right, top}, {left, top}});
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// Calls `run` with the start, the width and the size of each line's share of the characters from `first` to `end`.
template <class Run> void ForEachLineRun(const std::vector<LetterPlace>& places, int first, int end, Run run) {
    for (int at = first; at < end;) {
        const LetterPlace& start = places[at];
        float width = 0, size = 0;
        for (; at < end && places[at].origin.y == start.origin.y; ++at) {
            width += places[at].advance;
            size = std::max(size, places[at].size);
        }
        run(start.origin, width, size);
    }
}

// In font sizes, from the baseline.
constexpr float UNDERLINE_DROP = 0.14f, THIN_LINE = 0.05f, THICK_LINE = 0.11f;
constexpr float STRIKE_RISE = 0.3f, CARET_BELOW = 0.22f, CARET_ABOVE = 0.82f, CARET_WIDTH = 0.06f;

/// The keyboard's face: what has been typed, with the IME's composition underlined and its caret, and two buttons.
class TextField final : public SystemOverlay {
public:
    Ref<Label> entry, placeholder;
    Ref<MeshRenderer> marks;
    NodeRef done, cancel;

    void onTap(SceneNode& target) override {
        if (done == &target) engine().keyboard.finish(Keyboard::Status::Done);
        if (cancel == &target) engine().keyboard.cancel();
    }
    /// Like a phone's back key, this only hides the keyboard; the entry waits for it to come back.
    void onBack() override { engine().keyboard.finish(Keyboard::Status::Canceled); }

    void lateTick() override {
        const Keyboard& keyboard = engine().keyboard;
        entry->text = keyboard.text() + keyboard.composition();
        placeholder->text = entry->text.empty() ? keyboard.options().placeholder : "";
        drawMarks(keyboard);
    }

    std::optional<Rect> typingBounds() const {
        if (!entry) return std::nullopt;
        if (!entry->wrap) {
            // The whole field.
            const int column = static_cast<int>(entry->anchor) % 3, row = static_cast<int>(entry->anchor) / 3;
            const Vec2 box = entry->box;
            return entry->node->worldTransform().bounds({-box.x * column / 2, box.y * row / 2 - box.y, box.x, box.y});
        }
        const LetterPlace& at = caretPlace(engine().keyboard);
        return entry->node->worldTransform().bounds(
            {at.origin.x, at.origin.y - CARET_BELOW * at.size, at.size, (CARET_BELOW + CARET_ABOVE) * at.size});
    }

private:
    /// Where the caret stands: at the IME's own, or after the text.
    const LetterPlace& caretPlace(const Keyboard& keyboard) const {
        const std::vector<LetterPlace>& places = entry->layout().places;
        const std::size_t at = toUtf32(keyboard.text()).size() + keyboard.compositionCaret();
        return places[std::min(at, places.size() - 1)];
    }

    void drawMarks(const Keyboard& keyboard) {
        if (!marks) return;
        MeshRenderer& mesh = *marks;
        mesh.vertices.clear();
        mesh.triangles.clear();
        mesh.color = entry->color;
        const std::vector<LetterPlace>& places = entry->layout().places;
        const int typed = static_cast<int>(toUtf32(keyboard.text()).size());
        const int composed = std::min(static_cast<int>(toUtf32(keyboard.composition()).size()),
                                      static_cast<int>(places.size()) - 1 - typed);
        const int kept = std::min(keyboard.compositionKept(), composed);
        const int converting = typed + std::min(keyboard.compositionCaret(), composed);
        const int convertingEnd = std::min(converting + keyboard.compositionSelected(), typed + kept);

        // What the IME composes is underlined, the part that it converts thickly, and what the limit would leave
        // out is struck through.
        const auto underline = [&](float thickness) {
            return [&mesh, thickness](Vec2 origin, float width, float size) {
                const float top = origin.y - UNDERLINE_DROP * size;
                AddBar(mesh, origin.x, origin.x + width, top - thickness * size, top);
            };
        };
        ForEachLineRun(places, typed, typed + kept, underline(THIN_LINE));
        ForEachLineRun(places, converting, convertingEnd, underline(THICK_LINE));
        ForEachLineRun(places, typed + kept, typed + composed, [&mesh](Vec2 origin, float width, float size) {
            const float middle = origin.y + STRIKE_RISE * size;
            AddBar(mesh, origin.x, origin.x + width, middle - THIN_LINE * size, middle + THIN_LINE * size);
        });

        const bool isCaretOn = engine().frameCount() / CARET_BLINK_FRAMES % 2 == 0;
        if (!isCaretOn || (entry->text.empty() && !keyboard.options().placeholder.empty())) return;
        const LetterPlace& at = caretPlace(keyboard);
        const float halfWidth = std::max(CARET_WIDTH * at.size / 2, 1.5f);
        AddBar(mesh, at.origin.x - halfWidth, at.origin.x + halfWidth, at.origin.y - CARET_BELOW * at.size,
               at.origin.y + CARET_ABOVE * at.size);
    }
};

SCRIPT_TYPE(TextField, NodeScript) {
    STORED(entry, placeholder, marks, done, cancel);
}

} // namespace

void Keyboard::open(KeyboardOptions options) {
    close();
    entry = std::move(options);
    startText = entry.cancelText.value_or(entry.text);
    currentStatus = Status::Visible;
    ++openCount;
    field = SystemOverlay::open(entry.multiline ? "Prefabs/Platform/TextArea" : "Prefabs/Platform/TextField");
}

std::optional<Rect> Keyboard::faceBounds() const {
    if (!visible() || !field) return std::nullopt;
    const NodeRef panel = field->findDescendant("panel");
    if (!panel) return std::nullopt;
    return panel->get<SpriteRenderer>()->bounds();
}

std::optional<Rect> Keyboard::typingBounds() const {
    if (!visible() || !field) return std::nullopt;
    const Ref<TextField> face = field->get<TextField>();
    return face ? face->typingBounds() : std::nullopt;
}

void Keyboard::reopen() {
    std::string keep = std::move(startText);
    open(entry);
    startText = std::move(keep);
}

void Keyboard::cancel() {
    if (!visible()) return;
    composing.clear();
    entry.text = startText;
    finish(Status::Done);
}

std::string Keyboard::withTyped(std::string_view text) const {
    std::u32string typed = toUtf32(text);
    std::erase_if(typed,
                  [this](char32_t character) { return character < ' ' && !(character == '\n' && entry.multiline); });
    if (entry.capitals) std::ranges::for_each(typed, [](char32_t& character) { character = Capital(character); });
    const std::string whole = entry.text + toUtf8(typed);
    const bool isLongWord = std::ranges::any_of(entry.longWords, [&](const std::string& word) {
        return word.starts_with(whole) && utf16Length(word) <= LONGEST_TEXT;
    });
    if (isLongWord) return whole;
    std::string fitted =
        Fitted(toUtf32(whole), entry.characterLimit > 0 ? entry.characterLimit : LONGEST_TEXT, entry.isUncounted);
    // From the longest down, as the entry would cut it.
    while (entry.isKept && !fitted.empty() && !entry.isKept(fitted))
        fitted.resize(utf8Prefix(fitted, static_cast<int>(fitted.size()) - 1).size());
    return fitted;
}

void Keyboard::type(std::string_view text) {
    if (!visible()) return;
    compose("", 0);
    entry.text = withTyped(text);
}

void Keyboard::compose(std::string text, int newCaret, int newSelected) {
    composing = std::move(text);
    const int length = static_cast<int>(toUtf32(composing).size());
    caret = newCaret < 0 ? length : std::min(newCaret, length);
    selected = std::clamp(newSelected, 0, length - caret);
}

int Keyboard::compositionKept() const {
    if (composing.empty()) return 0; // asked every frame the field is drawn
    const auto length = [](std::string_view text) { return static_cast<int>(toUtf32(text).size()); };
    return std::max(length(withTyped(composing)) - length(entry.text), 0);
}

void Keyboard::eraseLast() {
    if (visible()) entry.text.resize(utf8Prefix(entry.text, static_cast<int>(entry.text.size()) - 1).size());
}

void Keyboard::finish(Status status) {
    if (!visible() && status != Status::Closed) return;
    if (status == Status::Done && !composing.empty()) entry.text = withTyped(composing);
    currentStatus = status;
    compose("", 0);
    Destroy(field);
}
