/*
 * Checks the system service on a bare node: finger movement per frame, the clock and its offset,
 * Japanese seasons, added scenes, silhouettes and picture files. The tests are independent of each
 * other. Those about fingers have to run engine frames, because the service compares each position
 * with that of the frame before.
 */
#include "tamlib/library_test.h"

using SystemTest = LibraryTest;

TEST_F(SystemTest, ARestingFingerIsNoMovement) {
    running.input.pressFinger(0, worldToScreen({0, 0}));
    runFrames();
    running.input.moveFinger(0, worldToScreen({0, 120}));
    runFrames();
    EXPECT_NEAR(gSys->ppEy[0] - gSys->ppOldY[0], 120, 1);
    // No new input arrives, so the old position has to catch up with the current one while the
    // finger stays down.
    runFrames();
    EXPECT_TRUE(gSys->checkTouch());
    EXPECT_EQ(gSys->ppEy[0], gSys->ppOldY[0]);
}

TEST_F(SystemTest, TheClockOffsetMovesTheCountsButNotTheTimeOfDay) {
    const int before = gSys->currentTimeSec();
    const int hour = gSys->GetHourNow();
    // The offset shifts the counted seconds and milliseconds, but not the hour.
    gSys->debugClockFowardSec = 3600;
    EXPECT_EQ(gSys->currentTimeSec(), before + 3600);
    EXPECT_EQ(gSys->currentTimeMillis() / 1000, before + 3600);
    EXPECT_EQ(gSys->GetHourNow(), hour);
    // First time minus second, so a later second time gives a negative result.
    EXPECT_EQ(gSys->checkElapsedSecTime(gSys->SecToDateTime(before), gSys->SecToDateTime(before + 90)), -90);
    // One second past the largest 32-bit count from 1970, which wraps to the smallest value.
    EXPECT_EQ(gSys->DateToSec({2038, 1, 19, 3, 14, 8}), INT32_MIN);
}

TEST(SolarCalendar, NamesTheSeasonAtTheEndOfTheDay) {
    // A season that begins at any time of a day already names that day. Neighbouring dates such as
    // February 3 and 4 pin the change, and each of the 24 terms contains three of the 72 short
    // seasons.
    const struct {
        int year, month, day;
        const char *term, *microSeason;
    } cases[] = {
        {2024, 2, 3, "大寒", "雞始乳"},  {2024, 2, 4, "立春", "東風解凍"}, {2024, 2, 29, "雨水", "草木萠動"},
        {2024, 3, 19, "啓蟄", "菜虫化"}, {2024, 3, 20, "春分", "雀始巣"},  {2025, 6, 20, "芒種", "梅子黄"},
        {2025, 6, 21, "夏至", "乃東枯"}, {2026, 12, 22, "冬至", "乃東生"}, {1999, 9, 23, "秋分", "雷乃収声"},
    };
    for (const auto& [year, month, day, term, microSeason] : cases) {
        EXPECT_EQ(SolarCalendar::getSolarTerm(year, month, day), term) << year << "-" << month << "-" << day;
        EXPECT_EQ(SolarCalendar::getSolarTerm72(year, month, day), microSeason);
    }
}

TEST_F(SystemTest, HoldsTwoAddedScenesAndRefusesAThird) {
    gSys->loadNextScene("Main");
    EXPECT_TRUE(gSys->checkLiveScene(1));
    // Added scenes take the places 1 and 2, and a refused one is logged.
    EXPECT_EQ(gSys->addScene("A"), 1);
    EXPECT_EQ(gSys->addScene("B"), 2);
    EXPECT_EQ(gSys->addScene("C"), -1);
    EXPECT_EQ(logging::takeFailures().size(), 1u);

    gSys->delScene("A");
    // Ids start at 10000 and are not used again, unlike places. A had 10000 and B has 10001; the
    // refused scene used up none, so the second try for C gets 10002 in the place that A left.
    EXPECT_FALSE(gSys->checkLiveScene(1) || gSys->checkLiveSceneID(10000));
    EXPECT_EQ(gSys->addScene("C"), 1);
    gSys->delSceneFromID(10002);
    EXPECT_FALSE(gSys->checkLiveScene(1));
    EXPECT_TRUE(gSys->checkLiveSceneID(10001));
}

TEST_F(SystemTest, ASilhouetteIsACopyAtTheTopWithOnlyItsDescendantsBlack) {
    const NodeRef stage = SceneNode::create("stage");
    stage->localScale = {2, 2};
    const NodeRef dog = SceneNode::create("dog", stage);
    dog->localPosition = {10, 20};
    dog->add<SpriteRenderer>();
    const Ref<SpriteRenderer> tail = SceneNode::create("tail", SceneNode::create("body", dog))->add<SpriteRenderer>();

    const NodeRef copy = gSys->CreateCopyObjectShadow(dog);
    EXPECT_FALSE(copy->parent());
    // The place in the world is kept, 2 * 10 and 2 * 20, but the stage's scale is not passed on to
    // the copy.
    EXPECT_EQ(copy->position(), Vec3(20, 40));
    EXPECT_EQ(copy->localScale, Vec2(1, 1));
    EXPECT_EQ(copy->get<SpriteRenderer>()->color, Color::white());
    EXPECT_EQ(copy->findChild("body/tail")->get<SpriteRenderer>()->color, Color(0, 0, 0));
    // The original must keep its colours, so the copy may not share its renderers.
    EXPECT_EQ(tail->color, Color::white());
}

TEST_F(SystemTest, AMissingOrDamagedPictureLoadsAsNothing) {
    ASSERT_TRUE(gSys->SaveTextureToPNG(Image(4, 3), "good.png"));
    EXPECT_EQ(gSys->LoadSprite("good.png")->size, Vec2(4, 3));
    // Three bytes that form no picture must give nothing, just like a missing file.
    running.files.write("bad.png", Bytes{1, 2, 3});
    EXPECT_FALSE(gSys->LoadPNG("bad.png") || gSys->LoadSprite("bad.png") || gSys->LoadPNG("missing.png"));
}
