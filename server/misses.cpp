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

template <class Key> const MissCounter::Times* MissCounter::Recent<Key>::find(const Key& key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : &found->second->second;
}

template <class Key> MissCounter::Times& MissCounter::Recent<Key>::touch(const Key& key) {
    if (const auto found = byKey.find(key); found != byKey.end()) {
        order.splice(order.end(), order, found->second);
        return found->second->second;
    }
    if (order.size() >= most) {
        byKey.erase(order.front().first);
        order.pop_front();
    }
    order.emplace_back(key, Times(each));
    byKey.emplace(key, std::prev(order.end()));
    return order.back().second;
}

template <class Key> void MissCounter::Recent<Key>::forgetBefore(Clock::time_point moment) {
    while (!order.empty() && order.front().second.last() <= moment) {
        byKey.erase(order.front().first);
        order.pop_front();
    }
}

MissCounter::MissCounter(const MissLimits& limits)
    : limits(limits), salt(std::to_string(std::random_device()()) + std::to_string(std::random_device()())),
      all(limits.inAll), byName(limits.names, limits.perName), byAddress(limits.addresses, limits.perAddress) {}

std::uint64_t MissCounter::keyOf(const std::string& name) const {
    return std::hash<std::string>()(salt + name);
}

bool MissCounter::admits(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    const Clock::time_point passed = now - limits.period;
    byName.forgetBefore(passed);
    byAddress.forgetBefore(passed);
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
    byAddress.touch(networkOf(address)).add(now);
    if (name) byName.touch(keyOf(*name)).add(now);
}
