/*
 * Moves a fake clock and fake fingers to find the exact limits of clicks, flicks and releases,
 * then checks finger slots and hit shapes. Events are collected as they come, but a click shows
 * only after setClicked latches it, and the next setClicked clears it.
 */
#include "tamlib/fake_touch.h"

#include <gtest/gtest.h>

TEST(Touch, TellsGesturesByTimeAndDistanceForExactlyOneFrame) {
    // A click needs less than 1400 ms and less than 64 of movement. It ignores where the finger
    // lifts: the last case jumps to 300 only on lifting and is still a click, but also a flick. At
    // 1600 ms even the release is no longer reported.
    const struct {
        int millis, movedTo, liftedAt;
        bool click, flick, release;
    } cases[] = {
        {100, 0, 0, true, false, true},     {1399, 63, 63, true, true, true},  {1399, 64, 64, false, true, true},
        {1400, 10, 10, false, false, true}, {1600, 0, 0, false, false, false}, {100, 0, 300, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.millis << " ms to " << c.liftedAt);
        FakeTouch touch;
        touch.down(0, 0);
        touch.fingerMoved(0, c.movedTo, 0);
        touch.now += c.millis;
        touch.up(c.liftedAt, 0);
        EXPECT_FALSE(touch.checkClick());
        touch.setClicked();
        // A rectangle without size still hits its own point, so edges count as inside.
        EXPECT_EQ(touch.checkClickRect(c.liftedAt, 0, 0, 0), c.click);
        EXPECT_EQ(touch.ppFlicked[0], c.flick);
        EXPECT_EQ(touch.checkPushRect(0, 0, 300, 0), c.release);
        touch.setClicked();
        EXPECT_FALSE(touch.checkClick() || touch.ppFlicked[0] || touch.ppReleased[0]);
    }
}

TEST(Touch, FollowsFiveFingersEachInItsSlot) {
    FakeTouch touch;
    for (int finger = 0; finger < 6; ++finger) touch.down(finger * 100, 0, finger);
    EXPECT_EQ(touch.GetTouchCount(), 5);
    // The sixth finger would lie at 500, inside this area, but there was no slot for it.
    EXPECT_FALSE(touch.checkTouchRect(450, 0, 100, 0));
    EXPECT_TRUE(touch.checkStartRect(150, 0, 500, 0));
    // Fingers 2, 3 and 4 started in the area, and ctPP keeps the first that matched.
    EXPECT_EQ(touch.ctPP, 2);

    touch.fingerUp(1, 100, 0, touch.now, false);
    EXPECT_EQ(touch.GetTouchCount(), 4);
    // The list of active fingers closes its gaps, so index 1 now names finger 2.
    EXPECT_EQ(touch.touchPPNumber[1], 2);

    touch.disableTouch();
    EXPECT_EQ(touch.GetTouchCount(), 0);
    touch.enableTouch();
    // Switching touch off only hides the fingers; they are back once it is on again.
    EXPECT_TRUE(touch.checkTouch());

    touch.fingerCancelled(0, true);
    touch.setClicked();
    // Fingers 2 to 4 were never lifted, yet the cancel leaves no touch to report.
    EXPECT_FALSE(touch.checkTouch());
    EXPECT_FALSE(touch.checkClickRectOne(0, 0, 0, 0, 0));
    EXPECT_FALSE(touch.checkTouchOne(5));
}

TEST(Touch, ShapesAndPaths) {
    FakeTouch touch;
    touch.tap(60, 60);
    // The point is about 85 from the centre, but 60 + 60 = 120 is what counts against the radius.
    // The last argument scales that radius.
    EXPECT_FALSE(touch.checkClickCircle(0, 0, 100, 1)) << "a circle hits as a diamond";
    EXPECT_TRUE(touch.checkClickCircle(0, 0, 120, 1));
    EXPECT_FALSE(touch.checkClickCircle(0, 0, 120, 0.5f));

    touch.down(0, 0);
    touch.fingerMoved(0, 120, 0);
    EXPECT_FALSE(touch.checkTouchRect(55, 0, 10, 0));
    // With two steps the halfway point 60 is tested as well, so a fast finger cannot jump over a
    // narrow area.
    EXPECT_TRUE(touch.checkTouchRect(55, 0, 10, 0, 2));

    const Vec2 turned[] = {{0.3, 50.7}, {50.1, 0.2}, {-0.3, -50.7}, {-50.1, -0.2}};
    EXPECT_TRUE(touch.checkStartPolygon(turned, 4));
    EXPECT_FALSE(touch.checkTouchPolygon(turned, 4));
    // The finger is now at 120, outside the shape, but the points along its path from 0 pass
    // through it.
    EXPECT_TRUE(touch.checkTouchPolygon(turned, 4, 12));
    EXPECT_FALSE(touch.checkTouchPolygon(turned, 4, 0, 0, 40, 40));
}
