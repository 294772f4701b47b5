#include "server/misses.h"

#include "server/address.h"

#include <algorithm>
#include <random>

void MissCounter::Times::add(Clock::time_point now) {
    if (times.size() < most) return times.push_back(now);
    if (most == 0) return;
    times[first] = now;
    first = (first + 1) % most;
}

std::size_t MissCounter::Times::since(Clock::time_point moment) const {
    return std::size_t(std::ranges::count_if(times, [&](Clock::time_point time) { return time > moment; }));
}

MissCounter::Clock::time_point MissCounter::Times::last() const {
    if (times.empty()) return {};
    return times.size() < most ? times.back() : times[(first + most - 1) % most];
}

template <class Key, class Value> Value* MissCounter::Recent<Key, Value>::find(const Key& key) {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : &found->second->second;
}

template <class Key, class Value>
template <class Make>
Value& MissCounter::Recent<Key, Value>::touch(const Key& key, Make made) {
    if (const auto found = byKey.find(key); found != byKey.end()) {
        order.splice(order.end(), order, found->second);
        return found->second->second;
    }
    if (order.size() >= most) {
        byKey.erase(order.front().first);
        order.pop_front();
    }
    order.emplace_back(key, made());
    byKey.emplace(key, std::prev(order.end()));
    return order.back().second;
}

template <class Key, class Value>
void MissCounter::Recent<Key, Value>::forgetBefore(Clock::time_point moment,
                                                   Clock::time_point (*lastOf)(const Value&)) {
    while (!order.empty() && lastOf(order.front().second) <= moment) {
        byKey.erase(order.front().first);
        order.pop_front();
    }
}

MissCounter::MissCounter(const MissLimits& limits)
    : limits(limits), salt(std::to_string(std::random_device()()) + std::to_string(std::random_device()())),
      all(limits.inAll), byName(limits.names), byAddress(limits.addresses) {}

std::uint64_t MissCounter::keyOf(const std::string& name) const {
    return std::hash<std::string>()(salt + name);
}

bool MissCounter::admits(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    const Clock::time_point passed = now - limits.period;
    const auto lastOf = [](const Times& times) { return times.last(); };
    byName.forgetBefore(passed, lastOf);
    byAddress.forgetBefore(passed, lastOf);
    if (name) {
        const Times* known = byName.find(keyOf(*name));
        if (known && known->since(passed) >= limits.perName) return false;
    }
    if (all.since(passed) < limits.inAll) return true;
    const Times* missed = byAddress.find(networkOf(address));
    return !missed || missed->since(passed) < limits.perAddress;
}

void MissCounter::count(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    all.add(now);
    byAddress.touch(networkOf(address), [&] { return Times(limits.perAddress); }).add(now);
    if (name) byName.touch(keyOf(*name), [&] { return Times(limits.perName); }).add(now);
}
