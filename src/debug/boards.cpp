/*
 * Fills the debugger's boards with rows and resets story progress for testing. A board is cleared
 * for a known number of rows, gets its rows one by one and is then finished, in that order. Most
 * rows carry a button value made of a base for their kind plus an ID or place, which is how a
 * press can be traced back to its row. The event lists also leave their scripts in the game
 * manager's `debugEventList`, replacing those of the list opened before.
 */
#include "debug/boards.h"

#include <algorithm>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "debug/button_values.h"
#include "debug/rows.h"
#include "frame/services.h"
#include "room/flow.h"
#include "ui/scroll_list.h"

namespace {

/// An event file, and the range of button values that its rows have.
struct ScriptFile {
    const char* name;
    // The end is exclusive: it is the first value that no longer belongs to the file.
    int firstValue, endValue;
};

/// Each of these duties is the first of three, of which only the last leaves a flag.
constexpr int CHAIN_STARTS[] = {16, 35, 38, 350};
// These are IDs of finds, not of duties; debug_off_notifs looks up the duty behind each.
constexpr int STORY_FINDS[] = {10,  11,  12,  18,  19,  20,  21,  22,  23,  24,  350, 351,
                               352, 353, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509};

void AddTextRow(GOS_ScrollBoard& board, const std::string& text, int value) {
    const Ref<GOS_DebugEventList> row = board.AddRow("eventOnList")->get<GOS_DebugEventList>();
    row->text->text = text;
    row->btn->gBtnValue = value;
}

void ListScripts(std::initializer_list<ScriptFile> files) {
    // Emptied first, because a script's place in this list is part of its button value.
    List<DebugScript>& scripts = GM->debugEventList;
    scripts.clear();
    for (const ScriptFile& file : files) {
        for (const std::string& name : TamLib_Event::GetEventNameList(std::string("Events/") + file.name)) {
            // Places run on through all the files. If the first file has 30 events, the second one
            // starts at its `firstValue` plus 30, not at `firstValue` itself.
            const int place = scripts.size();
            // An event that would pass the end of its range moves to the extra range, still offset
            // by its place. With a range from 100 to 200, place 99 gets 199 and place 100 gets
            // DEBUG_EXTRA_EVENT_FIRST + 100, so it cannot be taken for an event of the next range.
            const int first = file.firstValue + place < file.endValue ? file.firstValue : DEBUG_EXTRA_EVENT_FIRST;
            Log("event name {}:{}", place, name);
            scripts.push_back({file.name, name, first + place});
        }
    }
    GOS_ScrollBoard& board = *GM->unloadsSOM->debug_event_board;
    ClearForRows(board, scripts.size());
    for (const DebugScript& script : scripts) AddTextRow(board, script.name, script.buttonValue);
    board.Finish();
}

// The pointers lead into the game manager's own tables, so the list is meant for immediate use.
// Which tables are read depends on the game mode.
List<const CharaStatus*> JoinedVisitors() {
    List<const CharaStatus*> visitors;
    if (IsDutyMode()) {
        for (const CharaStatus& guest : GM->guestStatus)
            if (guest.isJoin) visitors.push_back(&guest);
        for (const CharaStatus& dog : GM->subDogStatus)
            if (dog.isJoin) visitors.push_back(&dog);
    } else {
        for (const CharaStatus& dog : GM->atDogStatus)
            if (dog.isJoin && GM->atDogData.has(dog.dogID) && GM->atDogData[dog.dogID].inData) visitors.push_back(&dog);
    }
    return visitors;
}

void Unclear(int dutyID) {
    // An id that the table lacks is looked up as its first row.
    const QuestData& duty = GM->DutyByID(dutyID);
    // Without this comparison an unknown ID would switch off the flag of the first row's duty.
    if (duty.qid == dutyID) GM->questFlag_OFF(duty.clearOnFlag);
}

} // namespace

void DebugBoards::InitQuestFlag(NodeRef board, int index, int count) const {
    GOS_ScrollBoard& page = *board->get<GOS_ScrollBoard>();
    ClearForRows(page, count);
    // An `index` of 100 and a `count` of 50 show flags 100 to 149. The button carries the bare
    // flag number, with no base added.
    for (int flag = index; flag < index + count; ++flag) {
        const Ref<DD_DebugFlag> row = page.AddRow("questflag")->get<DD_DebugFlag>();
        row->number->text = std::to_string(flag);
        Show(row->check, GP::gEvt->checkFlag(flag));
        row->checkButton->get<buttonAction>()->gBtnValue = flag;
    }
    page.Finish();
}

void DebugBoards::SetEventDebugList() {
    // The first range ends where the second begins, so a value inside them belongs to one file
    // only.
    ListScripts({{"evt02_event", DEBUG_STORY_FIRST, DEBUG_SECOND_STORY_FIRST},
                 {"evt02b_event", DEBUG_SECOND_STORY_FIRST, DEBUG_QUEST_EVENT_FIRST}});
}

void DebugBoards::SetQuestEventDebugList() {
    ListScripts({{"evt01_quest", DEBUG_QUEST_EVENT_FIRST, DEBUG_BATTLE_EVENT_FIRST}});
}

void DebugBoards::SetBattleEventDebugList() {
    ListScripts({{"evt03_btevent", DEBUG_BATTLE_EVENT_FIRST, DEBUG_EVENTS_END}});
}

void DebugBoards::SetQuestDebugList() const {
    GOS_ScrollBoard& board = *GM->unloadsSOM->debug_quest_board;
    ClearForRows(board, GM->dutyQuestNumber);
    // Only the filled part of the table is listed. A `cost_time` of 0 marks a battle, which gets a
    // different base from other duties.
    for (const QuestData& duty : std::span(GM->dutyQuestData).first(GM->dutyQuestNumber))
        AddTextRow(board, duty.title, duty.qid + (duty.cost_time == 0 ? DEBUG_BATTLE_FIRST : DEBUG_DUTY_FIRST));
    board.Finish();
}

void DebugBoards::SetPatrolState() const {
    GOS_ScrollBoard& board = *GM->unloadsSOM->debug_Patrol_state_board;
    ClearForRows(board, GM->patrolDataNumber);
    for (const PatrolData& find : std::span(GM->patrolData).first(GM->patrolDataNumber))
        board.AddRow("patState")->get<DD_PatrolState>()->SetFind(find);
    board.Finish(false); // every row's button rebuilds it
}

void DebugBoards::SetCastDebugBoard() const {
    // Gathered before the board is touched, because clearing it needs the number of rows.
    const List<const CharaStatus*> visitors = JoinedVisitors();
    GOS_ScrollBoard& board = *GM->unloadsSOM->castDebugBoard;
    ClearForRows(board, visitors.size());
    for (const CharaStatus* visitor : visitors)
        SetCastTimeList(board, visitor->dogID, visitor->state, visitor->stayTimeCount, visitor->stayTimeMax);
    board.Finish();
}

void DebugBoards::SetCastTimeList(GOS_ScrollBoard& board, int id, int state, int stayTime, int stayTimeMax) const {
    const NodeRef row = board.AddRow("castTimeList");
    row->get<DD_CastTimeList>()->SetData(id, state, stayTime, stayTimeMax);
    row->get<buttonAction>()->gBtnValue = DEBUG_CAST_FIRST + id;
}

void DebugBoards::debug_off_notifs(int n) const {
    // The find is marked as made even when the lookup below does not know it.
    GM->questDoneFlag_ON(n);
    const PatrolData& find = GM->FindByID(n);
    // The lookup may return a different find for an unknown number, so the ID is compared before
    // its duty is used. A duty of 0 means that the find leads to none.
    if (find.pID != n || find.setupQuestID == 0) return;
    Unclear(find.setupQuestID);
    // For duty 16 this also resets duty 18, the last of its chain; 17 is passed over because it
    // leaves no flag.
    if (std::ranges::count(CHAIN_STARTS, find.setupQuestID) > 0) Unclear(find.setupQuestID + 2);
}

void DebugBoards::DebugRecheckDogNotifs() const {
    for (const int find : STORY_FINDS) debug_off_notifs(find);
}
