// The stories so far, and seeing one of their reports again.

#include "world/quest_log.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/flows/duty.h"
#include "ui/scroll_list.h"
#include "world/duty_screen.h"

namespace {

enum QuestLogPhase : int { QUEST_LOG_PAGE = 6010, QUEST_LOG_REPLAY = 6020 };

// Folding changes the length of the list, so the board's height is worked out again before the
// scroll bar is reset.
void Unfold(int place, bool isOpen) {
    GOS_ScrollBoard& board = *DutyScreen().questLogBoard;
    GOD_QuestLogTitle& story = *board.element[place]->get<GOD_QuestLogTitle>();
    isOpen ? story.OpenList() : story.CloseList();
    board.Plate()->ResetBoardElement(GM->GetQuestLogListBoardHeight(board));
    board.Plate()->ResetListBar();
}

void OpenPage(int questID) {
    GM->replayQuestID = questID;
    // A duty with a cost_time of 0 counts as a battle, which has its own panel and its own way to
    // fill it.
    const bool isBattle = GM->DutyByID(questID).cost_time == 0;
    const Ref<GOS_QuestInfomation> panel = isBattle ? DutyScreen().BattleInfomation : DutyScreen().QuestInfomation;
    isBattle ? GM->SetDutyBattleInfomation(panel->node, questID, true)
             : GM->SetDutyQuestInfomation(panel->node, questID, INFO_REPLAY, 0);
    Show(panel);
    Show(panel->sign_complate);
    Hide(DutyScreen().questLogWindow);
    GM->eventPhase = QUEST_LOG_PAGE;
}

void RunLog() {
    // Here yes and no unfold and fold a story, with its place on the board as the button's value.
    // For BTN_USE the value is a quest's number instead.
    if (Pressed(BTN_YES) || Pressed(BTN_NO)) return Unfold(GM->gBtnValue, Pressed(BTN_YES));
    if (Pressed(BTN_USE)) return OpenPage(GM->gBtnValue);
    if (!ClosePressed()) return;
    Hide(DutyScreen().questLogWindow);
    BackToGenres();
}

void BackToLog() {
    Show(DutyScreen().questLogWindow);
    GM->eventPhase = QUEST_LOG_OPEN;
}

void RunPage() {
    if (!ClosePressed() && !Pressed(BTN_YES)) return;
    // Which of the two panels was opened is not recorded, so both are hidden.
    Hide(DutyScreen().QuestInfomation, DutyScreen().BattleInfomation);
    if (!Pressed(BTN_YES)) return BackToLog();

    // Set before the report's event starts, so that it already holds when the event begins to run.
    GP::gEvt->isDisableChangeFlag = true;
    const int report = GM->DutyByID(GM->replayQuestID).report_complate;
    GM->SetGameEventer("evt01_quest", GM->reportHeaderEventFile[report], EVENT_DISPLAY_BACKGROUND, true);
    // The log's window stays hidden through the replay, and WaitForReplay brings it back once the
    // event has ended.
    GM->eventPhase = QUEST_LOG_REPLAY;
}

void WaitForReplay() {
    if (!IsEventRunning()) BackToLog();
}

const RoomFlow flow{{QUEST_LOG_OPEN, RunLog}, {QUEST_LOG_PAGE, RunPage}, {QUEST_LOG_REPLAY, WaitForReplay}};

} // namespace
