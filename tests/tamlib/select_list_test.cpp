/*
 * Drives a list of ten digits by touch and reads what it draws as a string of item names. Each
 * frame latches the touches, lets the list process them, draws it and then asks for the chosen
 * item, in that order. A result of -1 means that nothing was chosen.
 */
#include "tamlib/fake_touch.h"
#include "tamlib/select_list.h"

#include <gtest/gtest.h>

namespace {

/// Items "0" to "9" in lines 100 high, three of them shown; the bar is at x 200.
struct DigitList final : TamLib_SelectList {
    DigitList() : TamLib_SelectList(11, 1, 1) {
        setSize(200, 100);
        setSpace(0, 0);
        for (int i = 0; i < 10; ++i) entryItem(-1, std::to_string(i));
        isPinchBar = true;
        startProc();
    }

    // Called before the items of each draw, so drawn holds only the latest picture.
    void drawButtonUnder(const IntRect&) override { drawn.clear(); }
    void drawButton(const Item& item, const IntRect&, bool) override { drawn += item.names[0]; }
    void drawButtonUpper(const IntRect&) override {}
    void drawListUnder(const IntRect&) override {}
    void drawList(const Item&, const IntRect&, bool) override {}
    void drawListUpper(const IntRect&) override {}

    std::string drawn;
};

class SelectListTest : public testing::Test {
protected:
    int frame() {
        touch.setClicked();
        list.proc(touch);
        list.draw();
        return list.checkTouchSelect(touch);
    }
    int tap(int x, int y) {
        // Press and release need a frame each. The choice comes with the release, so the result of
        // the first frame is dropped.
        touch.down(x, y);
        frame();
        touch.up(x, y);
        return frame();
    }

    FakeTouch touch;
    DigitList list;
};

} // namespace

TEST_F(SelectListTest, EditsItemsAndRefusesPlacesOutside) {
    // Place 11 lies outside the ten items. The insertion after it fills the list to its limit of
    // eleven, so the next one is refused too.
    EXPECT_EQ(list.insertItem(11, "x"), -1);
    EXPECT_EQ(list.insertItem(1, "a"), 1);
    EXPECT_EQ(list.insertItem(1, "x"), -1);
    // Deleting returns the number of items left, so an unchanged 11 means nothing was removed.
    EXPECT_EQ(list.deleteItem(11), 11);
    EXPECT_FALSE(list.changeItem(0, -1));
    list.setCursorPos(10);
    EXPECT_EQ(list.deleteItem(0), 10);
    // The cursor stood on the last item and moves back to stay inside the list.
    EXPECT_EQ(list.getCursorPos(), 9);
    // Moves an item rather than swapping two: "a12" becomes "2a1".
    list.sortItem(0, 2);
    frame();
    EXPECT_EQ(list.drawn, "2a1");

    // The call tells whether the id was already known, and stores it if there is room. A hundred
    // fit, so 101 stays unknown.
    for (int id = 1; id <= 101; ++id) EXPECT_FALSE(list.setListID(id));
    EXPECT_TRUE(list.setListID(100));
    EXPECT_FALSE(list.setListID(101));
}

TEST_F(SelectListTest, TheFirstTapMovesTheCursorAndTheSecondChooses) {
    EXPECT_EQ(tap(50, 150), -1);
    EXPECT_EQ(tap(50, 150), 1);
    list.oneClickEntry = true;
    EXPECT_EQ(tap(50, 250), 2);
    list.setActiveFlag(2, false);
    EXPECT_EQ(tap(50, 250), -1);
}

TEST_F(SelectListTest, ScrollsByDragPageAndKnob) {
    touch.down(50, 250);
    // Dragged up by 130, the view covers 130 to 430 and cuts through the items 1 to 4. After the
    // release it settles on a whole line.
    touch.fingerMoved(0, 50, 120);
    frame();
    frame();
    EXPECT_EQ(list.drawn, "1234");
    touch.up(50, 120);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(list.drawn, "123");

    // A tap on the bar below the knob moves on by a page of three.
    tap(240, 290);
    EXPECT_EQ(list.drawn, "456");

    touch.down(240, list.getPinchY() + 5);
    touch.fingerMoved(0, 240, 900);
    frame();
    EXPECT_EQ(list.drawn, "789");

    // Three lines of 100 make the list 300 high, so the knob has no travel left to compute a
    // position from. The finger is still down.
    list.setPinchMinHeight(300);
    frame();
    EXPECT_EQ(list.drawn, "789") << "a knob as tall as its list has nowhere to go";
}

TEST_F(SelectListTest, AnExtraButtonTakesTheTouchForOneFrameOnly) {
    list.setExItemNumber(2);
    list.setExRect(1, 500, 0, 100, 100);
    touch.tap(550, 50);
    // Extra buttons report 1000 plus their index, and taking the click hides it from other checks
    // until the next latch.
    EXPECT_EQ(list.checkExTouchSelect(touch), 1001);
    EXPECT_FALSE(touch.checkClick());
    touch.tap(0, 0);
    EXPECT_TRUE(touch.checkClick());
}
