/*
 * Drives the debug tools inside a running room: renaming, script and quest lists, patrol and cast
 * rows, the demo panel, the overlay and the mark shown while loading. DebugTest switches the tools
 * on in its constructor; the tests then set game data directly, have a board rebuilt or tap a
 * button, and compare the resulting texts, sizes and flags. The rows are built from the data at
 * that moment, so data has to be set before the board is filled.
 */
#include "control/gevent.h"
#include "control/loading.h"
#include "control/room_test.h"
#include "debug/button_values.h"
#include "debug/displays.h"
#include "debug/rows.h"
#include "room/flow.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

#include <set>

namespace {

class DebugTest : public RoomTest {
protected:
    DebugTest() { GM->CheckDebugCommand("barkpen_probe_3961"); }

    // Rebuilds the patrol board and returns its first row, which shows patrolData[0]. Call it
    // again after a change of data, since an earlier row keeps the old texts.
    static DD_PatrolState& FirstFindRow() {
        GM->SetPatrolState();
        return *GM->unloadsSOM->debug_Patrol_state_board->element[0]->get<DD_PatrolState>();
    }
};

TEST_F(DebugTest, WhoeverIsRenamedToADebugWordTakesThePlayersName) {
    GM->player->playerName = "Aoi";
    for (std::string* name : {&GM->dogStatus[0].name, &GM->guestStatus[3].name}) *name = "Pochi";
    // The same path is taken for a dog, target 0, and for a guest, whose index is offset by
    // GUEST_ID_BASE.
    for (const int target : {0, GUEST_ID_BASE + 3}) {
        GM->SetInputName(target, ROOM_IDLE, true);
        player.type("barkpen_probe_8570");
        WaitUntilIdle();
    }
    EXPECT_EQ(GM->dogStatus[0].name, "Aoi");
    EXPECT_EQ(GM->guestStatus[3].name, "Aoi");
    // Message placeholders must give the new name too, not just the status field.
    EXPECT_EQ(GP::gEvt->CheckReplaceStrings("<dog0>"), "Aoi");
    player.tap(Target("MessageSkipButton"));
    EXPECT_TRUE(GP::gMes->isAutoMessage);
}

TEST_F(DebugTest, LongListsAreWholeAndEveryRowHasItsOwnScript) {
    GM->SetEventDebugList();
    std::set<int> values;
    for (const DebugScript& script : GM->debugEventList) {
        // A name that is missing from its file gives 0 and a repeated one gives 2; either would
        // make the row's script ambiguous or impossible to start.
        EXPECT_EQ(std::ranges::count(TamLib_Event::GetEventNameList("Events/" + script.file), script.name), 1);
        // insert reports false for a value already in the set, which would mean two rows sharing
        // one button value.
        EXPECT_TRUE(values.insert(script.buttonValue).second) << script.name;
    }
    EXPECT_EQ(GM->unloadsSOM->debug_event_board->elementNumber, GM->debugEventList.size());

    // Declares the whole table to be in use, so that the list is built at its greatest length.
    GM->dutyQuestNumber = GM->dutyQuestData.size();
    GM->SetQuestDebugList();
    EXPECT_EQ(GM->unloadsSOM->debug_quest_board->elementNumber, 250);
}

TEST_F(DebugTest, APatrolRowWordsItsRateAndCoolDown) {
    // Using the dog's own value as the requirement makes it exactly met, whatever the starting
    // data gives.
    const int power = GM->GetQuestStatus(GM->dogStatus[0], 0);
    const struct {
        int rate, need, steps;
        // A step is five minutes. 36 steps are 180 minutes and still shown in minutes; 37 steps
        // are 185 minutes and shown as 3 whole hours.
        const char *rateText, *coolText;
    } cases[] = {{0, power, 0, "0%", "----"}, {11, power, 36, "2.65%(芝)", "あと180分"}, {7, 0, 37, "7%", "あと3時間"}};
    for (const auto& c : cases) {
        GM->patrolData[0] = {.pID = 10, .foundRate = c.rate, .needPPower = c.need};
        // The cool-down is indexed by the patrol's pID, 10 here, not by its place in patrolData.
        GM->player->patrolCoolDown[10] = c.steps;
        const DD_PatrolState& row = FirstFindRow();
        EXPECT_EQ(row.rate->text, c.rateText);
        EXPECT_EQ(row.coolTime->text, c.coolText);
    }
}

TEST_F(DebugTest, UnfindingUnclearsTheWholeChainOfDuties) {
    GM->FindByID(10).setupQuestID = 38;
    GM->DutyByID(38).clearOnFlag = 700;
    // The inner assignment yields 249, so the index entry and the slot being filled agree. Quest
    // 40 can then be found by its ID.
    GM->dutyQuestData[GM->dQuestIndex[40] = 249] = {.qid = 40, .clearOnFlag = 701};
    for (const int flag : {700, 701, 702}) GM->questFlag_ON(flag);
    GM->debug_off_notifs(10);
    EXPECT_FALSE(GM->checkQuestFlag(700) || GM->checkQuestFlag(701));
    // Flag 702 belongs to neither of the two duties set up above, and shows that unrelated flags
    // are left alone.
    EXPECT_TRUE(GM->checkQuestFlag(702));
}

// Times are in steps of five minutes and the bar is 600 wide for the full 48 steps. 24 steps give
// 2 hours and 600 * 24 / 48 = 300; 23 steps give 115 minutes and 287.5. 60 steps would give 750,
// so the bar is capped at 600. A rest with no time left reads as ready with a full bar.
TEST_F(DebugTest, ACastRowShowsStateTimeAndBar) {
    const struct {
        int state, time;
        const char *stateText, *timeText;
        float width;
    } cases[] = {{CharaStatus::REST, 0, "Ready", "", 600},
                 {CharaStatus::REST, 24, "Rest", "2hour", 300},
                 {CharaStatus::STAY, 23, "Stay", "115min", 287.5f},
                 {CharaStatus::WAIT, 60, "2 unknown", "5hour", 600}};
    GOS_ScrollBoard& board = *GM->unloadsSOM->castDebugBoard;
    for (const auto& c : cases) {
        // Empties the board first, so that element 0 is the row made in this round.
        ClearForRows(board, 1);
        GM->SetCastTimeList(board, GUEST_ID_BASE, c.state, c.time, 48);
        const DD_CastTimeList& row = *board.element[0]->get<DD_CastTimeList>();
        EXPECT_EQ(row.nowState->text, c.stateText);
        EXPECT_EQ(row.lastTime->text, c.timeText);
        EXPECT_EQ(row.timeBar->size.x, c.width);
    }
}

TEST_F(DebugTest, TheDemoPanelGrantsAndTravels) {
    Show(GM->unloadsSOM->demoButton);
    for (const char* target : {"demoButton", "BTN_DEMO_MODE:2000", "BTN_DEMO_MODE:2001"}) player.tap(Target(target));
    EXPECT_EQ(GM->player->haveMoney, 1000);
    EXPECT_EQ(GM->player->haveToku, 10);
    player.tap(Target("BTN_DEMO_MODE:1000#1"));
    EXPECT_EQ(GM->player->debugBackTimeMin, 60);
}

TEST_F(DebugTest, TheOverlayFollowsTheGame) {
    const Ref<SpriteRenderer> lamp = SceneNode::findActive("autoSaveLamp")->get<SpriteRenderer>();
    GM->enableDebugDisplay = true;
    // Starts with the dim state, so that the later wait for the bright lamp proves a change.
    GM->isAutoSaveOK = false;
    player.waitUntil([&] { return lamp->color.a == 0.2f; }, "a dim lamp");
    GM->isAutoSaveOK = true;
    player.waitUntil([&] { return lamp->color.a == 1; }, "a bright lamp");
    EXPECT_EQ(GM->debugPhase->text, "Phase:10");
}

// Leaving for an hour brings on the reload. The mark has to be active in each frame up to
// LOAD_BUILD_ROOM, and gone or inactive soon after that.
TEST_F(DebugTest, AReloadSaysThatTheToolsAreOnUntilTheRoomIsBeingBuilt) {
    player.goAway(3600);
    Ref<GOS_DebugUpload> mark;
    player.waitUntil(
        [&] {
            const auto marks = engine().scene.findAll<GOS_DebugUpload>();
            if (!marks.empty()) mark = marks[0];
            return static_cast<bool>(mark);
        },
        "the loading");
    int frames = 0;
    // The reference turns false when its object is destroyed, so the loop also ends if the mark
    // goes with its scene.
    for (; mark && GM->eventPhase <= LOAD_BUILD_ROOM; ++frames) {
        EXPECT_TRUE(mark->node->activeSelf()) << "phase " << GM->eventPhase;
        player.runFrames();
    }
    // Without this the test would pass even if the loop had not run once.
    EXPECT_GT(frames, 0);
    player.runFrames();
    EXPECT_TRUE(!mark || !mark->node->activeSelf());
}

TEST_F(DebugTest, TheDebugButtonsCoverNoWindowsButtonNorTheTestersLines) {
    Show(GM->unloadsSOM->MessageSkipButton);
    // Counts the pairs of colliders that share some area. A window button that is not on screen
    // has no matches and adds nothing, but each debug button must exist, as its first match is
    // used unchecked.
    const auto overlapping = [] {
        int found = 0;
        for (const char* debug : {"testButton", "debug_flag_button", "MessageSkipButton"})
            for (const char* theirs : {"closeButton", "penButton"})
                for (const NodeRef close : Target(theirs).matches())
                    found += !Target(debug)
                                  .matches()[0]
                                  ->get<BoxCollider>()
                                  ->bounds()
                                  .intersection(close->get<BoxCollider>()->bounds())
                                  .empty();
        return found;
    };
    // Nor do they lie under the testers' own lines in the corner.
    player.runFrames(1);
    for (const char* line : {"scene", "state"}) {
        const NodeRef text = GM->DebugFieldObject->findChild(line);
        // Label bounds are local to the node, so they are moved into world space to be comparable
        // with the colliders.
        const Rect drawn = text->worldTransform().bounds(text->get<Label>()->localBounds());
        for (const char* debug : {"testButton", "debug_flag_button", "MessageSkipButton"})
            EXPECT_TRUE(Target(debug).matches()[0]->get<BoxCollider>()->bounds().intersection(drawn).empty())
                << debug << " under " << line;
    }
    // The steps form one walk through the windows, so their order matters: a tap needs the button
    // that the earlier ones brought up.
    for (const char* step : {"BTN_MENU:99", "BTN_MENU:1", "statusEntry", "BTN_SELECT:0", "BTN_CLOSE", "BTN_CLOSE",
                             "BTN_CLOSE", "BTN_MENU:3", "goodsShopButton"}) {
        player.tap(Target(step));
        EXPECT_EQ(overlapping(), 0) << step;
    }
}

} // namespace
