#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>

struct MissLimits {
    std::chrono::steady_clock::duration period = std::chrono::minutes(10);
    std::size_t perName = 30, inAll = 1000;
    /// How many addresses that missed are remembered; beyond these no address counts as new.
    std::size_t addresses = 10'000;
};

/// Keeps anyone from trying codes until one fits, however many addresses they come from. Each shown user ID has a
/// budget of misses, and so has the whole server; both slide, so no moment frees a whole budget at once. While the
/// whole server's budget is spent, an address that has not missed lately still has its try, so a player who shares
/// an address with a stranger, or arrives during an attack on others, is not refused.
class MissCounter {
public:
    using Clock = std::chrono::steady_clock;
    explicit MissCounter(const MissLimits& limits = {}) : limits(limits) {}

    /// Whether a try from `address`, for the shown user ID `name` if it names one, is answered at all.
    bool admits(const std::string& address, const std::optional<std::string>& name, Clock::time_point now);
    void count(const std::string& address, const std::optional<std::string>& name, Clock::time_point now);

private:
    using Times = std::deque<Clock::time_point>;
    void forget(Times& times, Clock::time_point now) const;
    /// Drops the names and addresses whose misses have all passed.
    void sweep(Clock::time_point now);

    MissLimits limits;
    Times all;
    std::map<std::string, Times> byName;
    std::map<std::string, Clock::time_point> lastByAddress;
    Clock::time_point lastSweep{};
};
