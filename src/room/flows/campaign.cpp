// The battles on offer, the guide's check of an auto battle, and the way to the battle scene.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/flows/duty.h"
#include "world/auto_battle_window.h"
#include "world/duty_screen.h"

namespace {

enum CampaignPhase : int {
    AUTO_BATTLE_CHECK = 1520,
    AUTO_BATTLE_REVIEW = 1521,
    AUTO_BATTLE_PICK_TOOL = 1523,
    AUTO_BATTLE_SORT_TOOLS = 1524,
    CAMPAIGN_FADE_OUT = 1550,
    CAMPAIGN_ENTER_BATTLE = 1551,
};

constexpr int FADE_STEP = 15, FADE_FRAMES = 31;
/// A review button's value is its slot times this, plus 1 for the armour.
constexpr int REVIEW_STRIDE = 10;

GOS_OmakaseBattleWindow& CheckWindow() {
    return *DutyScreen().OmakaseBattleCheckWindow;
}

void RunList() {
    if (ClosePressed()) return BackToGenres();
    if (!Pressed(BTN_SELECT)) return;
    // The button's value is a position in listupBattle, the entry there is the battle's ID.
    const int battleID = GM->selectingOrderedQuest = GM->player->listupBattle[GM->gBtnValue];
    ChooseOrder(battleID);
    // Hands over one of the battle's tool if the player has none. An ID of 0 means there is no
    // tool to give.
    if (const int tool = GM->questSelectItemID; tool > 0 && GM->CheckItemHaveValue(tool) == 0)
        GM->GetQuestItem(tool, 1);
    GM->SetDutyBattleInfomation(DutyScreen().BattleInfomation->node, battleID, false);
    Show(DutyScreen().BattleInfomation);
    GM->eventPhase = CAMPAIGN_INFO;
}

void OpenAutoBattleCheck() {
    const int battleID = GM->selectingQuestID;
    const YOmakaseBattleData& advice = *GM->GetOmakaseBattleSetData(battleID);
    // Comes first, since the window below is filled from useWeapon, useArmor and useTool.
    GM->SetOmakaseEquipment(battleID, advice);
    Show(CheckWindow().node);
    CheckWindow().SetOmakaseData(battleID, advice, GM->useWeapon, GM->weaponOverSpec, GM->useArmor, GM->armorOverSpec,
                                 GM->useTool);
    // From here on questSelectItemID holds the chosen tool: the picker's result is shown from it,
    // and SetBattleData takes it.
    GM->questSelectItemID = GM->useTool;
    // The tool is locked when it is the very one that the duty needs. The test for > 0 keeps "no
    // tool" from matching a duty whose needItem is 0.
    GM->isDisableChangeQItem = GM->useTool > 0 && GM->useTool == GM->DutyByID(battleID).needItem;

    GP::gEvt->ms_EV_SYSTEM_TALK(Text{
        "dedoにおまかせでは一時的に%rdedoがおすすめする装備に%r変更されます%w%c"
        "全て自動で指示を出してくれますが%r報酬が減少します%w%c"
        "出発するには推奨装備を満たしている%r必要があります%w%F",
        "If you leave it to Dudederav, gear is temporarily changed to what he recommends, and commands will be %w%c"
        "issued automatically. However, this reduces your rewards.%w%c"
        "You must possess the necessary gear to use this option.%w%F"});
    GM->WhileInMessage(AUTO_BATTLE_CHECK);
}

void RunInfo() {
    if (ClosePressed()) {
        Hide(DutyScreen().BattleInfomation);
        GM->eventPhase = CAMPAIGN_LIST;
        return;
    }
    // BTN_QUEST counts only while isYOmakaseBattle is set; otherwise it falls through to the
    // return below. BTN_YES is the battle with dogs of the player's choice.
    const bool isAuto = Pressed(BTN_QUEST) && GM->isYOmakaseBattle;
    if (!isAuto && !Pressed(BTN_YES)) return;
    GM->battleAddQuestNumber = GM->gBtnValue;
    Hide(DutyScreen().dBattleList, DutyScreen().BattleInfomation);
    ChooseOrder(GM->selectingQuestID);
    GM->isQuestDogs = false;
    // The mode is set on both paths, so an earlier auto battle does not carry over into a manual
    // one.
    isAuto ? GM->SwitchToOnYOmakase(OMAKASE_BATTLE) : GM->SwitchToOffYOmakase(OMAKASE_BATTLE);
    isAuto ? OpenAutoBattleCheck() : OpenDogChoice(false);
}

void LeaveItToTheGuide() {
    // Sets out only when the window finds the gear sufficient. Otherwise the guide explains, and
    // the check is open again after the talk.
    if (CheckWindow().CheckReadyOk()) {
        CheckWindow().SetBattleData(GM->questSelectItemID, GM->useWeapon, GM->useArmor);
        return SetOutForBattle();
    }
    GP::gEvt->ms_EV_SYSTEM_TALK(Text{"推奨する装備または道具を%r満たしていません%w%c"
                                     "dedoにおまかせで戦う場合%r推奨装備を満たしている必要があります%w%c"
                                     "不足している装備や道具は%r赤文字で表示されています%w%F",
                                     "You must possess the recommended gear and tools to leave it to Dudederav.%w%c"
                                     "The gear or tools you're missing are shown in red.%w%F"});
    GM->WhileInMessage(AUTO_BATTLE_CHECK);
}

// Copies the tool into the window before showing it, because both the toggle and the picker can
// have changed it.
void ShowCheck() {
    CheckWindow().SetUseTool(GM->questSelectItemID);
    Show(CheckWindow().node);
    GM->eventPhase = AUTO_BATTLE_CHECK;
}

void OpenReview(int slot, bool isWeapon) {
    CheckWindow().DispEquipmentMessage(slot, isWeapon, isWeapon ? GM->useWeapon : GM->useArmor,
                                       isWeapon ? GM->weaponOverSpec : GM->armorOverSpec);
    GM->eventPhase = AUTO_BATTLE_REVIEW;
}

void RunCheck() {
    if (Pressed(BTN_YES)) return LeaveItToTheGuide();
    // The value packs slot and kind: 20 is slot 2 with remainder 0, the weapon, and 21 is slot 2
    // with remainder 1, the armour.
    if (Pressed(BTN_SELECT)) return OpenReview(GM->gBtnValue / REVIEW_STRIDE, GM->gBtnValue % REVIEW_STRIDE == 0);
    if (Pressed(BTN_USE)) {
        // False means that no picker is needed and the window is just refreshed. True hides the
        // window while the picker is open.
        if (!ToggleTool(&CheckWindow().yoData)) return ShowCheck();
        Hide(CheckWindow().node);
        GM->eventPhase = AUTO_BATTLE_PICK_TOOL;
    } else if (ClosePressed()) {
        Hide(CheckWindow().node);
        // RunInfo hid the list and the battle's details on the way here, so both have to come
        // back.
        Show(DutyScreen().dBattleList);
        Show(DutyScreen().BattleInfomation);
        GM->eventPhase = CAMPAIGN_INFO;
    }
}

void RunReview() {
    if (!ClosePressed()) return;
    CheckWindow().RemoveEquipmentMessage();
    GM->eventPhase = AUTO_BATTLE_CHECK;
}

void PickTool() {
    // The picker is given the phase of its sort window, which in turn leads back to
    // AUTO_BATTLE_PICK_TOOL. The check returns once the picker reports that it is finished.
    if (RunToolPicker(AUTO_BATTLE_SORT_TOOLS)) ShowCheck();
}

void FadeOut() {
    // Counts 0 to 30 return, so the room is hidden and the scene requested on the 32nd call.
    if (GM->eventTimer++ < FADE_FRAMES) return;
    Hide(GM->mainRoomObject);
    GP::gSys->loadNextScene("Scene_BattleMachine");
    GM->eventPhase = CAMPAIGN_ENTER_BATTLE;
}

// A phase of its own, so that the components are fetched in a later frame than the one that asked
// for the scene.
void EnterBattle() {
    GM->GetGameComponents();
    GM->nextGameEvent = BATTLE_MACHINE;
}

const RoomFlow flow{
    {CAMPAIGN_LIST, RunList},          {CAMPAIGN_INFO, RunInfo},
    {AUTO_BATTLE_CHECK, RunCheck},     {AUTO_BATTLE_REVIEW, RunReview},
    {AUTO_BATTLE_PICK_TOOL, PickTool}, {AUTO_BATTLE_SORT_TOOLS, [] { GM->ProcItemSortWindow(AUTO_BATTLE_PICK_TOOL); }},
    {CAMPAIGN_FADE_OUT, FadeOut},      {CAMPAIGN_ENTER_BATTLE, EnterBattle},
};

} // namespace

void SetOutForBattle() {
    Hide(DutyScreen().chooseDogs);
    GP::gFad->set(0, 255, FADE_STEP);
    // EnterPhase puts eventTimer back to 0, which FadeOut counts from. With a plain assignment to
    // eventPhase, an old count could cut the fade short.
    GM->EnterPhase(CAMPAIGN_FADE_OUT);
}
