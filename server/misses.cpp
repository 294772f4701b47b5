#include "server/misses.h"

void MissCounter::forget(Times& times, Clock::time_point now) const {
    while (!times.empty() && now - times.front() >= limits.period) times.pop_front();
}

void MissCounter::sweep(Clock::time_point now) {
    if (now - lastSweep < limits.period) return;
    lastSweep = now;
    for (auto entry = byName.begin(); entry != byName.end();) {
        forget(entry->second, now);
        entry = entry->second.empty() ? byName.erase(entry) : std::next(entry);
    }
    std::erase_if(lastByAddress, [&](const auto& entry) { return now - entry.second >= limits.period; });
}

bool MissCounter::admits(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    sweep(now);
    if (name) {
        const auto known = byName.find(*name);
        if (known != byName.end()) {
            forget(known->second, now);
            if (known->second.size() >= limits.perName) return false;
        }
    }
    forget(all, now);
    if (all.size() < limits.inAll) return true;
    const auto missed = lastByAddress.find(address);
    if (missed != lastByAddress.end()) return now - missed->second >= limits.period;
    return lastByAddress.size() < limits.addresses;
}

void MissCounter::count(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    all.push_back(now);
    lastByAddress[address] = now;
    if (name) byName[*name].push_back(now);
}
