/*
 * Copies the state of the duties from the save into the badges, lists and info panels. Titles,
 * texts and icons come from GM->DutyByID; FillRow serves both lists and FillPanel both info
 * panels, and their callers then set what differs. The player's choice travels on in the buttons:
 * gBtnValue tells what a row stands for, gBtnID what a press asks for. Filling a battle panel also
 * sets GM->battleStageNumber and isYOmakaseBattle, so it does more than display.
 */
#include "world/duty_panels.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "shop/item_on_list.h"
#include "ui/scroll_list.h"
#include "world/duty_screen.h"

namespace {

void SetBadge(NodeRef badge, Label& label, int count) {
    label.text = std::to_string(count);
    Show(badge, count > 0);
}

void SetPatrolBadge(GOS_Screen_Quest& screen) {
    const int count = GM->player->dogNotifNumber;
    SetBadge(screen.mimawariNotif, *screen.mimawariNotifCount, count);
    const DogNotifData& first = GM->player->dogNotif[0];
    // Entry 0 tells nothing while the count is 0, and a dog may have no such picture; in both
    // cases the image is hidden.
    const bool hasPicture = count > 0 && GM->dogBIconFile.has(first.dogID);
    if (hasPicture) screen.mimawariDogImage->sprite = GM->EntryDogBIcon(first.dogID);
    Show(screen.mimawariDogImage, hasPicture);
}

void SetResultBadge(GOS_Screen_Quest& screen) {
    int count = 0;
    for (int slot = 0; slot < GM->player->orderedQuestNumber; ++slot) {
        if (!GM->HasResult(slot)) continue;
        // An order without dogs is shown by DOG_SHIBA. Pictures fill up from the first: results in
        // slots 0 and 2 use pictures 0 and 1, and the loop below hides the rest.
        const int leader = GM->OrderedDogs(slot).empty() ? DOG_SHIBA : GM->OrderedDogs(slot).front();
        screen.fenwolDogImage[count++]->sprite = GM->EntryDogBIcon(leader);
    }
    for (int place = 0; place < screen.fenwolDogImage.count(); ++place)
        Show(screen.fenwolDogImage[place], place < count);
    SetBadge(screen.fenwolNotif, *screen.fenwolNotifCount, count);
}

// `value` is what the button passes on: for a duty its id, for a battle its place in the list.
GOS_FreeQuestInfo& FillRow(buttonAction& button, int qid, int value) {
    const QuestData& duty = GM->DutyByID(qid);
    GOS_FreeQuestInfo& face = *button.exObect[0]->get<GOS_FreeQuestInfo>();
    face.title->text = duty.title;
    face.info_short->text = duty.info_short;
    face.time_cost->text = GM->GetQuestTimeText(duty.cost_time);
    face.workIcon->SetOnIcon(duty.iconGenre);
    button.gBtnValue = value;
    return face;
}

/// What the two panels share. Without the needed tool, the done button asks for the refusal.
GOS_QuestInfomation& FillPanel(NodeRef obj, const QuestData& duty) {
    GOS_QuestInfomation& panel = *obj->get<GOS_QuestInfomation>();
    panel.title->text = duty.title;
    panel.info->text = duty.info_long;
    panel.dogLimit->text = Text{"{}匹まで", "Up to {}"}.format(duty.dogLimit);
    panel.workIcon->SetOnIcon(duty.iconGenre);
    Hide(panel.sign_complate, panel.sign_faild);

    const bool needsTool = duty.needItem > 0;
    if (needsTool)
        panel.needItemName->SetToTool(duty.needItem);
    else
        panel.needItemName->SetToItem(Text{"特になし", "Nothing"}, GOS_ItemIcon::KIND_NONE, 0, 0);
    panel.doneButton->gBtnID = needsTool && GM->CheckItemHaveValue(duty.needItem) == 0 ? BTN_NO : BTN_YES;
    return panel;
}

} // namespace

void DutyPanels::SetQuestNumbers() {
    GOS_Screen_Quest& screen = DutyScreen();
    SetPatrolBadge(screen);
    SetResultBadge(screen);
    SetBadge(screen.toubatsuNotif, *screen.toubatsuNotifCount, GM->player->listupBattleNumber);
}

void DutyPanels::SetDutyQuestList() {
    GOS_ScrollBoard& board = *DutyScreen().dQuestListBoard;
    board.Clear();
    for (int place = 0; place < GM->player->listupQuestNumber; ++place) {
        const int qid = GM->player->listupQuest[place];
        if (GM->dQuestIndex.has(qid)) SetDutyQuestElement(board.AddRow("OrderList"), qid);
    }
    board.Finish();
}

// An ordered duty stays in the list with its mark, but its button gets no action and cannot be
// pressed.
bool DutyPanels::SetDutyQuestElement(NodeRef row, int qid) {
    buttonAction& button = *row->get<buttonAction>();
    const bool isOrdered = GM->CheckToCheckoutList(qid);
    Show(FillRow(button, qid, qid).orderedDisp, isOrdered);
    if (isOrdered) {
        button.gBtnID = BTN_NONE;
        button.enablePressAction = false;
    }
    return !isOrdered;
}

void DutyPanels::SetBattleList() {
    GOS_ScrollBoard& board = *DutyScreen().dBattleListBoard;
    board.Clear();
    for (int place = 0; place < GM->player->listupBattleNumber; ++place) {
        const int qid = GM->player->listupBattle[place];
        // This is the place in listupBattle, not the row's number: if entry 1 is skipped, the
        // second row carries 2 and still leads to its own battle.
        if (GM->dQuestIndex.has(qid)) FillRow(*board.AddRow("BtOrderList")->get<buttonAction>(), qid, place);
    }
    board.Finish();
}

bool DutyPanels::GetQuestListData(int qListNum, DD_QuestList& qList) {
    const SaveData& player = *GM->player;
    if (qListNum >= player.orderedQuestNumber) return false;
    const QuestData& duty = GM->DutyByID(player.orderedQuest[qListNum]);
    qList.titleTMP->text = duty.title;
    qList.questInfo->text = duty.info_short;
    qList.workIcon->SetOnIcon(duty.iconGenre);
    Show(qList.omakaseIcon, player.orderedQuestIsOmakase[qListNum] != 0);

    // SetDispData also answers the slot's progress, which picks the time to show: the full cost
    // while waiting, what is left while working, and none once there is a result.
    switch (qList.dogStateDisp->SetDispData(qListNum)) {
    case ORDER_WAITING:
        qList.workTime->text = GetQuestTimeText(duty.cost_time);
        qList.AddClockCenter();
        break;
    case ORDER_WORKING:
        qList.workTime->text = GetQuestLastTimeText(player.orderedQuestProgTimer[qListNum] * MINUTES_PER_STEP);
        qList.AddClockLeft();
        break;
    default: qList.workTime->text.clear(); qList.AddClockHide();
    }
    return true;
}

void DutyPanels::SetDutyQuestInfomation(NodeRef obj, int qid, int progress, int pDataNumber) {
    const QuestData& duty = GM->DutyByID(qid);
    GOS_QuestInfomation& panel = FillPanel(obj, duty);
    panel.time_cost->text = GetQuestTimeText(duty.cost_time);

    // Only an ordered duty has a slot, so pDataNumber is read for that alone. An offer shows done
    // and close, a waiting order cancel and close, a working one just close, a finished one none
    // of these, and a replay close and its own button.
    const bool isOrdered = progress != INFO_ON_OFFER && progress != INFO_REPLAY;
    Show(panel.doneButton, progress == INFO_ON_OFFER);
    Show(panel.cancelButton, progress == ORDER_WAITING);
    Show(panel.closeButton, !isOrdered || progress <= ORDER_WORKING);
    Show(panel.redutyButton, progress == INFO_REPLAY);
    Show(panel.workDogsWindow, isOrdered);
    if (isOrdered) panel.dogStateDisp->SetDispData(pDataNumber);
}

void DutyPanels::SetDutyBattleInfomation(NodeRef obj, int qid, bool isReplay) {
    const QuestData& battle = GM->DutyByID(qid);
    GOS_QuestInfomation& panel = FillPanel(obj, battle);
    // For a battle, successRateBase holds the stage number instead of a rate.
    GM->battleStageNumber = battle.successRateBase;

    const bool hasHardForm = qid == DUTY_KAPPA_BATTLE;
    const bool isBoss = qid == DUTY_SEIRYU_BATTLE || qid == DUTY_SUZAKU_BATTLE;
    // The button below also needs the event flag, so this can be true while the button is hidden.
    isYOmakaseBattle = !isReplay && isBoss && GM->GetOmakaseBattleSetData(qid) != nullptr;
    Show(panel.closeButton);
    // The battle with a hard form gets two buttons in place of this one.
    Show(panel.doneButton, !isReplay && !hasHardForm);
    Show(panel.normalBattleButton, !isReplay && hasHardForm);
    Show(panel.hardBattleButton, !isReplay && hasHardForm);
    Show(panel.redutyButton, isReplay);
    Show(panel.yOmakaseButton, isYOmakaseBattle && GP::gEvt->checkFlag(EF_Y_OMAKASE_ENABLE));
}

std::string DutyPanels::GetQuestTimeText(int time) const {
    // 47 stays in hours, 48 becomes 2 days. Days are cut to whole ones, so 60 hours also read as 2
    // days.
    if (time < 48) return Text{"{}時間", "{}<size=400> hr</size>"}.format(time);
    return Text{"{}日", "{}<size=400> days</size>"}.format(time / 24);
}

std::string DutyPanels::GetQuestLastTimeText(int time) const {
    if (time <= 60) return Text{"{}分以内", "<size=400>About </size>{}<size=400> min</size>"}.format(time);
    // Rounded up, since the Japanese text promises an upper bound: 61 minutes read as 2 hours, and
    // so do 120.
    return Text{"{}時間以内", "<size=400>About </size>{}<size=400> hr</size>"}.format((time + 59) / 60);
}
