/*
 * Reads the engine's local clock and turns it into counts, text and calendar parts. The instance
 * methods add one of the two offsets, whereas the static getters go through Now and see the
 * device's time as it is.
 */
#include "tamlib/game_clock.h"

#include "platform/engine.h"
#include "tamlib/game_hooks.h"

namespace {

DateTime Now() {
    return engine().clock.localNow();
}

} // namespace

int GameClock::currentTimeSec() const {
    return static_cast<int>(engine().clock.localSeconds() + debugClockFowardSec);
}

std::int64_t GameClock::currentTimeMillis() const {
    // The offset is widened before the multiplication: 30 days are 2,592,000 seconds but
    // 2,592,000,000 milliseconds, more than a 32-bit int holds.
    return engine().clock.localMilliseconds() + std::int64_t{debugClockFowardSec} * 1000;
}

std::string GameClock::getNowDateTimeString() const {
    const DateTime now = DateTime::fromSeconds(engine().clock.localSeconds() + debugClockFowardSecNext);
    return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

int GameClock::DateToSec(const DateTime& dt) {
    return static_cast<int>(dt.toSeconds());
}

DateTime GameClock::SecToDateTime(int sec) {
    return DateTime::fromSeconds(sec);
}

int GameClock::checkElapsedSecTime(const DateTime& nowTime, const DateTime& lastTime) {
    if (game_hooks::isTimeSkipping()) return 0;
    return static_cast<int>(nowTime.toSeconds() - lastTime.toSeconds());
}

int GameClock::GetYearToday() {
    return Now().year;
}

int GameClock::GetMonthToday() {
    return Now().month;
}

int GameClock::GetDayToday() {
    return Now().day;
}

int GameClock::GetHourNow() {
    return Now().hour;
}

int GameClock::GetMinNow() {
    return Now().minute;
}

int GameClock::GetSecNow() {
    return Now().second;
}

std::string GameClock::getSolarTerm() {
    // One reading supplies year, month and day, so they belong to the same date even around
    // midnight. Three separate getter calls would each read the clock anew.
    const DateTime today = Now();
    return getSolarTerm(today.year, today.month, today.day);
}

std::string GameClock::getSolarTerm72() {
    const DateTime today = Now();
    return getSolarTerm72(today.year, today.month, today.day);
}
