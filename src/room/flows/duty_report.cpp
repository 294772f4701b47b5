// The result of a duty: the stamp, the report and the reward.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/flows/duty.h"
#include "world/duty_screen.h"

namespace {

// The stamp leads to one of two scripts. Success goes on to the reward and, if a new duty was
// announced, the follow-up talk. Failure goes straight back to the slots.
enum ReportPhase : int {
    REPORT_STAMP = 1450,
    REPORT_SUCCESS_SCRIPT = 1455,
    REPORT_REWARD = 1456,
    REPORT_FOLLOW_UP_TALK = 1457,
    REPORT_FAILURE_SCRIPT = 1458,
};

// The stamp appears at frame 60, shrinks on each frame from 61 to 70, and a tap counts from frame
// 100. Ten steps of 0.982 take the scale from 1.2 to about 1.0, so changing the step or the number
// of frames changes the size at which the stamp lands.
constexpr int STAMP_FRAME = 60, STAMP_FALL_FRAMES = 10, TAP_FROM_FRAME = 100;
constexpr float STAMP_RAISED_SCALE = 1.2f, STAMP_FALL_STEP = 0.982f;

// The slot chosen in ShowOrderSheet, which must have run before any phase of this flow. Everything
// below reads the duty, its progress and its reward through it.
int Slot() {
    return GM->selectingOrderedQuest;
}

const QuestData& Duty() {
    return GM->DutyByID(GM->player->orderedQuest[Slot()]);
}

bool HasSucceeded() {
    return GM->player->orderedQuestProgress[Slot()] == ORDER_SUCCEEDED;
}

// Expects every frame from 60 to 70 once and in order. Frame 60 sets the raised scale, shows the
// stamp and plays the sounds, and each later frame multiplies the scale left by the one before.
void BringStampDown(int frame) {
    const GOS_QuestInfomation& panel = *DutyScreen().QuestInfomation;
    const NodeRef stamp = HasSucceeded() ? panel.sign_complate : panel.sign_faild;
    if (frame > STAMP_FRAME) {
        stamp->localScale = stamp->localScale * STAMP_FALL_STEP;
        return;
    }
    stamp->localScale = {STAMP_RAISED_SCALE, STAMP_RAISED_SCALE};
    Show(stamp);
    GM->SoundIn(SE_STAMP);
    const std::span<const int> dogs = GM->OrderedDogs(Slot());
    // The list of dogs is checked before front() is called, and a dog without an entry in dogVoice
    // stays silent.
    if (HasSucceeded() && !dogs.empty() && GM->dogVoice.has(dogs.front())) GM->SoundIn(GM->dogVoice[dogs.front()][1]);
}

// Fills the reward window now, but WaitForSuccessScript shows it when the script is over.
// nextSetQuestID is also kept for later, since RunReward announces that duty.
void PlayReport() {
    const QuestData& duty = Duty();
    if (HasSucceeded())
        GM->ShowRewardList(GM->unloadsSOM->RewardWindow, duty.title, duty.iconGenre,
                           GM->player->orderedQuestReward[Slot()], false);
    const int report = HasSucceeded() ? duty.report_complate : duty.report_faild;
    Hide(DutyScreen().QuestInfomation);
    GM->SetGameEventer("evt01_quest", GM->reportHeaderEventFile[report], EVENT_DISPLAY_BACKGROUND, true);
    GM->nextSetQuestID = GM->reportHeaderID[report];
    GM->eventPhase = HasSucceeded() ? REPORT_SUCCESS_SCRIPT : REPORT_FAILURE_SCRIPT;
}

void RunStamp() {
    const int frame = ++GM->eventTimer;
    if (frame >= STAMP_FRAME && frame <= STAMP_FRAME + STAMP_FALL_FRAMES) BringStampDown(frame);
    // The stamp rests for 30 frames before a tap is taken, so a hasty tap cannot skip it.
    if (frame >= TAP_FROM_FRAME && (GP::gSys->checkClick() || Pressed(BTN_BACK_KEY))) PlayReport();
}

void WaitForSuccessScript() {
    if (IsEventRunning()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    Show(GM->unloadsSOM->RewardWindow);
    GM->eventPhase = REPORT_REWARD;
}

/// Everything is paid, freed and listed in one frame and saved after, so leaving can neither repeat nor lose any of it.
void RunReward() {
    if (!ClosePressed() && !Pressed(BTN_DONE)) return;
    // A copy of the ID, because it is still needed after CancelOrderedQuest has given up the slot.
    // The flag and the reward items are read through the slot and so must come before that call.
    const int dutyID = GM->player->orderedQuest[Slot()];
    if (Duty().clearOnFlag != 0) GM->questFlag_ON(Duty().clearOnFlag);
    GM->questClearFlag_ON(dutyID);
    GM->GrantRewardItems(GM->player->orderedQuestReward[Slot()]);
    GM->CancelOrderedQuest(Slot());
    GM->RemoveListupQuest(dutyID);
    GM->AddPlayerMoney(GM->rewardMoneyValue, true);
    GM->AddPlayerToku(GM->rewardTokuValue, true);
    // An ID of zero or less means that no duty follows. The news is then empty and the flow
    // returns to the slots without a talk.
    const std::string news = GM->nextSetQuestID > 0 ? ListDuty(GM->nextSetQuestID) : "";
    GM->AutoSave();

    Hide(GM->unloadsSOM->RewardWindow);
    if (news.empty()) return BackToSlots();
    GP::gEvt->ms_EV_SYSTEM_TALK(news);
    GM->eventPhase = REPORT_FOLLOW_UP_TALK;
}

void WaitForFollowUpTalk() {
    if (IsTalkOver()) BackToSlots();
}

void WaitForFailureScript() {
    if (IsEventRunning()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->CancelOrderedQuest(Slot());
    BackToSlots();
}

const RoomFlow flow{
    {REPORT_STAMP, RunStamp},
    {REPORT_SUCCESS_SCRIPT, WaitForSuccessScript},
    {REPORT_REWARD, RunReward},
    {REPORT_FOLLOW_UP_TALK, WaitForFollowUpTalk},
    {REPORT_FAILURE_SCRIPT, WaitForFailureScript},
};

} // namespace

// Sets the selected slot as well as drawing the sheet, so Slot() agrees with what the player sees.
void ShowOrderSheet(int slot) {
    GM->selectingOrderedQuest = slot;
    const Ref<GOS_QuestInfomation> panel = DutyScreen().QuestInfomation;
    GM->SetDutyQuestInfomation(panel->node, GM->player->orderedQuest[slot], GM->player->orderedQuestProgress[slot],
                               slot);
    Show(panel);
}

// RunStamp counts its frames in eventTimer, which has to start from zero here for the stamp to
// fall on time.
void OpenResult(int slot) {
    ShowOrderSheet(slot);
    Hide(DutyScreen().oderedList);
    GM->EnterPhase(REPORT_STAMP);
}
