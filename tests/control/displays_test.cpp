/*
 * Plays the real game frame by frame and checks what its displays show: the banner, the shaking
 * camera, the flash sheet and veil, the buy dialog, and the mode chooser beside the loading text.
 * The tests on the fixture call GM directly and then read the scene nodes. Durations are measured
 * by FramesWhile, so the numbers they expect are frames. The first-start tests bring up their own
 * Playthrough, because they look at the game before there is a room, and two of them watch through
 * a hook that runs after each frame.
 */
#include "control/effect_objects.h"
#include "control/loading_displays.h"
#include "control/room_test.h"
#include "frame/main_camera.h"
#include "room/mode_choosers.h"
#include "support/test_engine.h"
#include "ui/button.h"

namespace {

/// On a tall screen, where the camera rests above the origin.
class DisplaysTest : public RoomTest {
protected:
    DisplaysTest() : RoomTest({.width = 540, .height = 1200}) {}

    // The condition is asked before each frame, so one that is already false gives 0. The count
    // stops at 1000, so that number means that the condition still held, not that it ended there.
    int FramesWhile(const std::function<bool()>& holds) {
        int frames = 0;
        for (; holds() && frames < 1000; ++frames) player.runFrames();
        return frames;
    }
};

TEST_F(DisplaysTest, TheBannerFitsItsTextAndTimesOutByRows) {
    // The banner's objects are shared by the calls below, so each message must undo the size and
    // the timing that the last one left.
    const SceneObjectManager_Unloads& shared = *GM->unloadsSOM;
    const auto size = [&] { return shared.sysMesWindow->get<SpriteRenderer>()->size; };
    const auto isUp = [&] { return shared.sysMesObject->activeSelf(); };

    const float width = GM->DispSystemMessage("Hello, <pname>", true);
    EXPECT_EQ(shared.sysMesText->text, "Hello, Aoi");
    // The banner is 80 wider than its text. The long message further down keeps the same margin,
    // with a text box of 720 in a banner of 800.
    EXPECT_EQ(width, std::floor(shared.sysMesText->preferredWidth()) + 80);
    EXPECT_EQ(size(), Vec2(width, 110));
    EXPECT_EQ(FramesWhile(isUp), 90);

    // Taken while a short text is up: the long one may change the width of the text box but not
    // its height.
    const float textHeight = shared.sysMesText->box.y;
    GM->DispSystemMessage("A text that is a good deal too long for a single row of the banner", true);
    EXPECT_EQ(size(), Vec2(800, 180));
    EXPECT_EQ(shared.sysMesText->box, Vec2(720, textHeight));
    // A shrink of 1 means that the long text is broken into rows at full size, not scaled down to
    // fit one row.
    EXPECT_EQ(shared.sysMesText->layout().shrink, 1);
    EXPECT_EQ(FramesWhile(isUp), 170);

    // The timed message comes first so that a time-out left over from it would show. The banner
    // for the gold must stay up until it is taken down, hence the full 1000 frames below.
    GM->DispSystemMessage("timed", true);
    GM->DispGetGold(1);
    EXPECT_EQ(shared.sysMesText->text, "    You obtained 1 Gold Bolo.");
    EXPECT_EQ(FramesWhile(isUp), 1000);
    GM->player->gameMode = GAME_MODE_COLLECT;
    GM->DispGetMoney(2);
    EXPECT_EQ(shared.sysMesText->text, "    You obtained 2 Bolos.");
}

TEST_F(DisplaysTest, AQuakeReturnsTheCameraToItsOwnHeight) {
    GMainCamera& fit = *GM->mainCamera->get<GMainCamera>();
    // With centering on, the camera might not rest at a height of its own. The check for 80 makes
    // sure that it rests away from 0, or a quake that ended at the origin would pass unseen.
    fit.cameraCentering = false;
    fit.ResetCameraPosition();
    const Vec3 rest = fit.node->localPosition;
    ASSERT_EQ(rest.y, 80);

    GM->SetBGQuake(1);
    bool hasMoved = false;
    // Looks at the camera during the quake too: it has to swing around its resting height, by 10
    // at most, and not around 0.
    player.afterFrame = [&] {
        hasMoved |= fit.node->localPosition != rest;
        EXPECT_NEAR(fit.node->localPosition.y, rest.y, 10);
    };
    EXPECT_EQ(FramesWhile([] { return GM->quakeLevel != 0; }), 7);
    EXPECT_TRUE(hasMoved);
    // Compared exactly, so that no remainder of the shaking can add up from one quake to the next.
    EXPECT_EQ(fit.node->localPosition, rest);
}

TEST_F(DisplaysTest, FlashesAndTheVeilTakeTheirTime) {
    const SpriteRenderer& sheet = *GM->unloadsSOM->flashBG->bg;
    GM->SetBGFlash(e_color_fire, 4);
    EXPECT_EQ(FramesWhile([&] { return sheet.node->activeSelf(); }), 5);
    // This leaves the sheet opaque, which the fade after it needs: from a clear sheet that loop
    // would end at 0 frames. Even a fade given 0 takes one frame.
    GM->SetBGFlashOut(e_color_light, 8);
    EXPECT_EQ(FramesWhile([&] { return sheet.color.a < 1; }), 8);
    GM->SetBGFlashIn(e_color_light, 0);
    EXPECT_EQ(FramesWhile([&] { return sheet.color.a > 0; }), 1);

    const GOS_BGLight& veil = *GM->unloadsSOM->roomLight;
    GM->SetBGLight(-223, 2);
    // The light moves by the given step each frame and stops at its goal: 223 / 2 = 111.5 makes
    // 112 frames, and on the way back 223 / 9 = 24.8 makes 25. The light's distance below 0 is the
    // veil's alpha.
    EXPECT_EQ(FramesWhile([&] { return veil.nowLight != -223; }), 112);
    EXPECT_EQ(veil.sp->color, Color::fromBytes(0, 0, 0, 223));
    GM->SetBGLight(0, 9);
    EXPECT_EQ(FramesWhile([&] { return veil.sp->node->activeSelf(); }), 25);
}

TEST_F(DisplaysTest, TheBuyDialogCountsOnlyCharmsAndItems) {
    const NodeRef dialog = GM->unloadsSOM->buyYesNo;
    // Asks for activeInHierarchy, so a part also counts as hidden when only its parent is switched
    // off. The name must exist in the dialog, as the node is used without a check.
    const auto isShown = [&](const char* name) { return dialog->findDescendant(name)->activeInHierarchy(); };

    // One dialog serves the three calls, so each must also hide what the one before it showed.
    // With 0 and 1 the count is too few, with 1 and 1 it is enough, and a bare message has no
    // counts at all.
    GM->SetBuyYesNo("?", CURRENCY_CHARM_FIRST, 0, 1, true);
    EXPECT_TRUE(isShown("charmIcon") && isShown("haveTooFew") && !isShown("have"));
    EXPECT_EQ(dialog->findDescendant("yesButton")->get<buttonAction>()->holdTime, 120);
    GM->SetBuyYesNo("?", BuyDialog::PRICE_KIND_ITEM + 20, 1, 1, false);
    EXPECT_TRUE(isShown("priceItem") && isShown("have") && !isShown("charmIcon"));
    GM->SetBuyYesNo("?");
    EXPECT_TRUE(isShown("message") && !isShown("counts"));
}

TEST(FirstStart, TheModeChooserLeavesTheLoadingTextAndDogInView) {
    Playthrough play({}, "");
    play.runFile("tests/playthroughs/common/first_start.play");
    const Rect window = SceneNode::findActive("SelectGameMode")->findChild("panel")->get<SpriteRenderer>()->bounds();
    const NodeRef loading = SceneNode::findActive("LoadingDisp");
    EXPECT_TRUE(window.intersection(loading->get<GOS_LoadProgress>()->textSc->bounds()).empty());
    int parts = 0;
    for (const Ref<SpriteRenderer>& sprite :
         loading->get<GOS_LoadingDisp>()->dogPos->getAllInChildren<SpriteRenderer>())
        if (sprite->node->activeInHierarchy() && sprite->sprite) {
            // Counted so that the loop cannot pass by finding no visible part of the dog.
            ++parts;
            EXPECT_TRUE(window.intersection(sprite->bounds()).empty()) << sprite->node->name;
        }
    EXPECT_GT(parts, 2);
}

TEST(WindowedFirstStart, TheModeChoosersPagesAreReadyBeforeTheyTurn) {
    Playthrough play(halfSizeWindow(), "");
    play.player.afterFrame = [] { engine().draw(); };
    play.run(
        {{"", {"talk"}}, {"", {"tap", "BTN_YES"}}, {"", {"tap", "agreeButton"}}, {"", {"expect", "SelectGameMode"}}});
    // Frames in which the pictures of the pages not yet shown can be loaded ahead.
    play.player.runFrames(60);
    GOS_SelectGameMode& chooser = *SceneNode::findActive("SelectGameMode")->get<GOS_SelectGameMode>();
    ASSERT_GT(chooser.pages.count(), 1);
    for (int page = 1; page < chooser.pages.count(); ++page) {
        // No frame runs between the turn and the question, so the page's pictures must have been
        // there before it was turned to.
        chooser.SetDispPage(page);
        // A budget of nothing still loads one picture, and then says whether that was the last.
        EXPECT_TRUE(engine().prepareDrawing(0)) << page;
    }
}

TEST(FirstStart, TheLoadingCountNeverGoesBack) {
    for (const Language language : {Language::Japanese, Language::English}) {
        Playthrough play({.language = language}, "");
        // The count and the maximum as the player reads them, "...16/36", each time they change.
        List<std::pair<int, int>> shown;
        play.player.afterFrame = [&] {
            const NodeRef loading = SceneNode::findActive("LoadingDisp");
            const std::string text = loading ? loading->get<GOS_LoadProgress>()->textSc->text : "";
            const std::size_t slash = text.rfind('/');
            if (slash == std::string::npos) return;
            // Finds where the digits before the slash begin. In "...16/36" the slash is at 5 and
            // the last character that is no digit at 2, so the count starts at 3 and is "16". If
            // the text starts with digits, npos + 1 wraps to 0, which is right as well.
            const std::size_t digits = text.find_last_not_of("0123456789", slash - 1) + 1;
            const std::pair count{std::stoi(text.substr(digits, slash - digits)), std::stoi(text.substr(slash + 1))};
            if (!shown.empty() && shown.back() == count) return;
            // Counts are compared only under the same maximum, since a new maximum starts a new
            // count. Equal pairs have returned above, so here the count must have grown.
            if (!shown.empty() && shown.back().second == count.second)
                EXPECT_GT(count.first, shown.back().first) << shown.back().first << " then " << text;
            shown.push_back(count);
        };
        play.runFile("tests/playthroughs/common/first_start.play");
        // The list holds what was on screen after some frame, so the full count must have been
        // seen by the player and not just reached inside a frame.
        EXPECT_NE(std::ranges::find(shown, std::pair{36, 36}), shown.end());
    }
}

} // namespace
