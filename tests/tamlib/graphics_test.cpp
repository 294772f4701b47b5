/*
 * Checks that drawing the same thing in each frame reuses pooled labels instead of making new
 * ones. A draw call looks for an entry with the same look and takes an empty one if there is none;
 * ResetObject opens the next round, and what is not drawn again is hidden first and destroyed
 * later.
 */
#include "tamlib/library_test.h"

class GraphicsTest : public LibraryTest {
protected:
    void nextFrame() {
        runFrames();
        g->ResetObject();
    }
};

TEST_F(GraphicsTest, AnUnchangedFrameMakesNoNodeAndWhatIsNotDrawnGoes) {
    const auto drawFrame = [&] {
        nextFrame();
        g->drawString("いぬ", 40, 100, TextAnchor::TopLeft, host);
        g->fillAll();
    };
    drawFrame();
    const long long created = running.scene.nodesCreated();
    for (int frame = 0; frame < 5; ++frame) drawFrame();
    EXPECT_EQ(running.scene.nodesCreated(), created);
    ASSERT_EQ(shownLabels().count(), 1);
    const Ref<Label> label = shownLabels()[0];
    // Drawing counts from the top left, the scene from the middle: 40 - 540 = -500 and 960 - 100 =
    // 860.
    EXPECT_EQ(label->node->position(), Vec3(-500, 860));

    nextFrame();
    EXPECT_TRUE(shownLabels().empty());
    nextFrame();
    nextFrame();
    // A Ref does not keep its object alive, so it turns false once the label is destroyed.
    EXPECT_FALSE(label);
}

TEST_F(GraphicsTest, TextThatWentWithItsWindowIsMadeAgain) {
    const NodeRef window = SceneNode::create("window");
    g->drawString("a", 0, 0, TextAnchor::TopLeft, window);
    // The label is a child of the window and dies with it, so its pool entry must not be matched
    // again.
    Destroy(window);
    nextFrame();
    g->drawString("a", 0, 0, TextAnchor::TopLeft);
    EXPECT_EQ(shownLabels().count(), 1);
}

TEST_F(GraphicsTest, AFullPoolDrawsNothingNew) {
    // A different x makes each look distinct, so each call uses up an entry.
    for (int i = 0; i < TamLib_Graphics::graObjMax; ++i) ASSERT_GT(g->drawString("a", i, 0, TextAnchor::TopLeft), 0);
    EXPECT_EQ(g->drawString("b", 0, 0, TextAnchor::TopLeft), 0);
    // This look is already in the pool and needs no new entry.
    EXPECT_GT(g->drawString("a", 0, 0, TextAnchor::TopLeft), 0);
}

TEST_F(GraphicsTest, ANewLookTakesTheFirstEmptyEntryOfThePool) {
    // A search that fails leaves the first empty entry in nextGraObjNum, or -1 if the pool is
    // full.
    const auto firstEmpty = [&] {
        EXPECT_EQ(g->SearchGraObj("nothing drawn looks like this"), -1);
        return g->nextGraObjNum;
    };
    EXPECT_EQ(firstEmpty(), 0);
    for (const char* text : {"a", "b", "c"}) g->drawString(text, 0, 0, TextAnchor::TopLeft);
    EXPECT_EQ(firstEmpty(), 3);

    // What is not drawn again goes two frames later, and frees its entry.
    for (int frame = 0; frame < 2; ++frame) {
        nextFrame();
        for (const char* text : {"a", "c"}) g->drawString(text, 0, 0, TextAnchor::TopLeft);
    }
    EXPECT_EQ(firstEmpty(), 1);
    // The search starts at the given entry: 2 still holds "c", so 3 is the next free one.
    EXPECT_EQ(g->SearchNextGraObj(2), 3);
    g->drawString("d", 0, 0, TextAnchor::TopLeft);
    EXPECT_EQ(firstEmpty(), 3);

    for (int i = 3; i < TamLib_Graphics::graObjMax; ++i) g->drawString("e", i, 0, TextAnchor::TopLeft);
    EXPECT_EQ(firstEmpty(), -1);
    EXPECT_EQ(g->SearchNextGraObj(0), -1);
}
