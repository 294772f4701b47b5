/*
 * Loads the prefabs of the dogs in their three coats, the sub dogs and the guests, and checks that
 * each can take the common poses and reports the right button when tapped. ExpectFigure does this
 * for one prefab, and the test feeds it names from the fixed tables together with the ID and value
 * to expect.
 */
#include "data/fixed_tables.h"
#include "room/figures.h"
#include "support/test_engine.h"
#include "ui/button.h"

namespace {

using CastTest = EngineTest;

/// Sitting, delighted, asleep and peeking. Seats count on everyone having these.
constexpr std::array COMMON_POSES{0, 1, 5, 10};

void ExpectFigure(const std::string& name, gButtonID id, int value) {
    SCOPED_TRACE(name);
    const NodeTemplate* stored = NodeTemplate::load("Prefabs/Inus/" + name);
    ASSERT_TRUE(stored);
    const auto figure = stored->instantiate()->get<GOS_InuObject>();
    figure->SetInit();
    for (const int pose : COMMON_POSES) {
        ASSERT_TRUE(figure->action[pose]);
        // Looked for under the pose: nothing switches a visitor's tap rectangles but the pose itself.
        const auto tap = figure->action[pose]->getInChildren<buttonAction>();
        ASSERT_TRUE(tap);
        EXPECT_EQ(tap->gBtnID, id);
        EXPECT_EQ(tap->gBtnValue, value);
    }
}

TEST_F(CastTest, EveryFigureCanBeSeatedAndAnswersATapAsItself) {
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog) {
        for (const char* coat : {"", "_a", "_b"})
            ExpectFigure(FixedTables::dogPrefabName[dog] + coat, BTN_TAP_DOG, dog);
    }
    // Sub dogs are numbered from 1, so the last number is included.
    for (int dog = 1; dog <= SUB_DOG_DATA_NUMBER; ++dog) {
        ExpectFigure(FixedTables::subDogPrefabName[dog], BTN_TAP_SUBDOG, dog);
    }
    // Guests 1, 2 and 8 are missing here because their taps carry other button IDs, checked below.
    for (const int guest : {0, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}) {
        ExpectFigure(FixedTables::guestPrefabName[guest], BTN_TAP_GUEST, guest);
    }
    ExpectFigure(FixedTables::guestPrefabName[1], BTN_WHITE_DOG, 1);
    ExpectFigure(FixedTables::guestPrefabName[2], BTN_WHITE_DOG, 0);
    ExpectFigure(FixedTables::guestPrefabName[8], BTN_TAP_YATSU, 0);
}

} // namespace
