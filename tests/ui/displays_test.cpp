/*
 * Checks the widgets that show values: numbers, counters, a slider, icons, the money window and
 * the dimming layers. Most tests fetch one widget from a shared prefab tree, set a value, run
 * frames and read back sprites, digits, texts or colours. Frame counts matter, since counters,
 * timed windows and fades advance frame by frame. Values at the edge, such as unknown icon numbers
 * or a slider without steps, have to leave a sensible display.
 */
#include "data/save_data.h"
#include "ui/icons.h"
#include "ui/money_window.h"
#include "ui/numbers.h"
#include "ui/slider.h"
#include "ui/widget_test.h"

class Displays : public WidgetTest {
protected:
    // The tree is made on the first call and reused by later ones, so several widgets of one test
    // live side by side.
    template <class T> Ref<T> The() { return (root ? root : root = Make("Displays"))->getInChildren<T>(); }

    NodeRef root;
};

TEST_F(Displays, NumberShowsCommasOnlyBetweenDigits) {
    const auto display = The<NumberDisplay>();
    const struct {
        int value;
        std::string shown;
        // The positions fit 14.5 for each digit after the first, cut to a whole number: 14 for two
        // digits, 29 for three, 87 for seven. Commas add nothing.
        float x;
    } cases[] = {{1234567, "1,234,567", 87},  {0, "0", 0}, {12, "12", 14}, {100, "100", 29},
                 {10000001, "0,000,001", 87}, {-5, "", 0}};
    for (const auto& [value, shown, x] : cases) {
        display->dispValue = value;
        runFrames();
        std::string read;
        for (const NodeRef slot : display->numObj)
            if (const int picture = slot->get<Numbers>()->number; picture >= 0)
                read.insert(0, 1, "0123456789/x,"[picture]);
        EXPECT_EQ(read, shown);
        EXPECT_EQ(display->node->position().x, x) << value;
    }
}

TEST_F(Displays, CounterStopsExactlyHoweverSmallTheStep) {
    const auto counter = The<Number_Counter>();
    const struct {
        // The speed sets how long the count takes, whatever the distance: at speed 1, both 60 and
        // 1 take about 299 frames. Near 99,999,999 neighbouring 32-bit floats are 8 apart, so a
        // tiny step added in them would be lost.
        int from, to, speed;
    } cases[] = {{100, 160, 1}, {10'000'000, 10'000'005, 20}, {100'000, 100'001, 1}, {99'999'999, 99'999'998, 4}};
    for (const auto& [from, to, speed] : cases) {
        counter->SetFastValue(from);
        counter->SetValue(to, speed);
        // For speed 20 this is 299 / 20 - 1 = 13 frames, just short of the end, and the next three
        // go past it.
        runFrames(299 / speed - 1);
        EXPECT_NE(counter->dispValue, to);
        runFrames(3);
        double read = 0;
        for (int place = 7; place >= 0; --place) read = read * 10 + counter->numbers[place]->get<NumberOne>()->dnum;
        EXPECT_EQ(read, to);
        runFrames();
        // Sounds are reset in each pass, so this shows that the finished counter no longer asks
        // for the coin.
        EXPECT_FALSE(GM->usedSound[SE_COIN]);
    }
}

TEST_F(Displays, CounterStoppedWhereItStandsShowsWholeDigits) {
    const auto counter = The<Number_Counter>();
    counter->SetFastValue(0);
    counter->SetValue(299, 1);
    runFrames(15);
    // After 15 frames at about 1 a frame the counter is already near 15. Stopping there must leave
    // the tens digit at exactly 1, not part of the way through its roll.
    counter->SetValue(15, 1);
    runFrames();
    EXPECT_EQ(counter->numbers[1]->get<NumberOne>()->dnum, 1);
}

TEST_F(Displays, SliderSnapsToTheNearestStep) {
    const auto slider = The<GOS_SlideBar>();
    slider->SetInit(7, 10);
    slider->ResetValue();
    // The track reaches 161 to either side, so 7 of 10 stands at -161 + 322 * 0.7 = 64.4.
    EXPECT_NEAR(slider->tumamiObj->position().x, 64.4, 0.01);
    Press({64, 0});
    // The height of the finger does not matter. (100 + 161) / 322 is 0.81, which snaps to step 8
    // of 10.
    MoveTo({100, 200});
    EXPECT_EQ(slider->dispPar->text, "80%");
    MoveTo({500, 0});
    EXPECT_EQ(slider->slideValue, 10);
    Release();

    slider->ParKind = GOS_SlideBar::TIMES;
    slider->SetInit(1, 4);
    slider->ResetValue();
    EXPECT_EQ(slider->dispPar->text, "1.5x");
    setCurrentLanguage(Language::Japanese);
    slider->ResetValue();
    // The language is global, so it is put back before the check.
    setCurrentLanguage(Language::English);
    EXPECT_EQ(slider->dispPar->text, "1.5倍");

    slider->ParKind = GOS_SlideBar::PERCENT;
    // With no steps at all, dragging has nothing to divide by and the value must stay 0.
    slider->SetInit(0, 0);
    slider->ResetValue();
    Press({-161, 0});
    MoveTo({100, 0});
    EXPECT_EQ(slider->slideValue, 0);
}

TEST_F(Displays, IconsShowNothingForAnUnknownNumber) {
    const auto item = The<GOS_ItemIcon>();
    item->SetZeniIcon(GOS_ItemIcon::BOLO, 3);
    EXPECT_TRUE(item->picture->node->activeSelf());
    EXPECT_TRUE(item->iconBase->bases[2]->activeSelf());
    item->SetWeaponIcon(999, 99);
    EXPECT_FALSE(item->picture->node->activeSelf());
    EXPECT_FALSE(item->iconBase->bases[2]->activeSelf());

    const auto face = The<GOS_GuestFaceIcon>();
    // Half transparent to begin with, because the changes of tint below must keep the alpha that
    // they find.
    face->picture->color = Color::white().withAlpha(0.5f);
    face->SetOnIconSil(3, true, false);
    EXPECT_EQ(face->picture->color, Color(0, 0, 0).withAlpha(0.5f));
    face->SetOnIconSil(3, false, false);
    EXPECT_EQ(face->picture->color, Color(0.113f, 0.113f, 0.113f).withAlpha(0.5f));
    face->SetOnIcon(3);
    EXPECT_EQ(face->picture->color, Color::white().withAlpha(0.5f));
    face->SetOnIcon(14);
    EXPECT_FALSE(face->picture->node->activeSelf());

    const auto dog = The<GOS_DogIcon>();
    GM->player->dogColorEnable = false;
    dog->SetActiveIcon(3, 2);
    EXPECT_EQ(dog->iconObj[3]->get<SpriteRenderer>()->sprite,
              resources::sprite("Images/Inus/Face/color/icon_face_i03"));
    dog->SetActiveIcon(8, 0);
    EXPECT_FALSE(dog->iconObj[3]->activeSelf());

    GM->player->gameMode = GAME_MODE_UNCHOSEN;
    SceneNode::create("note")->add<GOS_NoteSpriteChanger>();
    // Nothing is compared here: the frame only has to get through while no game mode has been
    // chosen.
    runFrames();
}

TEST_F(Displays, MoneyWindowReturnsToItsLastingState) {
    const auto window = SceneNode::create("money")->add<GOS_MoneyWindow>();
    runFrames();
    window->SetDisp(false);
    window->SetTimeDisp(60);
    runFrames(59);
    EXPECT_TRUE(window->node->activeSelf());
    runFrames();
    EXPECT_FALSE(window->node->activeSelf());
    window->SetTimeDisp(60);
    // Changes the lasting state while the timed one is still running, so the end of the 60 frames
    // must leave the window open.
    window->SetDisp(true);
    runFrames(61);
    EXPECT_TRUE(window->node->activeSelf());
}

TEST_F(Displays, DimmingFadesRevivesAndCoversTheView) {
    DarkScreen& dark = GM->darkScrn;
    // Moved off the origin first, so that a layer centred on the world instead of the view would
    // leave a gap.
    Camera::main()->node->localPosition.y = 240;
    GM->EntryDarknessScreen("A", -10, 3);
    const NodeRef fill = dark.layers[0].darknessScreen;
    const auto mesh = fill->get<MeshRenderer>();
    EXPECT_EQ(mesh->bounds().intersection(cameraView()), cameraView());
    EXPECT_EQ(Tap({500, 1180}, 9), (Reports{{BTN_BACKSCREEN, 3}}));
    EXPECT_FLOAT_EQ(mesh->color.a, 0.25f);

    dark.RemoveDarknessScreen("A");
    runFrames(3);
    GM->EntryDarknessScreen("A", -20);
    runFrames();
    // The figures fit a step of 0.05 a frame: three frames of fading take 0.25 to 0.10, and one
    // frame after the new entry brings 0.15. It is the same mesh, so the fading layer was revived
    // and not replaced.
    EXPECT_FLOAT_EQ(mesh->color.a, 0.15f);
    EXPECT_EQ(dark.buttonUnderLineNow, -20);

    // With A there are five layers in use after E, and the sixth is refused.
    for (const char* name : {"B", "C", "D", "E", "sixth"}) GM->EntryDarknessScreen(name, 0);
    EXPECT_FALSE(SceneNode::findActive("sixth"));
    dark.RemoveAllDarknessScreen();
    runFrames(3);
    EXPECT_FALSE(fill);
}
