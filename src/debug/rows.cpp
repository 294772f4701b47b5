/*
 * Fills and updates the rows that the debug boards show. The panel is a board with a single row,
 * which copies the switches into its labels every frame. Patrol and cast rows change only when
 * their setters are called, and a patrol button carries the value that the dispatcher later takes
 * apart.
 */
#include "debug/rows.h"

#include <algorithm>
#include <cmath>

#include "control/game_manager.h"
#include "debug/button_values.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_Debugger, NodeScript) {
    STORED(boardObj);
}
SCRIPT_TYPE(GOD_DebugBoard, NodeScript) {
    STORED(GuestText, MutekiText, PowerText, QuestSuccessText, RoomNumber);
}
SCRIPT_TYPE(DD_DebugFlag, NodeScript) {
    STORED(number, check, checkButton);
}
SCRIPT_TYPE(GOS_DebugEventList, NodeScript) {
    STORED(text, btn);
}
SCRIPT_TYPE(DD_PatrolState, NodeScript) {
    STORED(nomberID, title, state, rate, coolTime, reButton, buttonText);
}
SCRIPT_TYPE(DD_CastTimeList, NodeScript) {
    STORED(mainDogIcon, guestIcon, subDogIcon, nowState, lastTime, timeBar, timeBarMax, isInit, onWindowObj,
           offWindowObj, checkMark);
}

namespace {

// From here on a time is given in hours.
constexpr int COOL_DOWN_HOURS_FROM = 181, CAST_HOURS_FROM = 120;

std::string CoolDownText(int steps) {
    if (steps <= 0) return "----";
    // 180 minutes are still shown as minutes; from 181 the text changes to hours.
    const int minutes = steps * MINUTES_PER_STEP;
    return minutes < COOL_DOWN_HOURS_FROM ? fmt::format("あと{}分", minutes)
                                          : fmt::format("あと{}時間", steps / STEPS_PER_HOUR);
}

/// The first dog's chance, or the plain rate where there is none to work out.
std::string RateText(const PatrolData& find) {
    const int rate = FindRate(find);
    if (rate > 0) {
        const int power = GM->GetQuestStatus(GM->dogStatus[0], 0);
        Log("{}:pat:dogpower{} needPower {} rate {}", find.pID, power, find.needPPower, rate);
        const float chance = FindChance(find, power);
        // Cuts the chance to three decimals without rounding: 12.3456 becomes 12.345. A tiny
        // negative chance would be cut to -0, and adding zero turns that into a plain 0. A chance
        // that is not finite falls through to the plain rate.
        if (std::isfinite(chance)) return fmt::format("{}%(芝)", std::trunc(chance * 1000) / 1000 + 0.f);
    }
    return fmt::format("{}%", rate);
}

} // namespace

void ClearForRows(GOS_ScrollBoard& board, int count) {
    board.Clear();
    board.changeElementMax(count);
}

void GOS_Debugger::begin() {
    GOS_ScrollBoard& board = *boardObj->get<GOS_ScrollBoard>();
    board.Clear();
    board.AddRow("debugBoard");
    board.Finish();
}

void GOD_DebugBoard::tick() {
    GuestText->text = GM->isGuestDebug ? "高い" : "通常";
    MutekiText->text = GM->isMuteking ? "ON" : "OFF";
    PowerText->text = GM->isMutekingPower ? "ON" : "OFF";
    QuestSuccessText->text = GM->workSuccessDebug ? "100%" : "通常";
    RoomNumber->text = fmt::format("部屋No.{}", GM->player->roomNumber);
}

void DD_PatrolState::SetFind(const PatrolData& find) {
    const bool isDone = GM->checkQuestDoneFlag(find.pID);
    nomberID->text = fmt::format("No.{}", find.pID);
    title->text = find.found_any;
    // A report outranks the done flag, so a find that has both reads as reported.
    state->text = GM->checkDogNotifList(find.pID) ? "報告済" : isDone ? "攻略済み" : "未発見";
    rate->text = RateText(find);
    coolTime->text = CoolDownText(GM->player->patrolCoolDown[find.pID]);
    buttonText->text = isDone ? "未発見にする" : "発見させる";
    // Find 7 sends 7 while it is not done and 1007 once it is. AnswerPatrolRow splits the value
    // again.
    reButton->gBtnValue = find.pID + (isDone ? PATROL_UNDO : 0);
}

void DD_CastTimeList::initData() {
    // The width is measured once, before ShowTime shortens the bar. Measuring again later would
    // take a shortened bar for the full one.
    if (!std::exchange(isInit, true)) timeBarMax = timeBar->size.x;
}

void DD_CastTimeList::SetData(int id, int state, int time, int max) {
    Log("set data : dogID {}", id);
    const bool isStaying = state == CharaStatus::STAY, isResting = state == CharaStatus::REST;
    ShowFace(id);
    Show(checkMark, isStaying);
    // A rest with no time left means the visitor can come. This returns before ShowTime, so the
    // bar keeps its last size under the other look.
    if (isResting && time == 0) {
        OnWindow();
        nowState->text = "Ready";
        lastTime->text = "";
        return;
    }
    OffWindow();
    nowState->text = isStaying ? "Stay" : isResting ? "Rest" : fmt::format("{} unknown", state);
    ShowTime(time, max);
}

void DD_CastTimeList::ShowLook(bool isOn) {
    Show(onWindowObj, isOn);
    Show(offWindowObj, !isOn);
}

void DD_CastTimeList::ShowFace(int id) {
    Hide(mainDogIcon, guestIcon, subDogIcon);
    // The highest range is tested first, because a sub dog's id would pass the guest test too. The
    // icon gets the number within its own range.
    const auto [icon, firstID] = id >= SUBDOG_ID_BASE  ? std::pair(subDogIcon, SUBDOG_ID_BASE)
                                 : id >= GUEST_ID_BASE ? std::pair(guestIcon, GUEST_ID_BASE)
                                                       : std::pair(mainDogIcon, 0);
    Show(icon);
    icon->SetOnIcon(id - firstID);
}

void DD_CastTimeList::ShowTime(int time, int max) {
    const int minutes = time * MINUTES_PER_STEP;
    lastTime->text =
        minutes >= CAST_HOURS_FROM ? fmt::format("{}hour", time / STEPS_PER_HOUR) : fmt::format("{}min", minutes);
    // Without a positive `max` the bar is hidden, and the return below avoids dividing by zero.
    Show(timeBar, max > 0);
    if (max <= 0) return;
    // A rest can be longer than the stay that `max` was drawn for.
    timeBar->size.x = timeBarMax * std::clamp(time, 0, max) / max;
    // Moves the bar left by half of what it lost, which keeps its left end in place if it is drawn
    // around its centre: a bar of 100 cut to 50 moves by -25.
    timeBar->node->localPosition.x = (timeBar->size.x - timeBarMax) / 2;
}
