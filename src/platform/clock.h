#pragma once

#include <cstdint>
#include <optional>

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    /// Seconds count from 1970-01-01 00:00 on the same wall clock; no time zone comes into it.
    static DateTime fromSeconds(std::int64_t seconds);
    std::int64_t toSeconds() const;
    /// 0 is Sunday.
    int weekday() const;
    /// 1 is January 1.
    int dayOfYear() const;
};

/// The device's clock, or a simulated one that moves a sixtieth of a second with each frame.
class Clock {
public:
    /// Simulated from the given local time on; real without one.
    explicit Clock(std::optional<std::int64_t> simulatedStart);

    /// The local wall clock since 1970-01-01 00:00.
    std::int64_t localMilliseconds() const;
    std::int64_t localSeconds() const { return localMilliseconds() / 1000; }
    DateTime localNow() const { return DateTime::fromSeconds(localSeconds()); }
    /// A timer in seconds that never goes back and ignores the time scale.
    double realSeconds() const;

    bool isSimulated() const { return simulatedStart.has_value(); }

    /// Moves the wall clock, forward or back.
    void shift(std::int64_t seconds) { shiftMilliseconds += seconds * 1000; }
    void countFrame() { ++frames; }

private:
    std::optional<std::int64_t> simulatedStart;
    std::int64_t shiftMilliseconds = 0;
    std::int64_t frames = 0;
};
