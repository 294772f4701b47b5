#include "platform/label.h"
#include "platform/sdl/typing_events.h"
#include "platform/system_overlay.h"
#include "support/test_engine.h"

#include <cstring>

namespace {

/// The events as SDL gives them, with its extended editing events, from an IME that composes and commits.
SDL_Event Editing(const char* text, int caret, int selected = -1) {
    SDL_Event event{};
    if (std::strlen(text) < SDL_TEXTEDITINGEVENT_TEXT_SIZE) {
        event.edit = {.type = SDL_TEXTEDITING, .start = caret, .length = selected};
        SDL_utf8strlcpy(event.edit.text, text, sizeof(event.edit.text));
    } else {
        event.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text), .start = caret, .length = selected};
    }
    return event;
}

SDL_Event Committed(const char* text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    SDL_utf8strlcpy(event.text.text, text, sizeof(event.text.text));
    return event;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}};
    return event;
}

class TypingTest : public EngineTest {
protected:
    /// One batch of events, as the window takes them between two frames.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) EXPECT_TRUE(typing.handle(event));
        typing.endOfEvents();
        runFrames();
    }
    NodeRef face(const char* part) const { return SystemOverlay::top()->node->findDescendant(part); }
    std::string shown() const { return face("entry")->get<Label>()->text; }

    Keyboard& keyboard = running.keyboard;
    TypingEvents typing{running};
};

TEST_F(TypingTest, ALongCompositionIsShownWhole) {
    keyboard.open({.characterLimit = 400, .multiline = true});
    feed({Editing("もっといぬをふやしてh", 11), Editing("もっといぬをふやしてほしいです", 15)});
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT), "1") << "else SDL cuts it into pieces";
    EXPECT_EQ(keyboard.composition(), "もっといぬをふやしてほしいです");
    EXPECT_EQ(shown(), "もっといぬをふやしてほしいです");

    // Committed in pieces, as SDL gives a long one; the composition's end comes last.
    feed({Committed("もっと犬を増やして"), Committed("ほしいです"), Editing("", 0)});
    EXPECT_EQ(keyboard.text(), "もっと犬を増やしてほしいです");
    EXPECT_EQ(keyboard.composition(), "");
}

TEST_F(TypingTest, DoneTakesTheCompositionAsTypedAndCancelDropsIt) {
    const struct {
        KeyboardOptions options;
        const char* composing;
        bool isCancel;
        const char* stored;
    } cases[] = {
        {{.text = "やまだ", .characterLimit = 5}, "こ", false, "やまだこ"},
        {{.text = "わん", .characterLimit = 400, .multiline = true}, "おわり", false, "わんおわり"},
        {{.text = "やまだ", .characterLimit = 5}, "たろう", false, "やまだたろ"},
        {{.text = "やまだ", .characterLimit = 5}, "こ", true, "やまだ"},
    };
    for (const auto& [options, composing, isCancel, stored] : cases) {
        SCOPED_TRACE(composing);
        keyboard.open(options);
        feed({Editing(composing, -1)});
        isCancel ? keyboard.cancel() : keyboard.finish(Keyboard::Status::Done);
        EXPECT_EQ(keyboard.status(), Keyboard::Status::Done);
        EXPECT_EQ(keyboard.text(), stored);
    }
}

TEST_F(TypingTest, KeysThatComeWithTheCommitActAfterIt) {
    const struct {
        const char* name;
        std::initializer_list<SDL_Event> events;
        const char* text;
        Keyboard::Status status;
    } cases[] = {
        // Two Enters in one frame: the IME's commit comes after the key that it did not take.
        {"enter", {Key(SDLK_RETURN), Committed("白"), Editing("", 0)}, "いぬ白", Keyboard::Status::Done},
        {"backspace", {Key(SDLK_BACKSPACE), Committed("白"), Editing("", 0)}, "いぬ", Keyboard::Status::Visible},
        {"no end", {Key(SDLK_BACKSPACE), Committed("白")}, "いぬ", Keyboard::Status::Visible},
        // A key while the composition goes on was the IME's own.
        {"still composing", {Key(SDLK_BACKSPACE), Editing("白い", 0, 2)}, "いぬ", Keyboard::Status::Visible},
    };
    for (const auto& [name, events, text, status] : cases) {
        SCOPED_TRACE(name);
        keyboard.open({.text = "いぬ", .characterLimit = 10});
        feed({Editing("しろ", 2), Editing("白", 0, 1)});
        feed(events);
        EXPECT_EQ(keyboard.text(), text);
        EXPECT_EQ(keyboard.status(), status);
    }
}

/// The bars of the face's marks, each as its rectangle in the entry's space.
std::vector<Rect> Bars(const MeshRenderer& marks) {
    std::vector<Rect> bars;
    for (std::size_t at = 0; at + 3 < marks.vertices.size(); at += 4) {
        const Vec2 low = marks.vertices[at], high = marks.vertices[at + 2];
        bars.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    return bars;
}

TEST_F(TypingTest, TheFaceMarksTheCompositionAndPutsTheCaretAtTheImes) {
    keyboard.open({.text = "いぬ", .characterLimit = 5});
    feed({Editing("やまだたろう", 2, 1)});
    ASSERT_EQ(shown(), "いぬやまだたろう");
    const std::vector<LetterPlace>& places = face("entry")->get<Label>()->layout().places;
    const std::vector<Rect> bars = Bars(*face("marks")->get<MeshRenderer>());
    ASSERT_EQ(bars.size(), 4u);
    const auto spans = [&](const Rect& bar, int first, int end) {
        EXPECT_FLOAT_EQ(bar.x, places[first].origin.x);
        EXPECT_FLOAT_EQ(bar.x + bar.width, places[end].origin.x);
    };
    // Under what the limit keeps; thickly under the part being converted; through what it leaves out.
    spans(bars[0], 2, 5);
    spans(bars[1], 4, 5);
    EXPECT_GT(bars[1].height, bars[0].height);
    spans(bars[2], 5, 8);
    EXPECT_GT(bars[2].y, places[5].origin.y);
    // The caret stands at the IME's, not at the end.
    EXPECT_NEAR(bars[3].center().x, places[4].origin.x, 0.01f);
    EXPECT_GT(bars[3].height, 30);

    // Where the candidates go: the whole field on a line, the caret's line in a text area.
    const Rect field = *keyboard.typingBounds();
    EXPECT_TRUE(field.contains(face("entry")->worldTransform().point(places[0].origin)));
    EXPECT_GT(field.width, 700);
    EXPECT_TRUE(keyboard.faceBounds()->contains(field.center()));
    keyboard.open({.text = "わん", .multiline = true});
    runFrames();
    const Rect firstLine = *keyboard.typingBounds();
    feed({Committed("\n\n")});
    const Rect thirdLine = *keyboard.typingBounds();
    EXPECT_LT(thirdLine.y, firstLine.y - 80);
    EXPECT_LT(thirdLine.x, firstLine.x);
    EXPECT_LT(thirdLine.width, 100);
}

TEST_F(TypingTest, WhatTheEntryWouldNotKeepIsRefusedWhenTypedAndStruckThroughWhenComposed) {
    // A rule of the entry's own beyond the count: a W takes the room of two letters, and six fit.
    const auto isKept = [](std::string_view text) {
        return std::ranges::count(text, 'W') + static_cast<long>(toUtf32(text).size()) <= 6;
    };
    const struct {
        const char* typed;
        const char* composing;
        const char* text;
        const char* stored;
    } cases[] = {
        {"WWWWab", "", "WWW", "WWW"},
        {"WW", "abc", "WW", "WWab"},
        {"abcd", "ef", "abcd", "abcdef"},
        {"WWW", "a", "WWW", "WWW"},
    };
    for (const auto& [typed, composing, text, stored] : cases) {
        SCOPED_TRACE(typed + std::string(composing));
        keyboard.open({.characterLimit = 10, .isKept = isKept});
        feed({Committed(typed), Editing(composing, -1)});
        EXPECT_EQ(keyboard.text(), text);
        ASSERT_EQ(shown(), text + std::string(composing));

        // Struck through from where the rule stops keeping, as the limit's own cut is.
        const int kept = static_cast<int>(toUtf32(stored).size());
        const int end = static_cast<int>(toUtf32(shown()).size());
        const std::vector<LetterPlace>& places = face("entry")->get<Label>()->layout().places;
        const std::vector<Rect> bars = Bars(*face("marks")->get<MeshRenderer>());
        const auto isStrike = [&](const Rect& bar) {
            return bar.y > places[0].origin.y && bar.x == places[kept].origin.x &&
                   bar.x + bar.width == places[end].origin.x;
        };
        EXPECT_EQ(std::ranges::any_of(bars, isStrike), kept < end);

        keyboard.finish(Keyboard::Status::Done);
        EXPECT_EQ(keyboard.text(), stored);
    }
}

} // namespace
