#pragma once

#include "platform/clock.h"
#include "tamlib/solar_calendar.h"

#include <cstdint>
#include <string>

/// The game's wall clock. Counts run from 1970-01-01 00:00 local time; seconds are 32-bit, as saved, and wrap.
class GameClock : public SolarCalendar {
public:
    /// Now, with the clock offset.
    int currentTimeSec() const;
    std::int64_t currentTimeMillis() const;
    /// Now, with the offset that will be saved, as "2026/12/26 13:05:09".
    std::string getNowDateTimeString() const;

    static int DateToSec(const DateTime& dt);
    static DateTime SecToDateTime(int sec);
    /// Negative when the clock went back; 0 while a time skip runs.
    static int checkElapsedSecTime(const DateTime& nowTime, const DateTime& lastTime);

    // The device's own date and time, without the offset.
    static int GetYearToday();
    static int GetMonthToday();
    static int GetDayToday();
    static int GetHourNow();
    static int GetMinNow();
    static int GetSecNow();
    static std::string getSolarTerm();
    static std::string getSolarTerm72();
    using SolarCalendar::getSolarTerm;
    using SolarCalendar::getSolarTerm72;

    /// The clock offset in force, and the one that the next save stores.
    int debugClockFowardSec = 0;
    int debugClockFowardSecNext = 0;
};
