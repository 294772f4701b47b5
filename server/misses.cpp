/*
 * Decides from the times of recent misses whether another try is answered. Each miss is stored for
 * the whole server, the address and its wide network, and, if a name was given, for the name and
 * for the name with that network. admits() reads these tallies and count() adds to them, so a
 * guess is asked about first and counted only if it fails. Nothing here locks: calls must not
 * overlap, and their times must not go back.
 */
#include "server/misses.h"

#include "server/address.h"

#include <algorithm>
#include <random>

void MissCounter::Times::add(Clock::time_point now) {
    if (times.size() < most) return times.push_back(now);
    // A budget of 0 keeps nothing; going on would index an empty vector and take a remainder by
    // zero.
    if (most == 0) return;
    times[first] = now;
    first = (first + 1) % most;
}

std::size_t MissCounter::Times::since(Clock::time_point moment) const {
    return std::size_t(std::ranges::count_if(times, [&](Clock::time_point time) { return time > moment; }));
}

MissCounter::Clock::time_point MissCounter::Times::last() const {
    if (times.empty()) return {};
    // A full ring has its newest time just before `first`: with most 3 and first 1, (1 + 3 - 1) %
    // 3 = 0.
    return times.size() < most ? times.back() : times[(first + most - 1) % most];
}

template <class Key> std::size_t MissCounter::Recent<Key>::since(const Key& key, Clock::time_point moment) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? 0 : found->second->second.since(moment);
}

template <class Key> void MissCounter::Recent<Key>::add(const Key& key, Clock::time_point now) {
    if (const auto found = byKey.find(key); found != byKey.end()) {
        // Splicing leaves the iterator in byKey valid and keeps the key missed longest ago in
        // front, where eviction takes it.
        order.splice(order.end(), order, found->second);
        return found->second->second.add(now);
    }
    if (most == 0) return;
    if (order.size() >= most) {
        byKey.erase(order.front().first);
        order.pop_front();
    }
    order.emplace_back(key, Times(each));
    byKey.emplace(key, std::prev(order.end()));
    order.back().second.add(now);
}

template <class Key> void MissCounter::Recent<Key>::forgetBefore(Clock::time_point moment) {
    // The order is by last miss, so the first newer key ends the sweep. `<=` complements the `>`
    // in Times::since: a dropped key would have counted 0.
    while (!order.empty() && order.front().second.last() <= moment) {
        byKey.erase(order.front().first);
        order.pop_front();
    }
}

// A tally stops growing at the size given here, so perNetworkWhileSpent must not exceed
// perNetworkAndName, or it could not be reached.
MissCounter::MissCounter(const MissLimits& limits)
    : limits(limits), salt(std::to_string(std::random_device()()) + std::to_string(std::random_device()())),
      all(limits.inAll), byName(limits.names, limits.perName), byPair(limits.pairs, limits.perNetworkAndName),
      byAddress(limits.addresses, limits.perAddress), byWideNetwork(limits.addresses, limits.perWideNetwork) {}

std::uint64_t MissCounter::keyOf(const std::string& name) const {
    return std::hash<std::string>()(salt + name);
}

std::uint64_t MissCounter::keyOf(const std::string& name, const std::string& address) const {
    // The length keeps a name that ends like a network from meeting another pair.
    return std::hash<std::string>()(salt + std::to_string(name.size()) + ":" + name + wideNetworkOf(address));
}

bool MissCounter::admits(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    const Clock::time_point passed = now - limits.period;
    byName.forgetBefore(passed);
    byAddress.forgetBefore(passed);
    byWideNetwork.forgetBefore(passed);
    const Clock::time_point networkPassed = now - limits.networkPeriod;
    byPair.forgetBefore(networkPassed);
    if (name) {
        const std::size_t fromNetwork = byPair.since(keyOf(*name, address), networkPassed);
        const bool isSpent = byName.since(keyOf(*name), passed) >= limits.perName;
        // By default, once a name has 30 misses in ten minutes, a network with 3 on it in a day is
        // refused, and one with 2 goes on to the server's budget.
        if (fromNetwork >= (isSpent ? limits.perNetworkWhileSpent : limits.perNetworkAndName)) return false;
    }
    if (all.since(passed) < limits.inAll) return true;
    return byAddress.since(networkOf(address), passed) < limits.perAddress &&
           byWideNetwork.since(wideNetworkOf(address), passed) < limits.perWideNetwork;
}

void MissCounter::count(const std::string& address, const std::optional<std::string>& name, Clock::time_point now) {
    all.add(now);
    byAddress.add(networkOf(address), now);
    byWideNetwork.add(wideNetworkOf(address), now);
    if (!name) return;
    byName.add(keyOf(*name), now);
    byPair.add(keyOf(*name, address), now);
}
