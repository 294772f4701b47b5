/*
 * Drives buttons with a simulated finger and compares the reports that win the frames, along with
 * scale, colour and position. The tests build buttons through the fixture, which runs no frame
 * while making them, so fields set right after that are in place before the button begins. Tap
 * returns what was reported since the last release, and an empty list means that nothing heard the
 * finger. A plain button is 200 x 100 around its node, and a smaller z is nearer.
 */
#include "ui/widget_test.h"
#include "ui/windows.h"

using Button = WidgetTest;

// Turning the box by 90 degrees swaps its reach: (0, 96) lies within the half width of 100, while
// (56, 0) is beyond the half height of 50. For the circle (60, 60) must miss although it is only
// about 85 from the centre, so its area is not plain distance against the radius of 100. The touch
// kinds report on all three pressed frames, the others once.
TEST_F(Button, HitAreaFollowsItsKindAndTurn) {
    const struct {
        buttonAction::ButtonType kind;
        float rotation;
        Vec2 at;
        size_t reports;
    } cases[] = {
        {buttonAction::BOX, 0, {96, 46}, 1},      {buttonAction::BOX, 0, {0, 56}, 0},
        {buttonAction::BOX, 90, {0, 96}, 1},      {buttonAction::BOX, 90, {56, 0}, 0},
        {buttonAction::CIRCLE, 0, {0, 96}, 1},    {buttonAction::CIRCLE, 0, {60, 60}, 0},
        {buttonAction::BOX_TOUCH, 0, {96, 0}, 3}, {buttonAction::CIRCLE_TOUCH, 0, {0, 96}, 3},
    };
    for (const auto& [kind, rotation, at, reports] : cases) {
        const auto button = MakeButton(BTN_YES);
        button->bType = kind;
        runFrames();
        button->node->localRotation.z = rotation;
        EXPECT_EQ(Tap(at, 3).size(), reports) << kind << " at " << at.x << ", " << at.y;
        Destroy(button->node);
    }
}

// The finger goes to x = 400, far beyond the half width of 100. Leaving both restores the scale
// and drops the press, so lifting the finger out there reports nothing.
TEST_F(Button, ShrinksWhilePressedAndLetsGoWhenTheFingerLeaves) {
    const auto button = MakeButton(BTN_YES);
    Press({}, 2);
    EXPECT_FLOAT_EQ(button->node->localScale.x, 0.95f);
    MoveTo({400, 0});
    runFrames();
    EXPECT_FLOAT_EQ(button->node->localScale.x, 1);
    EXPECT_EQ(Release(), Reports{});
}

// The first and third buttons share z = -1, so there the order of creation decides.
TEST_F(Button, TheNearestWinsAndOfEqualsTheLater) {
    MakeButton(BTN_YES, {0, 0, -1});
    MakeButton(BTN_USE, {0, 0, 0});
    EXPECT_EQ(Tap(), Reports{{BTN_YES}});
    MakeButton(BTN_NO, {0, 0, -1});
    EXPECT_EQ(Tap(), Reports{{BTN_NO}});
}

// Depth decides who hears: with the backdrop at z = -40, the button at -39 is deaf and the one
// level with it at -40 still answers. A message being drawn at -40 draws the same line without any
// backdrop.
TEST_F(Button, IsDeafBehindABackdropOrAMessage) {
    MakeButton(BTN_YES, {0, 400, -39});
    MakeButton(BTN_NO, {0, -400, -40});
    const auto backdrop = MakeButton<GOS_BackScreen>(BTN_BACKSCREEN, {300, 300, -40});
    EXPECT_EQ(Tap({0, 400}), Reports{});
    EXPECT_EQ(Tap({0, -400}), Reports{{BTN_NO}});
    EXPECT_EQ(Tap(), Reports{{BTN_BACKSCREEN}});

    backdrop->node->setActive(false);
    EXPECT_EQ(Tap({0, 400}), Reports{{BTN_YES}});
    GP::gMes->isDraw = true;
    GP::gEvt->mesPos.z = -40;
    EXPECT_EQ(Tap({0, 400}), Reports{});
    EXPECT_EQ(Tap({0, -400}), Reports{{BTN_NO}});
}

// With holdTime 120, 50 frames report the long id once, 119 report nothing, and 121 report the
// button's own id twice. Without a hold time, 180 frames give nothing and 362 give the long id
// twice. One button serves all cases, so a count carried over from the preceding press would upset
// the next result.
TEST_F(Button, HoldsAndLongPressesCountExactFrames) {
    const struct {
        int holdTime, frames;
        Reports expected;
    } cases[] = {
        {120, 50, {{BTN_ITS_CHILDLOCK}}},
        {120, 119, {}},
        {120, 121, {{BTN_YES}, {BTN_YES}}},
        {0, 180, {}},
        {0, 362, {{BTN_ITS_CHILDLOCK}, {BTN_ITS_CHILDLOCK}}},
    };
    const auto button = MakeButton(BTN_YES);
    button->gBtnLongID = BTN_ITS_CHILDLOCK;
    for (const auto& [holdTime, frames, expected] : cases) {
        button->holdTime = holdTime;
        EXPECT_EQ(Tap({}, frames), expected) << frames;
    }
}

TEST_F(Button, InactiveIsGreyAndOneTimeReportsOnce) {
    const auto button = MakeButton(BTN_YES);
    button->startActive = false;
    button->isOneTimeButton = true;
    EXPECT_EQ(Tap(), Reports{});
    EXPECT_EQ(button->get<SpriteRenderer>()->color, Color(0.5, 0.5, 0.5));
    button->isButtonActive = true;
    EXPECT_EQ(Tap(), Reports{{BTN_YES}});
    EXPECT_EQ(button->get<SpriteRenderer>()->color, Color::white());
    EXPECT_EQ(Tap(), Reports{});
}

// Both ways of turning a button off, the method and the bare field, are used before its first
// frame. Beginning must not turn it on again or leave it white.
TEST_F(Button, GreyedBeforeItBeginsStaysGreyUntilTurnedOn) {
    const auto greyed = MakeButton(BTN_YES);
    greyed->SetButtonActive(false);
    const auto cleared = MakeButton(BTN_NO, {0, 300});
    cleared->isButtonActive = false;
    EXPECT_EQ(Tap(), Reports{});
    EXPECT_EQ(Tap({0, 300}), Reports{});
    EXPECT_EQ(greyed->get<SpriteRenderer>()->color, Color(0.5, 0.5, 0.5));
    EXPECT_EQ(cleared->get<SpriteRenderer>()->color, Color(0.5, 0.5, 0.5));
    greyed->SetButtonActive(true);
    EXPECT_EQ(Tap(), Reports{{BTN_YES}});
    EXPECT_EQ(greyed->get<SpriteRenderer>()->color, Color::white());
}

TEST_F(Button, KeepsItsScaleWhenSteppedBeforeItHasBegun) {
    const auto button = MakeButton(BTN_YES);
    button->node->localScale = {2, 2};
    // Steps the button by hand before any frame has run. It must still take 2 as its resting
    // scale: the tap at x = 150 hits only if the half width is 200 and not 100.
    GM->entryPrefabList(button->node);
    GM->checkPrefabProc();
    EXPECT_EQ(Tap({150, 0}), Reports{{BTN_YES}});
}

TEST_F(Button, AWindowRectTakesTapsAllOverTheBoxThatItFollows) {
    const auto rect = MakeButton<GOS_ActiveWindowRect>(BTN_YES);
    // The rectangle is given a button as its backdrop, parked at y = 900 where it cannot catch the
    // tap.
    rect->BackScreen = MakeButton(BTN_NO, {0, 900})->node;
    const NodeRef window = SceneNode::create("window");
    window->add<BoxCollider>()->size = {800, 600};
    runFrames();
    rect->SetRect(window, 0, 0);
    // Within the window's half size of 400 x 300, but far outside the 200 x 100 box that the
    // rectangle started with.
    EXPECT_EQ(Tap({350, 250}), (Reports{{BTN_YES}}));
}

TEST_F(Button, ATurnedBoxWithALayoutIsPressedAndLeftWhereItIsDrawn) {
    // Turned by 30 degrees, the box's own long axis runs through (78, 45); (0, 90) lies in the upright
    // rectangle of its swapped size but off the box itself.
    const struct {
        bool hasLayout;
        Vec2 at;
        bool pressed;
    } cases[] = {
        {true, {78, 45}, true}, {true, {0, 90}, false},   {false, {78, 45}, false},
        {false, {0, 90}, true}, {true, {-40, 60}, false}, {true, {-30, -60}, true},
    };
    // In the box's own axes (-40, 60) is about 72 off the long axis, beyond the half height of 50,
    // and (-30, -60) about 37, so it hits. Without a layout the upright 100 x 200 rectangle counts
    // instead, which takes (0, 90) and misses (78, 45).
    for (const auto& [hasLayout, at, pressed] : cases) {
        const auto button = MakeButton(BTN_YES);
        if (hasLayout) button->node->add<RectLayout>()->size = {200, 100};
        runFrames();
        button->node->localRotation.z = 30;
        Press(at, 2);
        EXPECT_EQ(button->isPressing, pressed) << hasLayout << " at " << at.x << ", " << at.y;
        if (pressed) {
            // Three times as far from the centre is outside the area in all the pressed cases.
            MoveTo({at.x * 3, at.y * 3});
            runFrames();
            EXPECT_FALSE(button->isPressing) << "after leaving " << at.x << ", " << at.y;
        }
        Release();
        Destroy(button->node);
        runFrames();
    }
}

TEST_F(Button, AnAttentionButtonHopsOnceAndStillTakesTaps) {
    const auto button = MakeButton<GOS_AttentionButton>(BTN_YES);
    float highest = 0;
    int landedOn = 0;
    // Stops at the first landing, or after 40 frames with landedOn still 0. The height starts at 0
    // too, so a landing counts only once the button has been above it.
    for (int frame = 1; frame <= 40 && !landedOn; ++frame) {
        runFrames();
        highest = std::max(highest, button->node->localPosition.y);
        if (highest > 0 && button->node->localPosition.y == 0) landedOn = frame;
    }
    EXPECT_NEAR(highest, 25, 3);
    EXPECT_EQ(landedOn, 26);
    EXPECT_EQ(Tap({0, 0}), (Reports{{BTN_YES}}));
}
