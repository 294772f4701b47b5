/*
 * Keeps local time as a plain count from 1970 and converts it to calendar fields and back. The
 * zone offset goes in once, in deviceLocalMilliseconds; the conversions use the UTC functions so
 * that it is not applied twice.
 */
#include "platform/clock.h"

#include "platform/engine.h"

#include <chrono>
#include <ctime>

namespace {

std::tm calendarOf(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return calendar;
}

std::int64_t deviceLocalMilliseconds() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    tzset();
    localtime_r(&time, &local);
    return duration_cast<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count();
}

} // namespace

DateTime DateTime::fromSeconds(std::int64_t seconds) {
    const std::tm at = calendarOf(seconds);
    return {at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec};
}

std::int64_t DateTime::toSeconds() const {
    // timegm carries over fields that are out of range, so January 32 counts as February 1.
    std::tm at{second, minute, hour, day, month - 1, year - 1900};
    return timegm(&at);
}

int DateTime::weekday() const {
    return calendarOf(toSeconds()).tm_wday;
}

int DateTime::dayOfYear() const {
    return calendarOf(toSeconds()).tm_yday + 1;
}

Clock::Clock(std::optional<std::int64_t> simulatedStart) : simulatedStart(simulatedStart) {}

std::int64_t Clock::localMilliseconds() const {
    if (!simulatedStart) return deviceLocalMilliseconds() + shiftMilliseconds;
    // Multiplies the whole frame count before dividing, so that rounding does not add up: frame 1
    // is at 16 ms, yet frame 60 is at exactly 1000.
    return *simulatedStart * 1000 + frames * 1000 / FRAMES_PER_SECOND + shiftMilliseconds;
}

double Clock::realSeconds() const {
    if (simulatedStart) return static_cast<double>(frames) / FRAMES_PER_SECOND;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
