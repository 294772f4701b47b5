// With auto duty on, the guide walks the player through all that has happened. AutoDuty says what comes next.

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/flows/duty.h"
#include "room/flows/patrol_report.h"
#include "room/room_registry.h"
#include "world/duty_screen.h"

namespace {

constexpr int AUTO_DUTY_ASK_ABOUT_FINDS = 1442;
/// The values of BTN_SELECT in that question.
enum Answer : int { READ_FINDS = 0, SKIP_FINDS = 2 };

// Once the message is over, the flow is back in AUTO_DUTY_NEXT_STEP, which picks the step after
// this one.
void Say(const std::string& topic) {
    GM->SetGameEventer("evt02a_event", "X_Y_OMAKASE_" + topic, EVENT_DISPLAY_NONE, false);
    GM->WhileInMessage(AUTO_DUTY_NEXT_STEP);
}

// With foodCharge at 0 the talk has a variant of its own: REPORT_NONE becomes REPORT_NONE_FOOD.
void SayLast(const std::string& topic) {
    Say(GM->player->foodCharge != 0 ? topic : topic + "_FOOD");
}

void ShowNotices() {
    DutyScreen().DispQuestList(LIST_PATROL_REPORTS);
    GM->SetNotifList();
}

// Closes whatever lists the section had open and records it as done before TakeNextStep asks
// CheckYOmakaseNextPhase what follows.
void EndSection(AutoReportStep done) {
    Hide(DutyScreen().notifList, DutyScreen().oderedList, DutyScreen().yOmakaseNoticeMatome);
    GM->yOmakasePhase = done;
    GM->eventPhase = AUTO_DUTY_NEXT_STEP;
}

void AskAboutFinds() {
    GM->watchReportIndex = 0;
    Show(DutyScreen().yOmakaseNoticeMatome);
    GM->eventPhase = AUTO_DUTY_ASK_ABOUT_FINDS;
}

void OpenNextFind() {
    // Also covers an empty list: with no notices, 0 >= 0 ends the section at once.
    if (GM->watchReportIndex >= GM->player->dogNotifNumber) return EndSection(REPORT_PATROL_DONE);
    ShowNotices();
    // The index is also stored in lastSelectValue. It is not advanced here, so unless
    // watchReportIndex moves on before the next visit, the same notice opens again.
    const DogNotifData& notice = GM->player->dogNotif[GM->lastSelectValue = GM->watchReportIndex];
    GM->SetMimawariReport(notice.foundID, notice.dogID);
}

// Each visit asks anew for a finished slot, and NO_SLOT ends the section.
void OpenNextResult() {
    const int slot = GM->CheckFenwolReportFinished();
    slot == AutoDuty::NO_SLOT ? EndSection(REPORT_DUTIES_DONE) : OpenResult(slot);
}

void RunStep() {
    switch (GM->yOmakasePhase) {
    case REPORT_PATROL_TALK: return Say("MIMAWARI_REPORT");
    case REPORT_PATROL_LIST: ShowNotices(); return GM->EnterPhase(PATROL_REPORT_LIST);
    case REPORT_FINDS_TALK: ShowNotices(); return Say("MIMAWARI_REPORT_KAKUNIN");
    case REPORT_FINDS_ASK: return AskAboutFinds();
    case REPORT_EACH_FIND: return OpenNextFind();
    case REPORT_DUTIES_TALK: BackToSlots(); return Say("FENWOL_REPORT");
    case REPORT_EACH_DUTY: return OpenNextResult();
    case REPORT_CLOSING_TALK: return SayLast("REPORT_FINISH");
    case REPORT_NO_NEWS_TALK: return SayLast("REPORT_NONE");
    // Both ways out switch the report off before they leave, so that no step is left over in
    // yOmakasePhase.
    case REPORT_TO_DUTY_SCREEN: GM->yOmakasePhase = REPORT_OFF; return BackToGenres();
    case REPORT_TO_ROOM: GM->yOmakasePhase = REPORT_OFF; return GM->ReturnToMainMenu();
    }
}

// Chooses the step but does not run it; RunStep does that when AUTO_DUTY_REPORT is next run.
void TakeNextStep() {
    GM->yOmakasePhase = GM->CheckYOmakaseNextPhase();
    GM->eventPhase = AUTO_DUTY_REPORT;
}

void RunQuestion() {
    // Closing the question counts as skipping, and ends the section just as reading the last find
    // does.
    if (ClosePressed() || Pressed(BTN_SELECT, SKIP_FINDS)) return EndSection(REPORT_PATROL_DONE);
    if (!Pressed(BTN_SELECT, READ_FINDS)) return;
    Hide(DutyScreen().yOmakaseNoticeMatome);
    TakeNextStep();
}

const RoomFlow flow{
    {AUTO_DUTY_REPORT, RunStep},
    {AUTO_DUTY_NEXT_STEP, TakeNextStep},
    {AUTO_DUTY_ASK_ABOUT_FINDS, RunQuestion},
};

} // namespace
