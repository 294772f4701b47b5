/*
 * Lets the player read the patrols' finds one by one, collects what each holds, and sells the
 * gathered treasure when the list is closed. RunList keeps the chosen row in lastSelectValue, and
 * RunFind deletes that notice after HandOut has given its contents. The talk phase then closes the
 * popup, and it also serves the old map's flow. IsGuided decides at each exit whether control
 * returns to the guide's walk or to the player's own screens.
 */
#include "room/flows/patrol_report.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/duty.h"
#include "room/room_registry.h"
#include "ui/money_window.h"
#include "world/duty_screen.h"
#include "world/patrol_report_view.h"

namespace {

constexpr int SALE_COUNTING_FRAMES = 10;

/// Moves a tutorial that waits at `from` on to its next step.
void AdvanceTutorial(EventFlag from, std::initializer_list<EventFlag> to) {
    // The flag is cleared once it has been used, so a later call with the same step does nothing.
    if (!IsDutyMode() || !GP::gEvt->checkFlag(from)) return;
    GP::gEvt->ms_EV_EF_OFF(from);
    for (const EventFlag flag : to) GP::gEvt->ms_EV_EF_ON(flag);
}

void LeaveReport() {
    if (IsGuided()) {
        GM->HideNotifList();
        GM->eventPhase = AUTO_DUTY_NEXT_STEP;
        return;
    }
    BackToGenres();
}

void SellTreasure() {
    GOS_Screen_Quest& screen = DutyScreen();
    GM->HideNotifList();
    // Filling the board also yields the total, so the price shown and the money paid are the same
    // figure.
    const int total = GM->SetBoardGetSachi(screen.GetSachiBoard);
    screen.GetSachiTotalPrice->text = std::to_string(total);
    Show(screen.GetSachiWindow);
    GM->AddPlayerMoney(total, SALE_COUNTING_FRAMES);
    GM->objMG->moneyWindow->SetDisp(true);
    // The save follows the payment and does not wait for the player to close the window.
    GM->AutoSave();
    GM->eventPhase = PATROL_REPORT_TREASURE;
}

void RunList() {
    if (ClosePressed()) {
        GM->KeepOnlyUnreadFinds();
        GM->notifGetSachiCount > 0 ? SellTreasure() : LeaveReport();
    } else if (Pressed(BTN_USE)) {
        const GOS_NotifWindow& row = *GM->gBtnObject->getInParents<GOS_NotifWindow>();
        // Remembered for DeleteDogNotificaton, which is called only after the find has been dealt
        // with.
        GM->lastSelectValue = row.numberOfList;
        GM->SetMimawariReport(GM->gBtnValue, row.dogNumber);
    }
}

/// Gives the player what a find holds, and returns the talk that tells of it.
std::string HandOut(int findID) {
    const int dutyID = GM->FindByID(findID).setupQuestID;
    // A find without a duty starts with an empty talk, which RunFind does not show.
    std::string talk = dutyID > 0 ? ListDuty(dutyID) : "";
    if (const int item = GM->getFoundItem; item > 0) {
        GM->GetQuestItem(item, 1);
        talk = fmt::format("%c{}%w%c{}", GM->CreateGetItemMessage(GM->questItem[item].name), talk);
    }
    // Finds from FIND_SUBDOG_BASE up bring a dog: the base plus 2 sets the flag EF_GET_SUBDOG_00
    // plus 2. The dog's line is returned in place of the talk built above.
    if (findID < FIND_SUBDOG_BASE) return talk;
    GP::gEvt->ms_EV_EF_ON(EF_GET_SUBDOG_00 + findID - FIND_SUBDOG_BASE);
    GM->CheckSubDogEntry();
    return Text{"新しくご近所の犬が%r遊びにくるようになりました%w", "A new dog can now come to visit.%w"};
}

void RunFind() {
    // Closing the popup collects the find just as the yes button does.
    if (!ClosePressed() && !Pressed(BTN_YES)) return;
    const std::string talk = HandOut(DutyScreen().NotificationSetWindow->entryPID);
    GM->DeleteDogNotificaton(GM->lastSelectValue);
    if (!talk.empty()) GP::gEvt->ms_EV_SYSTEM_TALK(talk);
    // This phase is entered even without a talk, because its handler is what closes the popup.
    GM->eventPhase = PATROL_REPORT_FIND_TALK;
}

void WaitForFindTalk() {
    if (IsMessageOpen()) return;
    GM->isNonReset = false;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    CloseFindPopup();
    if (IsGuided()) {
        GM->eventPhase = AUTO_DUTY_REPORT;
        return;
    }
    GM->eventPhase = PATROL_REPORT_LIST;
    AdvanceTutorial(EF_TT_POME_COME_IN_3, {EF_TT_GO_QUEST_INFO, EF_TT_QUEST_INFO});
}

void RunTreasure() {
    if (!ClosePressed()) return;
    Hide(DutyScreen().GetSachiWindow);
    GM->objMG->moneyWindow->SetDisp(false);
    // The tutorial moves on only when the player works the list without the guide.
    if (!IsGuided()) AdvanceTutorial(EF_TT_PATROL_INFO, {EF_TT_PATROL_INFO_START, EF_TT_PATROL_INFO_MAIN});
    LeaveReport();
}

const RoomFlow flow{
    {PATROL_REPORT_LIST, RunList},
    {PATROL_REPORT_FIND, RunFind},
    {PATROL_REPORT_FIND_TALK, WaitForFindTalk},
    {PATROL_REPORT_TREASURE, RunTreasure},
};

} // namespace
