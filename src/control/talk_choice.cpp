/*
 * Draws random talks for the guide and the dogs and turns talk ids back into titles.
 * SetDudederavTalk and SetWanTalk build a key from the date and the time of day, compare it with
 * the one kept in GM->player and draw anew only when it has changed. GetTalkTitle and
 * GetWanTalkTitle take the ids apart again and fall back to a default row when an id names no
 * talk.
 */
#include "control/talk_choice.h"

#include "control/game_manager.h"
#include "room/flow.h"

namespace {

/// Rows 0 to 3 of a talk table are the times of day.
enum TalkRow : int { USUAL_ROW = 4, DEFAULT_ROW = 5 };

constexpr int IDS_PER_ROW = 1000;
constexpr int DEFAULT_TALK = 0;
constexpr int DOG_TIME_TALK_PERCENT = 30;

// Row 2 and place 7 give 3007. The 1 added to the row keeps 0 free for DEFAULT_TALK, which TitleOf
// reads as row -1 and so answers with the default.
int TalkID(int row, int place) {
    return IDS_PER_ROW * (row + 1) + place;
}

enum TimeSlot : int { SLOT_MORNING, SLOT_DAYTIME, SLOT_EVENING, SLOT_NIGHT };

/// The small hours count as daytime.
TimeSlot SlotAt(int hour, int eveningHour, int nightHour) {
    if (hour >= nightHour) return SLOT_NIGHT;
    if (hour >= eveningHour) return SLOT_EVENING;
    return hour >= 5 && hour < 11 ? SLOT_MORNING : SLOT_DAYTIME;
}

/// Today's date, with the time slot as the last digit.
int TimeKey(int eveningHour, int nightHour) {
    const DateTime now = engine().clock.localNow();
    const int slot = SlotAt(now.hour, eveningHour, nightHour);
    // 9 March 2024 in slot 2 gives 1202403092, which still fits an int.
    return 1'000'000'000 + now.year * 100'000 + now.month * 1'000 + now.day * 10 + slot;
}

int SlotOf(int timeKey) {
    return timeKey % 10;
}

/// A saved id may come from a version with more talks.
template <class Rows> std::string TitleOf(const Rows& rows, int talkID, int defaultRow) {
    const int row = talkID / IDS_PER_ROW - 1, place = talkID % IDS_PER_ROW;
    return row >= 0 && row <= USUAL_ROW && rows[row].has(place) ? rows[row][place] : rows[defaultRow][0];
}

} // namespace

int TalkChoice::GetYatsuTalkTime() const {
    return TimeKey(16, 18);
}

// The dogs' evening and night begin four hours after the guide's: at 19 o'clock it is night for
// the guide but still daytime for the dogs.
int TalkChoice::GetWanTalkTime() const {
    return TimeKey(20, 22);
}

void TalkChoice::SetDudederavTalk() const {
    const int key = GetYatsuTalkTime();
    if (std::exchange(GM->player->lastYatsuTalkTime, key) == key) return;

    Table<int, 4>& talks = GM->player->yatsuTalk;
    talks[0] = GetTimesTalk(SlotOf(key));
    talks[1] = GetUsualTalk();
    talks[2] = DEFAULT_TALK;
    for (int last = 2; last > 0; --last) std::swap(talks[last], talks[Random(0, last + 1)]);
}

void TalkChoice::SetWanTalk() const {
    const int key = GetWanTalkTime();
    // The mode is tested first, so outside duty mode the key is not stored and a later call in
    // duty mode can still draw.
    if (!IsDutyMode() || std::exchange(GM->player->lastWanTalkTime, key) == key) return;

    for (int dog = 0; dog < GM->wanTalkTitle.size(); ++dog) {
        const bool isAboutTheTime = Random(0, 100) < DOG_TIME_TALK_PERCENT;
        GM->dogStatus[dog].tapTalk = isAboutTheTime ? GetTimesWanTalk(dog, SlotOf(key)) : GetUsualWanTalk(dog);
    }
}

int TalkChoice::GetTimesTalk(int time) const {
    return TalkID(time, Random(0, GM->yatsuTalkTitle[time].count()));
}

int TalkChoice::GetUsualTalk() const {
    return GetTimesTalk(USUAL_ROW);
}

int TalkChoice::GetTimesWanTalk(int dogNum, int time) const {
    return TalkID(time, Random(0, GM->wanTalkTitle[dogNum][time].count()));
}

int TalkChoice::GetUsualWanTalk(int dogNum) const {
    // A coat of zero or less suits every dog. If no talk suits, place 0 is taken, which gives the
    // id 5000.
    const List<int>& coats = GM->wanTalkColor[dogNum][USUAL_ROW];
    List<int> suitable;
    for (int place = 0; place < coats.count(); ++place)
        if (coats[place] <= 0 || coats[place] == GM->dogStatus[dogNum].hairColor) suitable.push_back(place);
    return TalkID(USUAL_ROW, suitable.empty() ? 0 : suitable[Random(0, suitable.count())]);
}

std::string TalkChoice::GetTalkTitle(int talkID) const {
    return TitleOf(GM->yatsuTalkTitle, talkID, DEFAULT_ROW);
}

std::string TalkChoice::GetWanTalkTitle(int dogNum, int talkID) const {
    return TitleOf(GM->wanTalkTitle[dogNum], talkID, USUAL_ROW);
}
