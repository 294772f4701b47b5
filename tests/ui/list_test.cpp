/*
 * Exercises the scrolling list from the outside: dragging, the wheel, grid layout, removal,
 * refusal of rows and stretching. The fixture loads one prefab, fills its board with numbered rows
 * and then sends finger or wheel input. The plate is the window that masks the board, and boardY
 * tells how far the board has moved up behind it. The scroll range is the content height less the
 * plate height, and many of the expected numbers follow from that.
 */
#include "ui/scroll_list.h"
#include "ui/widget_test.h"
#include "ui/windows.h"

/// A plate 400 high with lines of 100.
class ScrollList : public WidgetTest {
protected:
    void SetUp() override {
        // The services must be up first, since making the prefab needs the game manager.
        WidgetTest::SetUp();
        root = Make("StretchList");
        board = root->getInChildren<GOS_ScrollBoard>();
        plate = board->Plate();
    }

    // Clears, adds and then finishes, in that order, and runs a frame so that the new rows can be
    // tapped. A row's number is its button value, which tells the rows apart in the reports.
    void Fill(int rows) {
        board->Clear();
        for (int i = 0; i < rows; ++i) board->AddRow("Test/WidgetRow")->get<buttonAction>()->gBtnValue = i;
        board->Finish();
        runFrames();
    }

    NodeRef root;
    Ref<GOS_ScrollBoard> board;
    Ref<GOS_ListPlate> plate;
};

TEST_F(ScrollList, FollowsTheFingerWithinItsRange) {
    board->bottomHeight = 20;
    Fill(6);
    Press({0, -100});
    // Eight units are still within the slack of a tap. They are not made up later: the move to y =
    // 8 scrolls 100, counted from -92, and not 108 from where the finger went down.
    MoveTo({0, -92});
    EXPECT_EQ(plate->boardY, 0) << "still a tap";
    MoveTo({40, 8});
    runFrames(10);
    EXPECT_EQ(board->node->localPosition.xy(), Vec2(0, 100)) << "a resting finger moves nothing";
    MoveTo({40, 400});
    EXPECT_EQ(Release(), Reports{});
    // Six lines and the 20 at the bottom make 620, less the plate's 400. The drag asked for far
    // more, so the end of the range holds it.
    EXPECT_EQ(plate->boardY, 220);

    const auto bar = plate->barObject->get<GOS_ListBar>();
    // At the end of the range the lower edge of the bar's handle meets the lower end of its
    // travel.
    EXPECT_NEAR(bar->image->localPosition.y - bar->barDataSize / 2, -bar->zeroPosY, 0.01);

    Press({0, 300});
    MoveTo({0, 0});
    EXPECT_EQ(plate->boardY, 220) << "began outside";
}

TEST_F(ScrollList, TheWheelScrollsItUnlessABackdropCoversIt) {
    Fill(8);
    const auto turn = [&](float notches) {
        running.input.movePointer(worldToScreen({0, 0}));
        running.input.turnWheel(notches);
        runFrames(2);
    };
    const auto backdrop = MakeButton<GOS_BackScreen>(BTN_BACKSCREEN, {0, 0, -40});
    runFrames();
    // As a dialog asks over the list: its rows cannot be tapped, and the list stays where it is.
    turn(-1);
    EXPECT_EQ(plate->boardY, 0);
    backdrop->node->setActive(false);
    runFrames();
    turn(-1);
    EXPECT_EQ(plate->boardY, DrugBoard::WHEEL_STEP);
}

TEST_F(ScrollList, LaysOutAGridAndGlidesOverARemovedRow) {
    board->rowNumber = 3;
    board->SetElementSize(200, 100);
    Fill(7);
    // Seven elements in three columns need three lines. That is less than 400, so there is nothing
    // to scroll and no bar.
    EXPECT_EQ(plate->boardHeight, 300);
    EXPECT_FALSE(plate->barObject->activeSelf());
    EXPECT_EQ(board->element[6]->localPosition, Vec3(0, -50, -1));

    board->RemoveElement(2, true);
    runFrames(6);
    EXPECT_EQ(board->elementNumber, 6);
    EXPECT_EQ(board->element[5]->localPosition, Vec3(400, 50, -1));
    EXPECT_FALSE(plate->noItemDisp->activeSelf());
    Fill(0);
    EXPECT_TRUE(plate->noItemDisp->activeSelf());
}

TEST_F(ScrollList, RefusesBadPositionsAndDestroysTheRefusedRow) {
    board->changeElementMax(2);
    Fill(1);
    // One below and one past the allowed positions 0 and 1. The board destroys a row that it
    // refuses, so the caller must not go on using it, and removing at such a position has to be
    // harmless.
    for (const int position : {-1, 2}) {
        const NodeRef row = SceneNode::create("row");
        EXPECT_FALSE(board->AddElement(row, position));
        board->RemoveElement(position, true);
        runFrames();
        EXPECT_FALSE(row);
    }
    EXPECT_TRUE(board->AddRow("Test/WidgetRow"));
    EXPECT_FALSE(board->AddRow("Test/WidgetRow"));
    runFrames();
    EXPECT_EQ(board->node->getAllInChildren<buttonAction>().count(), 2);
}

TEST_F(ScrollList, StretchesUpwardAndItsRowsTakeTapsThere) {
    Fill(10);
    // Row i is centred at 150 - 100 * i, so row 4 is at -250, below the plate's edge at -200.
    EXPECT_EQ(Tap({0, -250}), Reports{}) << "row 4 is below the plate";
    Tap({0, 800});
    EXPECT_EQ(plate->preRect, (IntRect{-420, -200, 840, 700}));
    // Ten rows make 1000, less the stretched height of 700. The top edge is now at 500, which puts
    // row 0 at 450.
    EXPECT_EQ(plate->boardMaxY, 300);
    EXPECT_EQ(Tap({0, 450}), (Reports{{BTN_SELECT, 0}}));
    Tap({300, 850});
    EXPECT_EQ(plate->preRect, (IntRect{-420, -200, 840, 400}));
}

TEST_F(ScrollList, StretchedDownwardItsBoxKeepsToTheMask) {
    Fill(10);
    const auto window = root->get<GOS_StretchWindow>();
    window->isStretchUpward = false;
    window->isStretchLoward = true;
    const auto bar = plate->barObject->get<GOS_ListBar>();
    Tap({0, 800});
    EXPECT_EQ(plate->preRect, (IntRect{-420, -500, 840, 700}));
    // Stretching down leaves the top edge at 200, so the rows stay in place and row 6 at 150 - 600
    // comes into view.
    EXPECT_EQ(Tap({0, -450}), (Reports{{BTN_SELECT, 6}}));
    // The bar's groove runs the whole height of the mask.
    EXPECT_EQ(bar->node->position().y, -150);
    EXPECT_EQ(bar->track->drawnSize().y, 684);
    Tap({300, 850});
    EXPECT_EQ(plate->preRect, (IntRect{-420, -200, 840, 400}));
    EXPECT_EQ(Tap({0, -450}), Reports{});
    EXPECT_EQ(bar->node->position().y, 0);
    EXPECT_EQ(bar->track->drawnSize().y, 384);
}

TEST_F(ScrollList, KeepsAHeightGivenBeforeItHasBegun) {
    // Made directly and not through Make, which would run a frame and let the plate begin before
    // its height is given.
    const auto fresh = GM->CreatePrefabObject("Test/StretchList", 0, 0, 0)->getInChildren<GOS_ListPlate>();
    fresh->ResetBoardElement(1000);
    runFrames();
    EXPECT_EQ(fresh->boardMaxY, 600);
}
