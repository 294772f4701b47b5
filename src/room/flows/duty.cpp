// The duty screen's first page, its order slots, and the list of duties on offer.

#include "room/flows/duty.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/flows/patrol_report.h"
#include "room/room_registry.h"
#include "world/duty_screen.h"

namespace {

enum : int {
    DUTY_NOTHING_TO_SHOW = 1405,
    DUTY_NONE_ON_OFFER = 1421,
    DUTY_LIST = 1422,
    DUTY_TOOL_MISSING = 1426,
    DUTY_ORDER_INFO = 1428,
};

/// The values of BTN_QUEST on the first page.
enum Genre : int { PATROLS = 1000, DUTIES = 1001, CAMPAIGNS = 1002, AUTO_DUTY_SWITCH = 2000, QUEST_LOG = 3000 };
constexpr int NO_SLOT_BUTTON = 10;

// Starts the talk and parks the flow in waitPhase, whose function polls IsTalkOver and then goes
// back.
void Refuse(const std::string& talk, int waitPhase) {
    GP::gEvt->ms_EV_SYSTEM_TALK(talk);
    GM->eventPhase = waitPhase;
}

void OpenPatrols() {
    if (GM->player->dogNotifNumber == 0) {
        const Text nothing{"今はみまわりの報告は無いようです", "There are no patrol reports."};
        const Text hint{"%r自動ゴハンくんをほじゅうしておくと%r犬たちがみまわりに行ってきてくれます",
                        "%rIf you refill the Auto Feeder, the dogs will go out on patrol."};
        // The hint is added only while foodCharge is 0. The closing %w is appended last, so the
        // talk ends with it whether or not the hint is there.
        return Refuse(nothing.str() + (GM->player->foodCharge == 0 ? hint.str() : "") + "%w", DUTY_NOTHING_TO_SHOW);
    }
    DutyScreen().DispQuestList(LIST_PATROL_REPORTS);
    GM->SetNotifList();
    GM->eventPhase = PATROL_REPORT_LIST;
}

void OpenCampaigns() {
    if (GM->player->listupBattleNumber == 0)
        return Refuse(Text{"今はとうばつ任務は無いようです%w", "There are no available campaigns.%w"},
                      DUTY_NOTHING_TO_SHOW);
    DutyScreen().DispQuestList(LIST_BATTLES);
    GM->SetBattleList();
    GM->eventPhase = CAMPAIGN_LIST;
}

void OpenQuestLog() {
    Hide(DutyScreen().genreList);
    Show(DutyScreen().questLogWindow);
    GM->SetQuestLogList(*DutyScreen().questLogBoard);
    GM->eventPhase = QUEST_LOG_OPEN;
}

void RunGenres() {
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (!Pressed(BTN_QUEST)) return;
    switch (GM->gBtnValue) {
    case PATROLS: return OpenPatrols();
    case DUTIES: return BackToSlots();
    case CAMPAIGNS: return OpenCampaigns();
    case QUEST_LOG: return OpenQuestLog();
    // Stays on this page: changes the setting and then redraws its button.
    case AUTO_DUTY_SWITCH: GM->SwitchYOmakase(OMAKASE_DUTY); return DutyScreen().SetYOmakaseButton();
    }
}

void OpenOrder(int slot) {
    // A slot with a result goes to its report; the sheet, from which an order can be cancelled, is
    // for the others.
    if (GM->HasResult(slot)) return OpenResult(slot);
    ShowOrderSheet(slot);
    GM->eventPhase = DUTY_ORDER_INFO;
}

void OpenOffers() {
    DutyScreen().DispQuestList(LIST_DUTIES);
    GM->SetDutyQuestList();
    GM->eventPhase = DUTY_LIST;
    // Refuse overwrites DUTY_LIST, so this test has to come after the phase is set. Once the talk
    // is over the player is back at the slots.
    if (GM->player->listupQuestNumber == 0)
        Refuse(Text{"現在受注可能なぬらぺこがありません%w", "There are no available duties.%w"}, DUTY_NONE_ON_OFFER);
}

void RunSlots() {
    // Tested before the buttons, so presses on the slots do nothing while the guide leads.
    if (IsGuided()) return GM->EnterPhase(AUTO_DUTY_REPORT);
    if (ClosePressed()) return BackToGenres();
    if (!Pressed(BTN_QUEST) || GM->gBtnValue == NO_SLOT_BUTTON) return;
    // Orders fill the slots from 0. With two orders, 0 and 1 open an order and 2 opens the offers.
    GM->gBtnValue < GM->player->orderedQuestNumber ? OpenOrder(GM->gBtnValue) : OpenOffers();
}

void RunOffers() {
    if (ClosePressed()) return BackToSlots();
    if (!Pressed(BTN_QUEST)) return;
    const int dutyID = GM->gBtnValue;
    // Sets the duty, clears the party and puts in the needed tool, so nothing carries over from an
    // earlier choice.
    ChooseOrder(dutyID);
    GM->SetDutyQuestInfomation(DutyScreen().QuestInfomation->node, dutyID, INFO_ON_OFFER, dutyID);
    Show(DutyScreen().QuestInfomation);
    GM->eventPhase = DUTY_INFO;
}

void RunOfferInfo() {
    if (ClosePressed()) {
        Hide(DutyScreen().QuestInfomation);
        GM->eventPhase = DUTY_LIST;
    } else if (Pressed(BTN_YES)) {
        Hide(DutyScreen().dQuestList, DutyScreen().QuestInfomation);
        OpenDogChoice(true);
    } else if (Pressed(BTN_NO)) {
        // This button means that the needed tool is missing. The sheet is not hidden for the talk,
        // and DUTY_INFO resumes after it.
        Refuse(Text{"受注に必要などうぐがありません%w", "You don't have the required tools.%w"}, DUTY_TOOL_MISSING);
    }
}

void RunOrderInfo() {
    if (Pressed(BTN_NO)) {
        // Read before the order is cancelled, while the slot still belongs to it.
        const int tool = GM->player->orderedQuestSetItem[GM->selectingOrderedQuest];
        // Gives back what OrderDuty spent, which is boost tools only.
        if (IsBoostTool(tool)) GM->GetQuestItem(tool, 1);
        GM->CancelOrderedQuest(GM->selectingOrderedQuest);
    } else if (!ClosePressed()) {
        return;
    }
    // Cancelling and closing both end here.
    Hide(DutyScreen().QuestInfomation);
    BackToSlots();
}

const RoomFlow flow{
    {DUTY_SCREEN_OPEN, RunGenres},
    {DUTY_NOTHING_TO_SHOW,
     [] {
         if (IsTalkOver()) GM->eventPhase = DUTY_SCREEN_OPEN;
     }},
    {DUTY_SLOTS, RunSlots},
    {DUTY_NONE_ON_OFFER,
     [] {
         if (IsTalkOver()) BackToSlots();
     }},
    {DUTY_LIST, RunOffers},
    {DUTY_INFO, RunOfferInfo},
    {DUTY_TOOL_MISSING,
     [] {
         if (IsTalkOver()) GM->eventPhase = DUTY_INFO;
     }},
    {DUTY_ORDER_INFO, RunOrderInfo},
};

} // namespace

bool IsGuided() {
    return GM->yOmakasePhase != REPORT_OFF;
}

void BackToGenres() {
    DutyScreen().DispGenreList();
    GM->SetQuestNumbers();
    GM->eventPhase = DUTY_SCREEN_OPEN;
}

void BackToSlots() {
    DutyScreen().DispOrderedtList();
    DutyScreen().oderedList->SetupAll();
    GM->eventPhase = DUTY_SLOTS;
}

std::string ListDuty(int dutyID) {
    const QuestData& duty = GM->DutyByID(dutyID);
    // A duty with no cost in time is a battle; this decides both the list it joins and the wording
    // of the talk.
    const bool isBattle = duty.cost_time == 0;
    isBattle ? GM->EntryListupBattle(dutyID) : GM->EntryListupQuest(dutyID);
    return GM->SetTalkAddQuest(isBattle ? Toubatsu : Fenwol, duty.title);
}

bool IsTalkOver() {
    if (IsMessageOpen()) return false;
    // The talk is removed here, so callers change phase on the first true.
    GP::gEvt->ms_EV_KILL_MESSAGE();
    return true;
}
