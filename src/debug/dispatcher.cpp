// What the debug buttons do. Debug mode is never tested here: without it, none of them can be reached.

#include <algorithm>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "data/flags.h"
#include "data/ids.h"
#include "debug/button_values.h"
#include "debug/rows.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/flows/connect.h"
#include "room/room_registry.h"
#include "ui/money_window.h"
#include "ui/scroll_list.h"
#include "ui/windows.h"

namespace {

constexpr int COUNTING_FRAMES = 20, DEMO_PURSE_FRAMES = 60;
constexpr int GOLD_BOLOS_PER_MERIT = 10;
constexpr int RANDOM_TRAVEL_MIN = 60, RANDOM_TRAVEL_MAX = 720; ///< minutes
constexpr int PATROL_FINDER = 0, PATROL_AREA = 1;

SceneObjectManager_Unloads& Registry() {
    return *GM->unloadsSOM;
}

void CloseDebugger() {
    GM->isDebuggerActive = false;
    Hide(Registry().debugger);
}

/// A board's rectangle keeps its panel, stretched or not, from letting taps through to the backdrop.
void ShowBoard(NodeRef window) {
    // The window itself must carry a GOS_StretchWindow and have a GOS_ActiveWindowRect among its
    // children. The backdrop's own button value is passed back in, so a tap outside the panel
    // keeps its meaning.
    Show(window);
    const Ref<GOS_ActiveWindowRect> rect = window->getInChildren<GOS_ActiveWindowRect>();
    const NodeRef panel = window->get<GOS_StretchWindow>()->mainWindow;
    rect->SetRect(panel, rect->BackScreen->get<buttonAction>()->gBtnValue, panel->position().z);
}

// Only the panel is hidden: `isDebuggerActive` stays on, so CheckDebugs goes on returning true
// while the board is up.
void OpenFromDebugger(NodeRef window) {
    Hide(Registry().debugger);
    ShowBoard(window);
}

/// The amount of a grant, or the steps of a journey.
int ButtonNumber() {
    // Read from the button pressed last, so this only makes sense while that press is being
    // answered. The button needs a PrefabObject with at least one entry in `exData`.
    return GM->gBtnObject->get<PrefabObject>()->exData[0];
}

void TellGrant(const char* label, int before, int after) {
    GM->DispSystemMessage(fmt::format("{}({}→{})", label, before, after), true);
}

void GrantMoney(const char* label) {
    // The old balance has to be kept before the grant. The message then reads the new one back
    // from the player instead of adding the amount itself.
    const int before = GM->player->haveMoney;
    GM->AddPlayerMoney(ButtonNumber(), COUNTING_FRAMES);
    TellGrant(label, before, GM->player->haveMoney);
}

void GrantMerits(const char* label, int factor = 1) {
    const int before = GM->player->haveToku;
    GM->AddPlayerToku(ButtonNumber() * factor, COUNTING_FRAMES);
    TellGrant(label, before, GM->player->haveToku);
}

void GrantCharms() {
    const int before = GM->player->token[0];
    GM->AddPlayerNoto(0, ButtonNumber());
    TellGrant("符", before, GM->player->token[0]);
}

int TravelMinutes() {
    // The button's number counts from zero: 0 is one step and 5 is six. A button with -1 gives 0
    // minutes, which TravelFromDebugger takes as a wish for a random length.
    return (ButtonNumber() + 1) * MINUTES_PER_STEP;
}

/// The next loading counts these minutes as time away.
void Travel(int minutes) {
    // The order matters: the minutes are on the player before the save is made, and the reset that
    // leads to the next loading comes last.
    GM->player->debugBackTimeMin = minutes;
    Log("set check1");
    GM->AutoSave();
    Log("set check2");
    GM->ResetGameNow(false);
    Log("set check3");
}

void TravelFromDebugger() {
    CloseDebugger();
    const int minutes = TravelMinutes();
    Travel(minutes != 0 ? minutes : Random(RANDOM_TRAVEL_MIN, RANDOM_TRAVEL_MAX + 1));
}

/// The other room is built by the next loading.
void SwitchRoom() {
    // Room 0 becomes 1, and every other number becomes 0. The loop after this removes the goods
    // from the front, and it ends because each removal is expected to lower `satonGoodsNumber`.
    GM->player->roomNumber = GM->player->roomNumber == 0 ? 1 : 0;
    while (GM->player->satonGoodsNumber > 0) GM->RemoveGoods(0);
}

void ResetSavedTime() {
    GM->player->SetTimeNow();
    GM->DispSystemMessage("保存時間がリセットされました", true);
    GM->SoundIn(SE_EXPLOSION_4);
}

void RestoreFinds() {
    int& count = GM->player->dogNotifNumber;
    // DEBUG_DROP_NOTICES leaves -1 here. A count below zero or past the end of the list goes back
    // to 0 before the recheck; a valid count is kept.
    if (count < 0 || count > GM->player->dogNotif.size()) count = 0;
    GM->RecheckDogNotifs();
}

void OpenSaveBoard(BackupMode mode) {
    CloseDebugger();
    GM->HideMenuButton();
    // The mode is stored before the list is requested. Nothing is shown yet: AwaitRequest passes
    // control to the state that waits for the server's answer.
    GM->savefileAccessMode = mode;
    GM->GetSaveFileList();
    AwaitRequest(SAVE_BOARD_WAIT_LIST);
}

void OpenFlagPage(int page) {
    ShowBoard(Registry().flagDebugWindow);
    // Page 2 starts at flag 1000, since a page holds 500. ToggleFlag relies on this when it turns
    // a flag back into a row.
    GM->InitQuestFlag(Registry().flagDebugBoard->node, page * FLAGS_PER_PAGE, FLAGS_PER_PAGE);
    CloseDebugger();
}

void StartScript(const DebugScript& script) {
    Hide(Registry().debugEventListWindow);
    Log("button value {} name : {}", script.buttonValue, script.name);
    GM->SetGameEventer(script.file, script.name, EVENT_DISPLAY_BACKGROUND, true);
}

void ListDuty(int value) {
    Hide(Registry().debugQuestListWindow);
    // The battle range lies directly above the quest range, so one comparison tells them apart:
    // 10005 is quest 5 and 11005 is battle 5.
    const bool isBattle = value >= DEBUG_BATTLE_FIRST;
    const int id = value - (isBattle ? DEBUG_BATTLE_FIRST : DEBUG_DUTY_FIRST);
    isBattle ? GM->EntryListupBattle(id) : GM->EntryListupQuest(id);
    GM->DispSystemMessage(fmt::format("{}「{}」追加", isBattle ? "とうばつ" : "ぬらぺこ", GM->DutyByID(id).title),
                          true);
}

void Toggle(bool& isOn) {
    isOn = !isOn;
}

/// The values that come in ranges: flag pages, and the rows of the lists.
void AnswerRange(int value) {
    // Value 103 is page 3. A value below 100 gives a negative page and fails the test, as does 108
    // or more. What is neither a page nor a duty is looked up by its exact value among the
    // scripts, and a value without a script does nothing.
    const int page = value - DEBUG_FLAG_PAGE_FIRST;
    if (page >= 0 && page < FLAG_PAGES) return OpenFlagPage(page);
    if (value >= DEBUG_DUTY_FIRST && value < DEBUG_DUTIES_END) return ListDuty(value);
    const auto script = std::ranges::find(GM->debugEventList, value, &DebugScript::buttonValue);
    if (script != GM->debugEventList.end()) StartScript(*script);
}

void AnswerDebugger(int value) {
    const SceneObjectManager_Unloads& ui = Registry();
    switch (value) {
    // Neither DEBUG_CLOSE_BOARDS nor DEBUG_CLOSE_LISTS hides the cast window, so it has to go
    // here, together with the panel.
    case DEBUG_CLOSE: Hide(ui.castDebugWindow); return CloseDebugger();
    case DEBUG_CLOSE_BOARDS: return Hide(ui.debug_flag_window, ui.debug_Patrol_state, ui.flagDebugWindow);
    case DEBUG_CLOSE_LISTS: return Hide(ui.debugEventListWindow, ui.debugQuestListWindow);
    case DEBUG_PATROL_BOARD:
        OpenFromDebugger(ui.debug_flag_window);
        Show(ui.debug_Patrol_state);
        return GM->SetPatrolState();
    case DEBUG_STORY_EVENTS: OpenFromDebugger(ui.debugEventListWindow); return GM->SetEventDebugList();
    case DEBUG_QUEST_EVENTS: OpenFromDebugger(ui.debugEventListWindow); return GM->SetQuestEventDebugList();
    case DEBUG_BATTLE_EVENTS: OpenFromDebugger(ui.debugEventListWindow); return GM->SetBattleEventDebugList();
    case DEBUG_DUTY_LIST: OpenFromDebugger(ui.debugQuestListWindow); return GM->SetQuestDebugList();
    case DEBUG_CAST_BOARD: OpenFromDebugger(ui.castDebugWindow); return GM->SetCastDebugBoard();
    case DEBUG_UPLOAD_BOARD: return OpenSaveBoard(BACKUP_UPLOAD);
    case DEBUG_LOAD_BOARD: return OpenSaveBoard(BACKUP_LOAD);

    case DEBUG_GRANT_MONEY: return GrantMoney("所持金");
    case DEBUG_GRANT_MERITS: return GrantMerits("徳");
    case DEBUG_GRANT_CHARMS: return GrantCharms();
    case DEBUG_TRAVEL: return TravelFromDebugger();
    case DEBUG_STAMP_TIME: return GM->player->SetTimeNow();
    case DEBUG_RESET_TIME: return ResetSavedTime();

    case DEBUG_TOGGLE_GUESTS: return Toggle(GM->isGuestDebug);
    case DEBUG_TOGGLE_INVINCIBLE: return Toggle(GM->isMuteking);
    case DEBUG_TOGGLE_POWER: return Toggle(GM->isMutekingPower);
    case DEBUG_TOGGLE_SUCCESS: return Toggle(GM->workSuccessDebug);

    case DEBUG_SWITCH_ROOM: return SwitchRoom();
    case DEBUG_JOIN_DOG: return DogStatus::EntryNewDog(GM->dogStatus[DOG_POMERANIAN], DOG_POMERANIAN);
    case DEBUG_RESTORE_FINDS: return RestoreFinds();
    // The count of -1 is a mark that RestoreFinds recognises and sets back to 0.
    case DEBUG_DROP_NOTICES: GM->player->dogNotifNumber = -1; return;
    default: return AnswerRange(value);
    }
}

void MarkFlagRow(const GOS_ScrollBoard& board, int row, bool isSet) {
    // Rows outside the board are ignored, so ToggleFlag can pass on a row without knowing whether
    // the board is filled or how far.
    if (row >= 0 && row < board.elementNumber) Show(board.element[row]->get<DD_DebugFlag>()->check, isSet);
}

void ToggleFlag(int flag) {
    GP::gEvt->checkFlag(flag) ? GP::gEvt->ms_EV_EF_OFF(flag) : GP::gEvt->ms_EV_EF_ON(flag);
    // The flag is read again after the change, so the check marks show what the event system holds
    // and not what was asked for.
    const bool isSet = GP::gEvt->checkFlag(flag);
    // Flag 1203 is row 203 of its page. The page that is open is the one the button was on, so the
    // page number is not needed.
    MarkFlagRow(*Registry().flagDebugBoard, flag % FLAGS_PER_PAGE, isSet);
    // The patrol board's rows count from EF_FOUND_BASE. A lower flag gives a negative row, which
    // MarkFlagRow drops; the test here keeps out the flags above this bank.
    if (flag < EF_FOUND_BASE + FLAG_BANK_SIZE) MarkFlagRow(*Registry().debug_flag_board, flag - EF_FOUND_BASE, isSet);
}

void AnswerPatrolRow(int value) {
    // Value 7 marks find 7 as found and 1007 undoes it. This works only while the ids of finds
    // stay below PATROL_UNDO.
    const int find = value % PATROL_UNDO;
    if (value < PATROL_UNDO) {
        GM->questDoneFlag_ON(find);
        GM->EntryDogNotification(find, PATROL_FINDER, PATROL_AREA, true);
    } else {
        GM->debug_off_notifs(find);
        GM->questDoneFlag_OFF(find);
    }
    // The rows are filled again because each button's value depends on the state that has just
    // changed.
    GM->SetPatrolState();
}

void AnswerDemoPanel(int value) {
    const bool isCollect = IsCollectMode();
    switch (value) {
    case DEMO_OPEN: return Show(Registry().demoCheat);
    case DEMO_CLOSE: return Hide(Registry().demoCheat);
    case DEMO_TRAVEL: Hide(Registry().demoCheat); return Travel(TravelMinutes());
    case DEMO_MONEY: GrantMoney(isCollect ? "Bolos" : "Money"); break;
    // In collect mode a button with 3 grants 30, otherwise 3.
    case DEMO_MERITS: isCollect ? GrantMerits("Gold Bolos", GOLD_BOLOS_PER_MERIT) : GrantMerits("Merits"); break;
    default: return;
    }
    // Only the two grants get this far; the other cases have returned.
    if (isCollect) GM->objMG->moneyWindow->SetTimeDisp(DEMO_PURSE_FRAMES);
}

} // namespace

// Answers one button per call. The panel's flag is read after the switch, so a press that opens or
// closes the panel already counts in this frame's result. The flag and patrol rows have button ids
// of their own and do not pass through AnswerDebugger.
bool DebugTools::CheckDebugs() {
    switch (GM->gBtnID) {
    case BTN_SETTING:
        isDebuggerActive = true;
        Show(Registry().debugger);
        break;
    case BTN_BACK_KEY: CloseDebugger(); break;
    case BTN_DEBUGGER: AnswerDebugger(GM->gBtnValue); break;
    case BTN_D_FLAG: ToggleFlag(GM->gBtnValue); break;
    case BTN_D_PATROL: AnswerPatrolRow(GM->gBtnValue); break;
    case BTN_DEMO_MODE: AnswerDemoPanel(GM->gBtnValue); break;
    default: break;
    }
    return isDebuggerActive;
}
