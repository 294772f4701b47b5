/*
 * Plays the main room as a player would, with taps, drags and frames, or sets the fields of GM and
 * runs its state machine once. GM carries the state that the tests share with the game: eventPhase
 * says which screen is open, and the player's data holds the settings. Most tests bring the room
 * into a state, act, and then read the phase, the visible nodes or the stored values. Where a node
 * changes only as frames pass, the test runs some before it looks.
 */
#include "control/effect_objects.h"
#include "control/room_test.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "room/figures.h"
#include "room/flow.h"
#include "room/flows/hub.h"
#include "room/menu_screen.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "room/small_scripts.h"
#include "shop/buy_dialog.h"
#include "ui/button.h"
#include "ui/money_window.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"
#include "world/duty_screen.h"
#include "world/patrol_report_view.h"

#include <sstream>

namespace {

class MainRoomTest : public RoomTest {
protected:
    void Tap(const std::string& target) { player.tap(Target(target)); }
    static bool IsShown(const std::string& target) { return Target(target).isVisible(); }

    // Runs one line of a play script. The line is split at white space, so a target with a space
    // in its name cannot be given here; Tap takes such a target whole.
    void Do(const std::string& line) {
        Step step{.where = line};
        std::istringstream words(line);
        for (std::string word; words >> word;) step.words.push_back(word);
        play.run({step});
    }

    /// Runs the machine once as if a button had reported.
    static void Report(gButtonID id, int value = 0) {
        // The machine reads the button from these two fields, so both must be set before it runs.
        GM->gBtnID = id;
        GM->gBtnValue = value;
        GM->gProcMainRoom();
    }
};

TEST_F(MainRoomTest, TheWayBackToTheMenuFollowsTheScreenThatWasOpen) {
    struct Case {
        int screen, phase;
        bool isMoneyShown;
    };
    // The money window is shown again only by the screens that took it away; an unknown screen changes nothing.
    const Case cases[] = {{MENU_ITEM_BOX, MENU_OPEN, false},    {MENU_GOODS, MENU_OPEN, true},
                          {MENU_DUTIES, ROOM_IDLE, false},      {MENU_NOTEBOOKS, MENU_OPEN, true},
                          {MENU_HOW_TO_PLAY, MENU_OPEN, false}, {MENU_NONE, FOOD_OPEN, false}};
    for (const Case& c : cases) {
        // Each case starts with the window hidden and in the same phase, so what a screen leaves
        // alone can be told from what it sets. The last case relies on this: it expects FOOD_OPEN
        // and a hidden window, just as they were.
        GM->objMG->moneyWindow->SetDisp(false);
        GM->nowMenuScreen = c.screen;
        GM->eventPhase = FOOD_OPEN;
        GM->ReturnToMainMenu();
        EXPECT_EQ(GM->eventPhase, c.phase) << c.screen;
        EXPECT_EQ(GM->objMG->moneyWindow->isAbsoluteDisp, c.isMoneyShown) << c.screen;
    }
    // Leaving the notebooks has to take this window away too, or it would stay over the menu.
    Show(GM->objMG->friendListBlockWindow);
    GM->nowMenuScreen = MENU_NOTEBOOKS;
    GM->ReturnToMainMenu();
    EXPECT_FALSE(GM->objMG->friendListBlockWindow->activeSelf());
}

TEST_F(MainRoomTest, TheStatusScreenOpensOnlyItsTwoEquipmentPicks) {
    // The dog menu's status screen, and the one of the dogs chosen for a duty and for a battle.
    const struct {
        int phase;
        bool isQuestDogs;
    } screens[] = {{DOG_STATUS_OPEN, false}, {1435, true}, {1535, false}};
    for (const auto& screen : screens) {
        // 2 and -1 lie just outside the two picks, 0 and 1, and must leave the phase as it is. 1
        // leads to 1160 from all three screens.
        for (const int value : {2, -1, 1}) {
            GM->isQuestDogs = screen.isQuestDogs;
            GM->dispStatusDogNumber = 0;
            // Set again for each value, because a pick that works moves the phase on.
            GM->eventPhase = screen.phase;
            Report(BTN_SELECT, value);
            EXPECT_EQ(GM->eventPhase, value == 1 ? 1160 : screen.phase) << screen.phase << " " << value;
        }
    }
}

TEST_F(MainRoomTest, OnlyAQuestionOfOursIsReadAsMarkup) {
    const Label& message = *GM->unloadsSOM->buyYesNo->get<PrefabObject>()->exObect[0]->get<Label>();
    // Looks at the glyphs that are laid out, not at the text: a bracket appears among them only
    // when a tag is shown as plain letters.
    const auto hasBracket = [&] {
        return std::ranges::any_of(message.layout().glyphs, [](const PlacedGlyph& g) { return g.character == '<'; });
    };
    GM->SetBuyYesNo("<line-height=85%>Watch\nthe ad?</line-height>");
    GM->ReadBuyYesNoMarkup();
    EXPECT_FALSE(hasBracket());
    // The markup reading holds for one question only. The next one is shown letter by letter
    // again, so a name with a tag in it cannot change the look of the question.
    GM->SetBuyYesNo("Buy\n<color=#FF0000>Pochi?");
    EXPECT_TRUE(hasBracket());
}

TEST_F(MainRoomTest, TheOldMapsAdQuestionHasItsLinesSetCloser) {
    for (const char* line :
         {"notice 450 0 1", "tap BTN_MENU:4", "tap BTN_QUEST:1000", "tap BTN_USE:450", "tap decipherButton", "talk"})
        Do(line);
    ASSERT_EQ(GM->eventPhase, 1476) << "the ad question";
    const Label& message = *GM->unloadsSOM->buyYesNo->get<PrefabObject>()->exObect[0]->get<Label>();
    const std::vector<PlacedGlyph>& glyphs = message.layout().glyphs;
    ASSERT_FALSE(glyphs.empty());
    // The first and last glyphs belong to the question itself, so no tag is shown at either end.
    EXPECT_EQ(glyphs.front().character, U'A');
    EXPECT_EQ(glyphs.back().character, U'?');
    // Its lines follow each other at 85 % of the usual spacing.
    List<float> baselines;
    // Glyphs come line by line, so each change of height begins a new line.
    for (const PlacedGlyph& glyph : glyphs)
        if (baselines.empty() || glyph.origin.y != baselines.back()) baselines.push_back(glyph.origin.y);
    // With fewer than two lines the loop below would check nothing.
    ASSERT_GE(baselines.count(), 2);
    // Heights grow upwards, so the upper line minus the lower is positive. Dividing by the glyph
    // size makes it comparable with lineHeight: at size 40 and line height 1.2 the lines lie 40.8
    // apart, and 40.8 / 40 = 1.02 = 1.2 * 0.85.
    for (int line = 1; line < baselines.count(); ++line)
        EXPECT_NEAR((baselines[line - 1] - baselines[line]) / glyphs.back().size, message.lineHeight * 0.85f, 0.01f);
}

TEST_F(MainRoomTest, APatrolReportShowsASubDogNeverSeenAsASilhouetteOfTheFacesOwnOpacity) {
    constexpr int SUB_DOG = 1;
    const struct {
        // A set of bits. With none set the face is black; the room bit is enough for its real
        // colours, with or without the notebook bit.
        int isMeet;
        Color face;
    } cases[] = {{0, Color(0, 0, 0)}, {MET_IN_ROOM, Color::white()}, {MET_IN_ROOM | MET_IN_NOTEBOOK, Color::white()}};
    for (const auto& c : cases) {
        GM->subDogStatus[SUB_DOG].isMeet = c.isMeet;
        // Empties the list, so each case has exactly one row and rows[0] is its own.
        GM->player->dogNotifNumber = 0;
        GM->EntryDogNotification(0, SUBDOG_ID_BASE + SUB_DOG, SUB_DOG);
        GM->SetNotifList();
        const std::span<const NodeRef> rows = DutyScreen().notifListBoard->Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->get<GOS_NotifWindow>()->faceIamge->color, c.face) << c.isMeet;
    }
}

TEST_F(MainRoomTest, ChildLockHintsRepeatEveryFiveTaps) {
    // One entry for each tap: two of the first hint, two of the second, silence at the fifth, and
    // the sixth starts over.
    for (const std::string hint : {"Hold", "Hold", "Options", "Options", "", "Hold"}) {
        // Without this the banner of the fourth tap could still be up at the fifth, which has to
        // show none.
        GM->RemoveSysMessage();
        Report(BTN_ITS_CHILDLOCK);
        EXPECT_EQ(GM->unloadsSOM->sysMesObject->activeSelf(), !hint.empty());
        EXPECT_TRUE(containsText(GM->unloadsSOM->sysMesText->text, hint));
    }
}

TEST_F(MainRoomTest, ADogWithoutAVoiceCanBeTapped) {
    play.run({{"", {"seat", "5", "1", "0"}}});
    // The name gives the tap menu a text by which the check below can find it.
    GM->dogStatus[5].name = "Genpachi";
    Tap("BTN_TAP_DOG:5");
    EXPECT_EQ(GM->eventPhase, DOG_TAP_MENU_OPEN);
    EXPECT_TRUE(IsShown("\"Genpachi\""));
}

TEST_F(MainRoomTest, TheFlyerDogStaysForThreeOpenings) {
    GM->chirashiDogNumber = 0;
    GOS_MenuScreen& menu = *GM->objMG->MenuScreen->get<GOS_MenuScreen>();
    // A draw of 30 is just too high and 29 just low enough. The dog then stays for that opening
    // and the two after it, although 99 would not bring it; the third 99 finds it gone.
    const std::pair<int, bool> openings[] = {{30, false}, {29, true}, {99, true}, {99, true}, {99, false}};
    for (const auto& [draw, isThere] : openings) {
        engine().random.scripted = {draw};
        menu.SetUp(true);
        EXPECT_EQ(IsShown("flyerDog"), isThere);
    }
    // Even the lowest draw brings no dog when SetUp is given false.
    engine().random.scripted = {0};
    menu.SetUp(false);
    EXPECT_FALSE(IsShown("flyerDog"));
}

TEST_F(MainRoomTest, AStoredEventClosesTheMenuThatItWasStartedFrom) {
    GM->SetEventBeforeWork("test_control", "GREETING", false);
    Tap("BTN_MENU:99");
    Tap("BTN_MENU:4");
    player.talk();
    player.settle();
    EXPECT_EQ(GM->eventPhase, ROOM_IDLE);
    EXPECT_FALSE(IsShown("MenuScreen_MT"));
    // The menu must be closed for good: the room's own button can be tapped again, so nothing is
    // left lying over it.
    EXPECT_TRUE(player.canTap(Target("BTN_MENU:99")));
}

TEST_F(MainRoomTest, ARoomEventWaitsForItsPhaseAndMode) {
    // The first entry is for the other mode. It must neither start nor keep the second one from
    // its turn.
    GM->autoEventMain[0] = {0, "test_control", "STORY", 0, GAME_MODE_COLLECT, 0, false};
    GM->autoEventMain[1] = {0, "test_control", "GREETING", 0, GAME_MODE_DUTY, MENU_OPEN, true};
    GM->autoEventMainNumber = 2;
    // The second entry waits for MENU_OPEN, and the menu is still closed. The tap below opens it,
    // and the event starts within the next frames without a further call.
    EXPECT_FALSE(GM->CheckMainRoomEvent());
    Tap("BTN_MENU:99");
    player.runFrames(5);
    EXPECT_TRUE(IsEventRunning());
    EXPECT_TRUE(IsShown("skipButton"));
    // No other event may start while one runs.
    EXPECT_FALSE(GM->CheckMainRoomEvent());
}

TEST_F(MainRoomTest, ASecondSpotlightReplacesTheFirst) {
    GM->SetBlackHoll(0, 0, 100, 100);
    GM->SetBlackHollParent(1);
    GM->SetBlackHoll(0, 0, 200, 100);
    player.runFrames();
    const auto spotlights = engine().scene.findAll<GOS_BlackHoll>();
    // The first spotlight must be gone after one frame, or two would darken the room.
    ASSERT_EQ(spotlights.count(), 1);
    // The new spotlight, asked for at 0, 0, is measured from the food picture. Depth is left out,
    // as only the place on the screen matters.
    const Vec3 offset = spotlights[0]->hollObject->position() - GM->RoomView().foodImage->node->position();
    EXPECT_LT(offset.xy().length(), 2);
}

TEST_F(MainRoomTest, AFocusMoveEndsEvenWhenItsGoalIsOutsideTheRoom) {
    GOS_Room& room = GM->RoomView();
    room.boardX = 0;
    // The board moves by the given place plus 480, so the goal here is 100.
    GM->SetFocusRoom(100 - 480);
    player.runFrames(6);
    // Six frames at 16 each make 96. The seventh goes only the 4 that are left, not on to 112.
    EXPECT_EQ(room.boardX, 96);
    player.runFrames();
    EXPECT_EQ(room.boardX, 100);

    // The goal, -1520, cannot be reached. If the move went on trying, it would pull the board back
    // during the drag, and the drag could not bring it past 200.
    GM->SetFocusRoom(-2000);
    player.runFrames(10);
    player.drag({0, 0}, {300, 0});
    EXPECT_GT(room.boardX, 200);
}

TEST_F(MainRoomTest, APhotoTileLeavesTheScrollAlone) {
    GOS_Room& room = GM->RoomView();
    const Vec3 before = room.node->position();
    GM->photoSplitData[0] = {0, 0, 1080, 1920};
    room.SetPhotoPos(0);
    // The frame lets the room take up the tile. After -1 the whole position has to be back, depth
    // included.
    player.runFrames();
    EXPECT_EQ(room.node->position().xy(), Vec2(540, -120));
    room.SetPhotoPos(-1);
    player.runFrames();
    EXPECT_EQ(room.node->position(), before);
}

TEST_F(MainRoomTest, TheTalkFaceWearsTheDogsCoat) {
    // The coat shows only with this setting on. Colour 2 then picks the face whose name ends in b.
    GM->player->dogColorEnable = true;
    GM->dogStatus[3].hairColor = 2;
    GM->EntryFaceObject("inu_3", 201);
    const NodeRef face = GM->faceData.faceObject;
    EXPECT_EQ(face->name, "chara_inu_3b");
    EXPECT_EQ(face->position().x, -240);
    EXPECT_TRUE(face->get<GOS_EVENT_FACE>()->windows[1]->activeSelf());
    EXPECT_FALSE(face->get<GOS_EVENT_FACE>()->faces[1]->activeSelf());

    // A face goes only when it is called by its own name. The node is marked as dying at once, so
    // no frame is needed before the check.
    GM->RemoveFaceObject("yatsu");
    EXPECT_FALSE(face->isDying());
    GM->RemoveFaceObject("inu_3");
    EXPECT_TRUE(face->isDying());
}

TEST_F(MainRoomTest, TheRoomScrollsAtTheSpeedOfTheOptionsSlider) {
    GOS_Room& room = GM->RoomView();
    // Sets the slider to a step through the options, goes back to the room, and returns how far
    // the board moves for a drag of 100.
    const auto scrollBy = [&](int step) {
        Tap("BTN_MENU:99");
        Tap("BTN_MENU:8");
        const GOS_SlideBar& slider = *GM->objMG->rSpeedSlider;
        // Pushes the knob against the left end first, so the next drag starts from a known place
        // whatever step was set before. From -161 each step is 80.5 wide: step 4 goes 322 to the
        // right and ends at 161.
        player.drag(slider.tumamiObj->position().xy(), {-400, 0});
        player.drag({-161, slider.tumamiObj->position().y}, {80.5f * static_cast<float>(step), 0});
        constexpr Table<const char*, 5> READINGS{"1x", "1.5x", "2x", "2.5x", "3x"};
        EXPECT_EQ(slider.dispPar->text, READINGS[step]);
        Tap("BTN_CLOSE");
        player.pressBack();
        WaitUntilIdle();
        // The same start for each step, so that only the speed can make the distances differ.
        room.boardX = 100;
        player.drag({-200, 0}, {100, 0});
        return room.boardX - 100;
    };
    const float once = scrollBy(0);
    EXPECT_GT(once, 50);
    EXPECT_EQ(GM->player->roomSpeed, 0);
    // The steps go up and then down, so a lower speed has to take effect as well. Step 1 is stored
    // as 5 and scrolls 1.5 times as far, step 2 as 10 and twice as far, step 4 as 20 and three
    // times as far.
    for (const auto& [step, times] : {std::pair{2, 2.f}, {4, 3.f}, {1, 1.5f}}) {
        EXPECT_NEAR(scrollBy(step), once * times, 1) << "step " << step;
        EXPECT_EQ(GM->player->roomSpeed, step * 5);
    }
}

TEST_F(MainRoomTest, OpeningTheOptionsKeepsASpeedThatTheSliderHasNoStepFor) {
    for (const int speed : {-5, 7, 40}) {
        GM->player->roomSpeed = speed;
        Tap("BTN_MENU:99");
        Tap("BTN_MENU:8");
        // Gives the slider frames in which it could write its own value back. The stored speed
        // must survive them.
        player.runFrames(10);
        EXPECT_EQ(GM->player->roomSpeed, speed);
        // The knob shows the nearest step it has: -5 gives -1 and is held at 0, 7 / 5 is cut to 1,
        // and 40 gives 8 and is held at 4.
        EXPECT_EQ(GM->objMG->rSpeedSlider->slideValue, std::clamp(speed / 5, 0, 4));
        Tap("BTN_CLOSE");
        player.pressBack();
        WaitUntilIdle();
    }
}

TEST_F(MainRoomTest, TheRoomSpeedLabelKeepsItsTextForANegativeSpeed) {
    const NodeRef node = SceneNode::create("speedLabel");
    node->setActive(false);
    const Ref<Label> text = node->add<Label>();
    GOS_NitifGohan& label = *node->add<GOS_NitifGohan>();
    label.text = text;
    label.checkGenre = GOS_NitifGohan::ROOM_SPEED;
    // The order matters, as one label goes through all cases: -1 has no text of its own, so it
    // keeps the "Fast" that 10 has set.
    const std::pair<int, Text> cases[] = {
        {0, {"ふつう", "Slow"}}, {5, {"やや速い", "Medium"}}, {10, {"速い", "Fast"}}, {-1, {"速い", "Fast"}}};
    for (const auto& [speed, shown] : cases) {
        GM->player->roomSpeed = speed;
        label.SetText();
        EXPECT_EQ(label.text->text, shown.str()) << "speed " << speed;
    }
}

TEST_F(MainRoomTest, AQuestionThatMustBeHeldFillsItsRing) {
    GM->SetBuyYesNo("?", true);
    player.settle();
    const NodeRef yes = Target("BTN_YES").matches()[0];
    const GOD_RingGauge& ring = *yes->getInChildren<GOD_RingGauge>();
    engine().input.pressFinger(0, worldToScreen(yes->position().xy()));
    // The finger stays down on the button. After 61 frames the ring is a little over half full, so
    // the question is not answered yet and letting go can still empty it.
    player.runFrames(61);
    EXPECT_NEAR(ring.ringImage->fillAmount, 0.55f, 0.01f);
    engine().input.releaseFinger(0, worldToScreen(yes->position().xy()));
    player.runFrames(3);
    EXPECT_EQ(ring.ringImage->fillAmount, 0);
}

TEST_F(MainRoomTest, TheDispenserShowsTheFoodThatIsLeft) {
    // Four charges for the four pictures. Even 3 portions show some food; the empty picture
    // appears at 0.
    const std::pair<int, const char*> cases[] = {{96, "Images/Rooms/dispenser"},
                                                 {40, "Images/Rooms/dispenser_2"},
                                                 {3, "Images/Rooms/dispenser_1"},
                                                 {0, "Images/Rooms/dispenser_0"}};
    const Ref<SpriteRenderer> body =
        Target("dispenserButton").matches()[0]->parent()->findChild("pictures/body")->get<SpriteRenderer>();
    for (const auto& [charge, picture] : cases) {
        GM->player->foodCharge = charge;
        // The picture follows the charge only as a frame runs. The renderer itself stays the same,
        // so it is looked up once.
        player.runFrames();
        EXPECT_EQ(body->sprite, resources::sprite(picture)) << charge;
    }
}

TEST_F(MainRoomTest, ABannerOverAShopLeavesItsTitleAndButtonsInView) {
    // Shows the banner anew at each call, because its place depends on what is open at that time.
    // The bounds are read with no frame in between, so the message call itself has to place it.
    const auto banner = [] {
        GM->DispSystemMessage("You bought a Red Cushion.", true);
        return GM->unloadsSOM->sysMesWindow->get<SpriteRenderer>()->bounds();
    };
    EXPECT_GT(banner().y, 600); // in the room, below the money window

    for (const char* step : {"BTN_MENU:99", "BTN_MENU:3", "goodsShopButton"}) Tap(step);
    const Rect shown = banner();
    const Rect title = Target("\"Dog Goods\"").matches()[0]->get<Label>()->bounds();
    EXPECT_TRUE(shown.intersection(title).empty());
    for (const char* button : {"buyButton", "closeButton", "BTN_TAB:0"})
        EXPECT_TRUE(shown.intersection(Target(button).matches()[0]->get<BoxCollider>()->bounds()).empty()) << button;
}

TEST_F(MainRoomTest, ABannerInAScenesCornerKeepsAboveItsSkipButton) {
    GM->HideMenuButton();
    player.runFrames();
    // As while a scene runs, which shows the skip button in the corner.
    Show(GM->unloadsSOM->skipButton);
    // Long on purpose: a wide banner is the one that could reach the button in the corner.
    GM->DispSystemMessage("Chapter One: The Long Rain, and a good deal more", true);
    const Rect shown = GM->unloadsSOM->sysMesWindow->get<SpriteRenderer>()->bounds();
    EXPECT_TRUE(shown.intersection(GM->unloadsSOM->skipButton->get<BoxCollider>()->bounds()).empty());
    EXPECT_LT(shown.y, 0); // still at the foot, clear of the scene above
}

TEST_F(MainRoomTest, ABannerThatTheKeyboardWouldHideStandsAboveItWhileItIsOpen) {
    GM->HideMenuButton();
    player.runFrames();
    const auto banner = [] { return GM->unloadsSOM->sysMesWindow->get<SpriteRenderer>()->bounds(); };
    // Both orders count: a banner already up has to move when the keyboard opens, and one that
    // comes later has to start above it.
    for (const bool isBannerFirst : {true, false}) {
        // As a scene asks for a name, with its skip button in the corner: the banner, then the keyboard.
        Show(GM->unloadsSOM->skipButton);
        if (isBannerFirst) GM->DispSystemMessage("Please name your dog.", false);
        // Used only when the banner comes first; it must then return to exactly this place once
        // the keyboard closes.
        const Rect alone = banner();
        engine().keyboard.open({});
        if (!isBannerFirst) GM->DispSystemMessage("Please name your dog.", false);
        player.runFrames(2);
        EXPECT_TRUE(banner().intersection(engine().keyboard.faceBounds().value()).empty()) << isBannerFirst;
        // The middle of the screen is 0, so half the height is its upper edge. Moving up must not
        // push the banner past it.
        EXPECT_LT(banner().max().y, GP::g->screenHeight / 2) << isBannerFirst;
        engine().keyboard.close();
        player.runFrames();
        if (isBannerFirst) EXPECT_EQ(banner(), alone);
    }
}

TEST_F(MainRoomTest, ThePickedGoodsSaysWhichSpotItNeeds) {
    for (const char* step : {"BTN_MENU:99", "BTN_MENU:3", "goodsShopButton"}) Tap(step);
    // Nothing is picked yet, so neither mark may show.
    EXPECT_FALSE(IsShown("fitsSmall") || IsShown("fitsLarge"));
    Tap("\"Red Cushion\"");
    EXPECT_TRUE(IsShown("fitsSmall") && !IsShown("fitsLarge"));
    Tap("BTN_TAB:4");
    Tap("BTN_SELECT:0");
    EXPECT_FALSE(IsShown("fitsSmall") || IsShown("fitsLarge")); // food takes no spot
}

TEST_F(MainRoomTest, TheGuideHasTheLastWordAsSoonAsTheEndIsTappedAway) {
    Do("join_dog 1 2 3");
    Do("script evt02_event X_CLOSING 1");
    const NodeRef banner = GM->unloadsSOM->sysMesObject;
    // Taps the talk onwards until the banner comes. The banner is looked for before each tap, so
    // no tap can close it here. The end is long, hence thirty times the usual patience.
    player.waitUntil(
        [&] {
            if (banner->activeInHierarchy()) return true;
            player.tapAt({0, -580});
            return false;
        },
        "the end's banner", 30 * Player::PATIENCE_FRAMES);
    player.runFrames(30);
    player.tapAt({0, 0});
    ASSERT_FALSE(banner->activeInHierarchy());
    int emptyFrames = 0;
    // Counts the frames in which nobody speaks after the banner is tapped away. The limit of 120
    // turns a guide who stays silent into a failure instead of an endless loop.
    while (!GP::gEvt->hasMessageWindow() && emptyFrames < 120) {
        player.runFrames();
        ++emptyFrames;
    }
    EXPECT_LE(emptyFrames, 3) << "the room stands empty between the end and the guide's last line";
    player.talk();
    // The story counts as finished only once the guide's last line has been read.
    EXPECT_TRUE(play.holds({"flag", "STORY_FINISHED"}));
}

class WindowedRoomTest : public RoomTest {
protected:
    WindowedRoomTest() : RoomTest(halfSizeWindow()) {}
};

TEST_F(WindowedRoomTest, TheRoomComesUpFromALoadingWithItsPicturesReady) {
    int shownFrames = 0;
    player.afterFrame = [&] {
        // The counter grows only in frames of the fade-in, since the tests before it cut the
        // condition short. The pictures are thus checked once, in the first frame that shows the
        // room, and before that frame is drawn.
        if (GM->nowGameEvent == MAINROOM && GM->eventPhase == ROOM_FADE_IN && shownFrames++ == 0)
            // A budget of nothing still loads one picture, and then says whether that was the last.
            EXPECT_TRUE(engine().prepareDrawing(0));
        engine().draw();
    };
    player.goAway(60);
    player.waitUntil(isRoomIdle, "the room");
    // Proves that the fade-in was seen at all; otherwise the check in the hook could be passed
    // over without a word.
    EXPECT_GT(shownFrames, 0);
}

} // namespace
