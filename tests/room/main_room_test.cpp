#include "control/effect_objects.h"
#include "control/room_test.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "room/figures.h"
#include "room/flow.h"
#include "room/menu_screen.h"
#include "room/room_registry.h"
#include "room/room_view.h"

namespace {

class MainRoomTest : public RoomTest {
protected:
    void Tap(const std::string& target) { player.tap(Target(target)); }
    static bool IsShown(const std::string& target) { return Target(target).isVisible(); }

    /// Runs the machine once as if a button had reported.
    static void Report(gButtonID id, int value = 0) {
        GM->gBtnID = id;
        GM->gBtnValue = value;
        GM->gProcMainRoom();
    }
};

TEST_F(MainRoomTest, ChildLockHintsRepeatEveryFiveTaps) {
    for (const std::string hint : {"Hold", "Hold", "Options", "Options", "", "Hold"}) {
        GM->RemoveSysMessage();
        Report(BTN_ITS_CHILDLOCK);
        EXPECT_EQ(GM->unloadsSOM->sysMesObject->activeSelf(), !hint.empty());
        EXPECT_TRUE(containsText(GM->unloadsSOM->sysMesText->text, hint));
    }
}

TEST_F(MainRoomTest, ADogWithoutAVoiceCanBeTapped) {
    play.run({{"", {"seat", "5", "1", "0"}}});
    GM->dogStatus[5].name = "Genpachi";
    Tap("BTN_TAP_DOG:5");
    EXPECT_EQ(GM->eventPhase, DOG_TAP_MENU_OPEN);
    EXPECT_TRUE(IsShown("\"Genpachi\""));
}

TEST_F(MainRoomTest, TheFlyerDogStaysForThreeOpenings) {
    GM->chirashiDogNumber = 0;
    GOS_MenuScreen& menu = *GM->objMG->MenuScreen->get<GOS_MenuScreen>();
    const std::pair<int, bool> openings[] = {{30, false}, {29, true}, {99, true}, {99, true}, {99, false}};
    for (const auto& [draw, isThere] : openings) {
        engine().random.scripted = {draw};
        menu.SetUp(true);
        EXPECT_EQ(IsShown("flyerDog"), isThere);
    }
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
    EXPECT_TRUE(player.canTap(Target("BTN_MENU:99")));
}

TEST_F(MainRoomTest, ARoomEventWaitsForItsPhaseAndMode) {
    GM->autoEventMain[0] = {0, "test_control", "STORY", 0, GAME_MODE_COLLECT, 0, false};
    GM->autoEventMain[1] = {0, "test_control", "GREETING", 0, GAME_MODE_DUTY, MENU_OPEN, true};
    GM->autoEventMainNumber = 2;
    EXPECT_FALSE(GM->CheckMainRoomEvent());
    Tap("BTN_MENU:99");
    player.runFrames(5);
    EXPECT_TRUE(IsEventRunning());
    EXPECT_TRUE(IsShown("skipButton"));
    EXPECT_FALSE(GM->CheckMainRoomEvent());
}

TEST_F(MainRoomTest, ASecondSpotlightReplacesTheFirst) {
    GM->SetBlackHoll(0, 0, 100, 100);
    GM->SetBlackHollParent(1);
    GM->SetBlackHoll(0, 0, 200, 100);
    player.runFrames();
    const auto spotlights = engine().scene.findAll<GOS_BlackHoll>();
    ASSERT_EQ(spotlights.count(), 1);
    const Vec3 offset = spotlights[0]->hollObject->position() - GM->RoomView().foodImage->node->position();
    EXPECT_LT(offset.xy().length(), 2);
}

TEST_F(MainRoomTest, AFocusMoveEndsEvenWhenItsGoalIsOutsideTheRoom) {
    GOS_Room& room = GM->RoomView();
    room.boardX = 0;
    GM->SetFocusRoom(100 - 480);
    player.runFrames(6);
    EXPECT_EQ(room.boardX, 96);
    player.runFrames();
    EXPECT_EQ(room.boardX, 100);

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
    player.runFrames();
    EXPECT_EQ(room.node->position().xy(), Vec2(540, -120));
    room.SetPhotoPos(-1);
    player.runFrames();
    EXPECT_EQ(room.node->position(), before);
}

TEST_F(MainRoomTest, TheTalkFaceWearsTheDogsCoat) {
    GM->player->dogColorEnable = true;
    GM->dogStatus[3].hairColor = 2;
    GM->EntryFaceObject("inu_3", 201);
    const NodeRef face = GM->faceData.faceObject;
    EXPECT_EQ(face->name, "chara_inu_3b");
    EXPECT_EQ(face->position().x, -240);
    EXPECT_TRUE(face->get<GOS_EVENT_FACE>()->windows[1]->activeSelf());
    EXPECT_FALSE(face->get<GOS_EVENT_FACE>()->faces[1]->activeSelf());

    GM->RemoveFaceObject("yatsu");
    EXPECT_FALSE(face->isDying());
    GM->RemoveFaceObject("inu_3");
    EXPECT_TRUE(face->isDying());
}

TEST_F(MainRoomTest, TheDispenserShowsTheFoodThatIsLeft) {
    const std::pair<int, const char*> cases[] = {{96, "Images/Rooms/dispenser"},
                                                 {40, "Images/Rooms/dispenser_2"},
                                                 {3, "Images/Rooms/dispenser_1"},
                                                 {0, "Images/Rooms/dispenser_0"}};
    const Ref<SpriteRenderer> body =
        Target("dispenserButton").matches()[0]->parent()->findChild("pictures/body")->get<SpriteRenderer>();
    for (const auto& [charge, picture] : cases) {
        GM->player->foodCharge = charge;
        player.runFrames();
        EXPECT_EQ(body->sprite, resources::sprite(picture)) << charge;
    }
}

TEST_F(MainRoomTest, ABannerOverAShopLeavesItsTitleAndButtonsInView) {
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

TEST_F(MainRoomTest, ThePickedGoodsSaysWhichSpotItNeeds) {
    for (const char* step : {"BTN_MENU:99", "BTN_MENU:3", "goodsShopButton"}) Tap(step);
    EXPECT_FALSE(IsShown("fitsSmall") || IsShown("fitsLarge"));
    Tap("\"Red Cushion\"");
    EXPECT_TRUE(IsShown("fitsSmall") && !IsShown("fitsLarge"));
    Tap("BTN_TAB:4");
    Tap("BTN_SELECT:0");
    EXPECT_FALSE(IsShown("fitsSmall") || IsShown("fitsLarge")); // food takes no spot
}

} // namespace
