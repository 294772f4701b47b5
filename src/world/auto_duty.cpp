/*
 * Draws orders for the guide from the duties on offer, and works out the steps of its report. A
 * drawn duty goes to GM->PlaceOrder, and only then is a new cool-down set. The report is a state
 * machine: the caller stores each answered step in yOmakasePhase, where the next call reads it,
 * while isReported and isFirstOmakaseReport decide how it closes.
 */
#include "world/auto_duty.h"

#include <algorithm>
#include <optional>

#include "control/game_manager.h"
#include "ui/show.h"
#include "world/duty_screen.h"

namespace {

/// One slot is always left to the player.
constexpr int AUTO_SLOTS = 2;
constexpr int PASS_OVER_PERCENT = 40;
/// No new pass over the list starts once so many duties have been looked at.
constexpr int LOOKS_MAX = 8;
constexpr int COOL_DOWN_MIN = 24, COOL_DOWN_MAX = 35;

// Each call rolls anew, so a duty passed over in one pass can be taken in the next. A needItem of
// 0 or less means that no tool is needed.
bool IsTaken(int qid) {
    if (!GM->dQuestIndex.has(qid) || GM->CheckToCheckoutList(qid) || Random(0, 100) < PASS_OVER_PERCENT) return false;
    const int tool = GM->DutyByID(qid).needItem;
    return tool <= 0 || GM->CheckItemHaveValue(tool) > 0;
}

// The list must not be empty, or `looks` would never grow. With 3 duties listed, passes start at
// 0, 3 and 6 looks, so up to 9 looks are made.
std::optional<int> ChooseDuty() {
    const SaveData& player = *GM->player;
    for (int looks = 0; looks < LOOKS_MAX; looks += player.listupQuestNumber)
        for (int place = 0; place < player.listupQuestNumber; ++place)
            if (IsTaken(player.listupQuest[place])) return player.listupQuest[place];
    return {};
}

// A limit of 3 makes two flips, so the size is 3, 2 or 1; the last dog is not flipped for.
int DrawPartySize(int dogLimit) {
    int size = dogLimit;
    for (int flip = 1; flip < dogLimit; ++flip)
        if (Random(0, 100) >= 50) --size;
    return size;
}

} // namespace

void AutoDuty::EntryYOmakaseFenwol() {
    SaveData& player = *GM->player;
    if (player.orderedQuestNumber >= AUTO_SLOTS || player.listupQuestNumber <= 0) return;
    Table<int, DOG_STATUS_MAX> dogs;
    const int atHome = GM->GetCheckDogJunjo(dogs, true);
    if (atHome == 0) return;
    const std::optional<int> qid = ChooseDuty();
    if (!qid) return;

    const QuestData& duty = GM->DutyByID(*qid);
    const int count = std::min(DrawPartySize(duty.dogLimit), atHome);
    if (count <= 0) return;
    GM->PlaceOrder(*qid, std::span(dogs.data(), count), std::max(duty.needItem, 0), true);
    player.yOmakaseCoolDown = Random(COOL_DOWN_MIN, COOL_DOWN_MAX + 1);
}

// The mode is the place of a bit: mode 2 flips the value 4 and leaves the others.
void AutoDuty::SwitchYOmakase(int modeNumber) {
    GM->player->yOmakaseMode ^= 1 << modeNumber;
}

void AutoDuty::SwitchToOnYOmakase(int modeNumber) {
    GM->player->yOmakaseMode |= 1 << modeNumber;
}

void AutoDuty::SwitchToOffYOmakase(int modeNumber) {
    GM->player->yOmakaseMode &= ~(1 << modeNumber);
}

int AutoDuty::CheckFenwolReportFinished() const {
    for (int slot = 0; slot < GM->player->orderedQuestNumber; ++slot)
        if (GM->HasResult(slot)) return slot;
    return NO_SLOT;
}

int AutoDuty::CheckYOmakaseStartPhase() {
    // CheckYOmakaseNextPhase picks the opening step from the stored phase, so that has to be reset
    // first.
    yOmakasePhase = REPORT_OFF;
    return GM->CheckYOmakaseMode(OMAKASE_DUTY) ? CheckYOmakaseNextPhase() : REPORT_OFF;
}

int AutoDuty::CheckYOmakaseNextPhase() {
    const bool hasNotices = GM->player->dogNotifNumber > 0;
    switch (yOmakasePhase) {
    case REPORT_OFF:
        isReported = hasNotices && isFirstOmakaseReport;
        return isReported ? REPORT_PATROL_TALK : StepAfterPatrols();
    case REPORT_PATROL_TALK: return REPORT_PATROL_LIST;
    case REPORT_PATROL_LIST: return hasNotices ? REPORT_FINDS_TALK : StepAfterPatrols();
    case REPORT_FINDS_TALK: return REPORT_FINDS_ASK;
    case REPORT_FINDS_ASK: return REPORT_EACH_FIND;
    case REPORT_PATROL_DONE: return StepAfterPatrols();
    case REPORT_DUTIES_TALK: return REPORT_EACH_DUTY;
    case REPORT_CLOSING_TALK: return REPORT_TO_ROOM;
    case REPORT_NO_NEWS_TALK: return REPORT_TO_DUTY_SCREEN;
    default: return ClosingStep();
    }
}

AutoReportStep AutoDuty::StepAfterPatrols() {
    Hide(DutyScreen().yOmakaseNoticeMatome, DutyScreen().notifList);
    if (CheckFenwolReportFinished() == NO_SLOT) return ClosingStep();
    isReported = true;
    return REPORT_DUTIES_TALK;
}

AutoReportStep AutoDuty::ClosingStep() {
    // Cleared whichever way the report closes, so that the patrol part and the no-news talk belong
    // to the first report alone.
    const bool isFirst = std::exchange(isFirstOmakaseReport, false);
    if (isReported) return REPORT_CLOSING_TALK;
    return isFirst ? REPORT_NO_NEWS_TALK : REPORT_TO_DUTY_SCREEN;
}
