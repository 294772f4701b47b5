/*
 * Draws small scenes in a test engine and checks the pixels read back, when pictures count as
 * loaded, and how text and images come out. The fixture's colorAt boils a spot of the world down
 * to one letter, so a test names what is on top with a character. The loading tests call prepare
 * repeatedly, since one call may finish only part of the work and its result says whether all is
 * ready.
 */
#include "support/test_engine.h"

#include <thread>

namespace {

class DrawingTest : public EngineTest {
protected:
    static Ref<SpriteRenderer> square(Color color, Vec3 at, NodeRef parent = nullptr) {
        Image white(4, 4);
        std::ranges::fill(white.pixels, 255);
        const Ref<SpriteRenderer> sprite = SceneNode::create("square", parent)->add<SpriteRenderer>();
        sprite->sprite = makeSprite(white);
        sprite->size = {100, 100};
        sprite->color = color;
        sprite->node->localPosition = at;
        return sprite;
    }

    /// The strongest channel at a point of the world.
    char colorAt(Vec2 point) {
        const Image pixel = running.capture(Rect::around(point, {2, 2}), 1, 1);
        // Stopping after three bytes leaves out alpha, which would beat the channels of an opaque
        // black pixel. A pixel of 0, 255, 0 gives index 1, so 'g'; with no channel at 200 or more
        // the answer is '-'.
        const auto strongest = std::max_element(pixel.pixels.begin(), pixel.pixels.begin() + 3);
        return *strongest < 200 ? '-' : "rgb"[strongest - pixel.pixels.begin()];
    }
};

TEST_F(DrawingTest, LayerBeatsOrderBeatsDepthBeatsTreeOrder) {
    // With all else equal the later square, green, is on top. A smaller z then brings red forward,
    // and a higher order brings green back. Last, green moves to a layer below red's and loses,
    // though its order is still the higher.
    const Ref<SpriteRenderer> red = square({1, 0, 0}, {0, 0, 0}), green = square({0, 1, 0}, {0, 0, 0});
    EXPECT_EQ(colorAt({}), 'g');
    red->node->localPosition.z = -200;
    EXPECT_EQ(colorAt({}), 'r');
    green->order = 1;
    EXPECT_EQ(colorAt({}), 'g');
    green->node->add<SortingScope>()->layer = SortingLayer::MainScreen;
    EXPECT_EQ(colorAt({}), 'r');
}

TEST_F(DrawingTest, AMaskCutsOnlyMarkedRenderersInItsScope) {
    const NodeRef list = SceneNode::create("list");
    // The mask covers x = 0 but not x = 40, while the row covers both, so Inside leaves the row
    // only at the first point and Outside only at the second.
    SceneNode::create("mask", list)->add<SpriteMask>()->size = {40, 40};
    const Ref<SpriteRenderer> row = square({1, 0, 0}, {}, list);
    // This square is not under the list, so the mask does not reach it: though set to Inside, it
    // stays blue in all three cases.
    square({0, 0, 1}, {300, 0})->mask = MaskInteraction::Inside;

    const auto seen = [&](MaskInteraction mask) {
        row->mask = mask;
        return std::string{colorAt({0, 0}), colorAt({40, 0}), colorAt({300, 0})};
    };
    EXPECT_EQ(seen(MaskInteraction::None), "rrb");
    EXPECT_EQ(seen(MaskInteraction::Inside), "r-b");
    EXPECT_EQ(seen(MaskInteraction::Outside), "-rb");
}

TEST_F(DrawingTest, PreparingLoadsThePicturesAFewAtATime) {
    // Each square has a picture of its own, so three must load: two calls leave some missing, the
    // third loads the last, and the fourth finds nothing to do.
    for (const float x : {-200.f, 0.f, 200.f}) square({1, 0, 0}, {x, 0, 0});
    const DrawList list = buildDrawList(running.scene, Rect::around({}, {600, 200}));
    // A budget smaller than any picture still loads one each time.
    for (const bool isReady : {false, false, true, true})
        EXPECT_EQ(running.display.prepare(list, 600, 200, 1), isReady);
    EXPECT_TRUE(running.display.prepare(list, 600, 200, 1e9f));
}

TEST_F(DrawingTest, WhatAnOpaqueCoverHidesIsNotLoadedUntilItClears) {
    for (const float x : {-200.f, 200.f}) square({1, 0, 0}, {x, 0, 0});
    const Rect view = Rect::around({}, {600, 200});
    const Ref<MeshRenderer> cover = SceneNode::create("cover")->add<MeshRenderer>();
    cover->vertices = {{-301, -101}, {301, -101}, {-301, 101}, {301, 101}};
    cover->triangles = {0, 2, 3, 0, 1, 3};
    cover->node->localPosition.z = -10;
    const auto missing = [&] {
        running.display.show(buildDrawList(running.scene, view));
        // A budget smaller than any picture loads one, and says whether another is still missing.
        return !running.display.prepare(buildDrawList(running.scene, view), 600, 200, 1);
    };
    for (const float alpha : {1.f, 0.99f}) {
        cover->color = {0, 0, 0, alpha};
        EXPECT_EQ(missing(), alpha == 1) << alpha;
    }
    // The black cover is still at 0.99 here, so about a hundredth of the red comes through, far
    // below the 200 that colorAt asks for.
    EXPECT_EQ(colorAt({200, 0}), '-');
    cover->node->setActive(false);
    EXPECT_EQ(colorAt({200, 0}), 'r');
}

TEST(PreparedPictures, AreMadeOffTheFrameWhileWorkRunsAlong) {
    TestDevice device({.runsWorkAlong = true});
    Engine running(device.describe());
    Image white(64, 64);
    std::ranges::fill(white.pixels, 255);
    for (const float x : {-200.f, 0.f, 200.f}) {
        const Ref<SpriteRenderer> square = SceneNode::create("square")->add<SpriteRenderer>();
        square->sprite = makeSprite(white);
        square->node->localPosition = {x, 0, 0};
    }
    const DrawList list = buildDrawList(running.scene, Rect::around({}, {600, 200}));
    // However large the budget, what is started is handed over on a later call; the frame waits for none of it.
    EXPECT_FALSE(running.display.prepare(list, 600, 200, 1e9f));
    int calls = 1;
    while (!running.display.prepare(list, 600, 200, 1e9f) && calls < 1000) {
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(calls, 1000);
}

TEST(WindowedPictures, AScreenThatIsNeverReadyStillComesUp) {
    TestDevice device(halfSizeWindow());
    Engine running(device.describe());
    std::vector<Ref<SpriteRenderer>> squares;
    for (const float x : {-400.f, -240.f, -80.f, 80.f, 240.f, 400.f}) {
        squares.push_back(SceneNode::create("square")->add<SpriteRenderer>());
        squares.back()->node->localPosition = {x, 0, 0};
    }
    // Pictures made anew for every frame are never all ready with a budget of nothing.
    int frames = 0;
    // The count includes the call that reports ready. Since the pictures are replaced before each
    // call, that report has to come from giving up the wait, within two seconds' worth of frames.
    for (bool isReady = false; !isReady && frames < 1000; ++frames) {
        for (const Ref<SpriteRenderer>& square : squares) {
            square->sprite = makeSprite(Image(64, 64));
            square->size = {100, 100};
        }
        isReady = running.prepareDrawing(0);
    }
    EXPECT_GT(frames, 1);
    EXPECT_LE(frames, FRAMES_PER_SECOND * 2);
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    const auto firstOfEachLine = [](const std::string& text, const std::string& widest) {
        // The box is as wide as the given text at size 44, plus one so that rounding cannot wrap
        // that very text. A change of y between neighbouring glyphs marks a new line.
        const TextLayout layout =
            layOutText({.text = text, .box = {Font::named("").width(widest, 44) + 1, 0}, .wrap = true});
        std::u32string firsts;
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i)
            if (i == 0 || layout.glyphs[i].origin.y != layout.glyphs[i - 1].origin.y)
                firsts += layout.glyphs[i].character;
        return toUtf8(firsts);
    };
    EXPECT_EQ(firstOfEachLine("a good old dog", "a good ol"), "ao");
    // Only the full stop would spill over, but it may not start a line, so it takes the character
    // before it along.
    EXPECT_EQ(firstOfEachLine("いぬです。はい", "いぬです"), "いす");
    EXPECT_EQ(firstOfEachLine("a<color=#FF0000>b</color>\n<c>", "aaaaaa"), "a<");
}

TEST(TextLayout, PlacesEveryCharacterForACaret) {
    const float width = Font::named("").width("a good", 44) + 1;
    const TextLayout wrapped = layOutText(
        {.text = "a good dog\n", .anchor = TextAnchor::TopLeft, .box = {width, 0}, .wrap = true, .richText = false});
    ASSERT_EQ(wrapped.places.size(), 12u);
    const auto placeOfGlyph = [&](std::size_t glyph) {
        return std::ranges::find(wrapped.places, wrapped.glyphs[glyph].origin, &LetterPlace::origin);
    };
    // The glyphs stand where their characters are placed: "a", "good", the dropped space, "dog".
    EXPECT_EQ(placeOfGlyph(0) - wrapped.places.begin(), 0);
    // Spaces have places but no glyphs: glyph 1 is the "g" at character 2, and glyph 5 is the "d"
    // at character 7, past both spaces.
    EXPECT_EQ(placeOfGlyph(1) - wrapped.places.begin(), 2);
    EXPECT_EQ(placeOfGlyph(5) - wrapped.places.begin(), 7);
    EXPECT_EQ(wrapped.places[6].advance, 0) << "the space that the wrap dropped";
    EXPECT_EQ(wrapped.places[6].origin.y, wrapped.places[5].origin.y);
    // After the final line feed the caret goes to the start of a line of its own.
    EXPECT_EQ(wrapped.places[11].origin.x, wrapped.places[0].origin.x);
    EXPECT_LT(wrapped.places[11].origin.y, wrapped.places[10].origin.y);

    const TextLayout line = layOutText({.text = "いぬ", .anchor = TextAnchor::Left, .richText = false});
    EXPECT_FLOAT_EQ(line.places[2].origin.x, Font::named("").width("いぬ", 44));
    const TextLayout empty = layOutText({.text = "", .anchor = TextAnchor::Left, .richText = false});
    ASSERT_EQ(empty.places.size(), 1u);
    // An empty text still has one place, where the first character would stand, so a caret does
    // not jump when typing starts.
    EXPECT_EQ(empty.places[0].origin, line.places[0].origin);
}

TEST(Images, SurviveAPngAndRefuseADamagedOne) {
    Image image(3, 2);
    // The 24 bytes run from 1 to 231, all different, so swapped channels, pixels or rows would
    // fail the comparison.
    for (int i = 0; i < image.pixels.count(); ++i) image.pixels[i] = static_cast<std::uint8_t>(10 * i + 1);
    Bytes png = image.encodePng();
    EXPECT_EQ(Image::decodePng(png).value().pixels, image.pixels);
    png.resize(png.size() / 2);
    EXPECT_FALSE(Image::decodePng(png));
    EXPECT_FALSE(Image::decodePng({}));
}

} // namespace
