/*
 * Feeds marked-up texts to a message window and compares its three rows or the labels it draws.
 * say sets a text, step advances the typing by frames, and a tapped step shows everything up to
 * the next wait; draw then turns the state into labels sorted from the top down. No engine frame
 * runs in between, so a closed window is seen as dying rather than gone.
 */
#include "tamlib/library_test.h"
#include "tamlib/markup.h"

#include <set>

class MessageTest : public LibraryTest {
protected:
    MessageTest() {
        mes->init(g, 3, 40, 100, 520, 76);
        // Colour 2 is red, which the tests use to recognise marked pieces.
        mes->setColorData(2, 255, 0, 0);
    }

    void say(const std::string& text, const std::string& title = "") { mes->setMessage(title, text, window); }
    void step(int count = 1, bool tap = false) {
        for (int i = 0; i < count; ++i) mes->messageProc(1, tap);
    }
    std::string rows() const { return mes->dispString(0) + "|" + mes->dispString(1) + "|" + mes->dispString(2); }
    List<Ref<Label>> draw() {
        // Without the reset, labels from an earlier draw would still count as shown.
        g->ResetObject();
        mes->drawMessage();
        return shownLabels();
    }
    List<Ref<Label>> drawAll(const std::string& text) {
        say(text);
        // A tap on the very first step skips the typing.
        step(1, true);
        return draw();
    }

    Ref<TamLib_Message> mes = host->add<TamLib_Message>();
    NodeRef window = SceneNode::create("window");
};

TEST_F(MessageTest, TypesWaitsForATapFromTheFifthFrameAndCloses) {
    say("いぬ%wだ%F");
    step();
    EXPECT_EQ(rows(), "い||");
    // The first of these steps types the second character and the other reaches the wait. The next
    // four taps come too early, and the fifth is taken.
    step(2);
    step(4, true);
    EXPECT_TRUE(mes->isWaiting);
    step(1, true);
    // The tap only ends the wait; the next character follows one step later.
    EXPECT_TRUE(mes->doSoundNext);
    EXPECT_EQ(rows(), "いぬ||");
    step();
    EXPECT_EQ(rows(), "いぬだ||");
    step();
    EXPECT_FALSE(mes->isActive || mes->isDraw);
    EXPECT_TRUE(window->isDying());
}

TEST_F(MessageTest, ATapShowsTheMarkupUpToTheNextWait) {
    // Unknown commands vanish: in "a%zb%ixc%vxd%" the %z and %i go alone, %vx goes with its x and
    // the last % is dropped, leaving "abxcd". An unknown character after % or %v is removed whole,
    // even when it takes several bytes. A bracket is a reading only with a colon and a closing
    // end, and a fourth row pushes the first one out.
    const std::pair<std::string, std::string> cases[] = {
        {"a%rb%wc", "a|b|"},
        {"a%rb%rc%rd", "b|c|d"},
        {"a%rb%cc", "c||"},
        {"100%% %[x:y]", "100% [x:y]||"},
        {"a%zb%ixc%vxd%", "abxcd||"},
        {"%vs%is:2:a%ie%ve", "a||"},
        {"[犬:いぬ]と[:x]", "犬と||"},
        {"a[b", "a[b||"},
        {"[a] [b:c]%is:2:d", "[a] bd||"},
        {"%%[a:b]", "%a||"},
        {"a🐕b", "a🐕b||"},
        {"a%🐕b%v🐾c%vs🐕%ve", "abc🐕||"},
    };
    for (const auto& [text, shown] : cases) {
        drawAll(text);
        EXPECT_EQ(rows(), shown) << text;
    }
}

TEST_F(MessageTest, AnEscapedNameIsShownAsTypedInEveryMode) {
    for (const Language language : {Language::Japanese, Language::English}) {
        setCurrentLanguage(language);
        for (const std::string name : {"%F", "a%w%F", "%r%c", "[", "[a:b]", "%[", "%is:2", "%"}) {
            for (const char* title : {"", "info"}) {
                // The reading after the name shows that markup still works once the escaped part
                // is over.
                say(EscapeMarkup(name) + "%r[b:c]", title);
                step(1, true);
                EXPECT_EQ(rows(), name + "|b|");
                // An unescaped %F in a name would have closed the window.
                EXPECT_FALSE(mes->isActive || window->isDying());
            }
        }
    }
}

TEST_F(MessageTest, AnInfoTextShowsAtOnceAndKeepsItsWindow) {
    // With this title the waits are passed over and %F leaves the window open, all in a single
    // step without a tap.
    say("a%wb%w%F", "info");
    step();
    EXPECT_EQ(rows(), "ab||");
    EXPECT_TRUE(mes->isDraw && !mes->isActive && !window->isDying());
}

TEST_F(MessageTest, FinishingTheOldTextClosesItsOwnWindowButNeverTheNewOne) {
    say("old%w%F");
    // A new text finishes the old one, which closes the old text's window. Here both share one
    // window, so it has to survive.
    say("new%w%F");
    EXPECT_FALSE(window->isDying());

    const NodeRef other = SceneNode::create("other");
    mes->setMessage("", "next", other);
    EXPECT_TRUE(window->isDying());
    step();
    EXPECT_EQ(draw()[0]->node->parent(), other);
}

TEST_F(MessageTest, AKillAtAWaitLeavesNoWaitBehind) {
    drawAll("a%w");
    mes->killMessage();
    // A wait left over would swallow the tap of the next text, and its letters would not appear.
    EXPECT_FALSE(mes->isMessageWaiting());
    drawAll("bcd");
    EXPECT_EQ(rows(), "bcd||");
}

TEST_F(MessageTest, AFullRowBreaksAndItsColourGoesOn) {
    // Three characters fit in a row; the 2 leaves room for rounding.
    mes->setLineSizeMax(static_cast<int>(g->stringWidth("あいう", mes->fontSize)) + 2);
    const auto labels = drawAll("あ%is:2:いうえ%ie%is:100:お");
    // One label for each look in each row: the first character, two red ones, the red one carried
    // into the second row, and the last one, which code 100 makes bold.
    ASSERT_EQ(labels.count(), 4);
    EXPECT_EQ(labels[1]->text + labels[2]->text, "いうえ");
    EXPECT_EQ(labels[1]->color, Color(1, 0, 0));
    EXPECT_EQ(labels[2]->color, Color(1, 0, 0));
    EXPECT_TRUE(labels[3]->bold);
}

TEST_F(MessageTest, ACentredRowIsCentredAsAWhole) {
    const auto labels = drawAll("%hあ%is:2:いう%ie[犬:いぬ]");
    ASSERT_EQ(labels.count(), 4);
    // The reading stands above its row, so it sorts first.
    const Rect ruby = labels[0]->bounds(), first = labels[1]->bounds(), middle = labels[2]->bounds(),
               last = labels[3]->bounds();
    EXPECT_NEAR(first.max().x, middle.x, 1.5);
    EXPECT_NEAR(middle.max().x, last.x, 1.5);
    // 520 is the value given to init, and 540 moves it to the scene's middle origin.
    EXPECT_NEAR((first.x + last.max().x) / 2, 520 - 540, 2);
    EXPECT_NEAR(ruby.center().x, last.center().x, 3);
}

TEST_F(MessageTest, ARubyAppearsWithItsBaseAndScrollsAwayWithIt) {
    say("ああああああああああああああ[柴犬:しばいぬ]%ra%rb%rc");
    // Fourteen plain characters and the first half of the base are typed by now, so the reading
    // must not be complete. The sixteenth step finishes both.
    step(15);
    EXPECT_LT(utf16Length(draw()[0]->text), 3);
    step();
    EXPECT_EQ(draw()[0]->text, "しばいぬ");
    // Each step takes a row break with its letter. The fourth row pushes out the first, and its
    // reading must go too, which leaves three labels.
    step(3);
    EXPECT_EQ(draw().count(), 3);
}

TEST_F(MessageTest, AddedTextLeavesAnUntypedRubyItsReading) {
    say("[犬:いぬ]");
    mes->AddMessage("%r[猫:ねこ]");
    // Both readings are still untyped when the text is added, so adding must not disturb the
    // stored one.
    step(1, true);
    std::set<std::string> shown;
    for (const Ref<Label>& label : draw()) shown.insert(label->text);
    EXPECT_EQ(shown, (std::set<std::string>{"犬", "いぬ", "猫", "ねこ"}));
}

TEST_F(MessageTest, ClearingTheWindowTakesItsRubiesAlong) {
    EXPECT_EQ(drawAll("[犬:いぬ]%cねこ").count(), 1);
}

TEST_F(MessageTest, WhatExceedsTheLimitsIsShownPlain) {
    std::string text;
    for (int i = 0; i < 7; ++i) text += "%vs%is:2:a%ve";
    auto labels = drawAll(text + "%r%is:50:b");
    // Five pieces keep their look. The sixth and seventh fall back to plain and join into one
    // label "aa", and the unknown colour 50 gives a plain "b": 5 + 1 + 1 = 7.
    ASSERT_EQ(labels.count(), 7);
    EXPECT_EQ(labels[5]->text, "aa");
    EXPECT_EQ(labels[5]->color, Color(0, 0, 0));
    EXPECT_EQ(labels[6]->color, Color(0, 0, 0));

    text.clear();
    for (int i = 0; i < 33; ++i) text += "[i:j]";
    // 32 readings are kept; the 33 base letters form a single label.
    EXPECT_EQ(drawAll(text).count(), 32 + 1);
}

TEST(WordWrap, BreaksAtBlanksAndWaitsBeforeAFullWindowScrolls) {
    const auto wrap = [](const std::string& text) {
        // Rows are seven characters wide, measured without their flow markup, and the window holds
        // three of them.
        return WrapWords(text, 7, 3,
                         [](const std::string& row) { return static_cast<float>(StripFlowMarkup(row).size()); });
    };
    // "one two" is exactly seven wide and fits. A wait goes before the break that would scroll a
    // full window, and %c starts the count of rows again. A word wider than the row is not cut,
    // and %%r is an escaped percent sign, not a break.
    const std::pair<std::string, std::string> cases[] = {
        {"one two%w%F", "one two%w%F"},
        {"one two six ten", "one two%rsix ten"},
        {"a%rb%rc%rd%re", "a%rb%rc%w%rd%re"},
        {"a%rb%cc%rd%re", "a%rb%cc%rd%re"},
        {"first second third fourth", "first%rsecond%rthird%w%rfourth"},
        {"unbreakable word", "unbreakable word"},
        {"a%%rb%%rc%%rd", "a%%rb%%rc%%rd"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrap(text), wrapped);

    std::string many;
    for (int i = 0; i < 150; ++i) many += "word%r";
    // One wait for every three rows: 150 / 3 = 50.
    EXPECT_EQ(CountMarkup(wrap(many), "%w"), 50);
}

TEST_F(MessageTest, BackTalkPassesItsWaitsByItselfUntilItIsCleared) {
    mes->setBackTalk(10);
    say("a%wb%wc");
    // The first step types "a", the wait lasts through the eleventh and ends on the twelfth, and
    // "b" follows on the thirteenth.
    step(11);
    EXPECT_TRUE(mes->isWaiting);
    step();
    EXPECT_FALSE(mes->isWaiting);
    EXPECT_EQ(rows(), "a||");
    step();
    EXPECT_EQ(rows(), "ab||");

    mes->clearBackTalk();
    // With the automatic passing cleared, the second wait holds until a tap.
    step(30);
    EXPECT_EQ(rows(), "ab||");
    step(1, true);
    step();
    EXPECT_EQ(rows(), "abc||");
}

TEST_F(MessageTest, AShadowLiesBehindEachPieceInItsOwnColour) {
    mes->setColorData(5, 0, 0, 255);
    mes->setShadow(true, 5);
    List<Ref<Label>> shadows, texts;
    // Blue appears in no text here, so the colour alone tells a shadow from its piece.
    for (const Ref<Label>& label : drawAll("あ%is:2:い"))
        (label->color == Color(0, 0, 1) ? shadows : texts).push_back(label);
    ASSERT_EQ(shadows.count(), 2);
    ASSERT_EQ(texts.count(), 2);
    for (const Ref<Label>& text : texts) {
        // Pairs are found by their text, because the order on screen mixes shadows and pieces.
        const auto shadow =
            std::ranges::find_if(shadows, [&](const Ref<Label>& each) { return each->text == text->text; });
        ASSERT_NE(shadow, shadows.end());
        const Vec3 apart = (*shadow)->node->position() - text->node->position();
        // Three to the right and three down; a larger z lies further back.
        EXPECT_EQ(apart.xy(), Vec2(3, -3));
        EXPECT_GT(apart.z, 0) << "the shadow lies behind";
    }
    mes->setShadow(false);
    EXPECT_EQ(draw().count(), 2);
}

TEST_F(MessageTest, AWindowWrapsForItsOwnLanguage) {
    const std::string text = "one two three four five six seven eight nine";
    mes->setLineSizeMax(400);
    // The window's own setting decides: the global language stays Japanese throughout this test,
    // yet the rows break at blanks.
    mes->setLangage(1);
    drawAll(text);
    EXPECT_EQ(rows(), "one two three|four five six|seven eight nine");
    mes->setLangage(0);
    drawAll(text);
    EXPECT_NE(rows(), "one two three|four five six|seven eight nine");
}
