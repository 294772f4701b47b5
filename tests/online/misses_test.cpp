#include "server/address.h"
#include "server/misses.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = MissCounter::Clock;

const Clock::time_point START = Clock::now();

/// Small budgets, and addresses that a loopback test cannot have.
class MissCounterTest : public testing::Test {
protected:
    MissCounter misses{{.period = 10min,
                        .perName = 3,
                        .inAll = 6,
                        .perAddress = 2,
                        .perNetworkAndName = 5,
                        .perNetworkWhileSpent = 1,
                        .addresses = 10}};

    /// Address 256 is the first of the second /24.
    static std::string AddressOf(int address) { return fmt::format("10.0.{}.{}", address / 256, address % 256); }
    bool Admits(int address, std::optional<std::string> name, Clock::duration at) {
        return misses.admits(AddressOf(address), name, START + at);
    }
    void Miss(int address, std::optional<std::string> name, Clock::duration at) {
        ASSERT_TRUE(Admits(address, name, at));
        misses.count(AddressOf(address), name, START + at);
    }
};

TEST_F(MissCounterTest, RotatingAddressesSpendTheNamesBudgetAndNoOneElses) {
    for (int address = 0; address < 3; ++address) Miss(address, "A", 1s);
    EXPECT_FALSE(Admits(50, "A", 2s));
    EXPECT_TRUE(Admits(0, "B", 2s));
    EXPECT_TRUE(Admits(0, std::nullopt, 2s));
}

TEST_F(MissCounterTest, TheWindowSlides) {
    Miss(0, "A", 0min);
    Miss(1, "A", 5min);
    Miss(2, "A", 6min);
    EXPECT_FALSE(Admits(3, "A", 9min));
    // Only the first miss has passed, so one try is free again, not three.
    Miss(3, "A", 10min);
    EXPECT_FALSE(Admits(4, "A", 11min));
    EXPECT_TRUE(Admits(4, "A", 15min));
}

TEST_F(MissCounterTest, OnceAllHaveMissedTooOftenOnlyThoseWhoMissedAreRefused) {
    // Each stranger misses as often as an address may, beyond the whole server's budget.
    for (int address = 0; address < 6; ++address)
        for (int time = 0; time < 2; ++time) Miss(address, fmt::format("N{}{}", address, time), 1s);
    EXPECT_FALSE(Admits(0, "fresh", 2s));
    EXPECT_FALSE(Admits(0, std::nullopt, 2s));
    // A player who mistypes a code during the attack still has another try.
    Miss(20, "P", 2s);
    EXPECT_TRUE(Admits(20, "P", 3s));
    Miss(20, "P", 3s);
    EXPECT_FALSE(Admits(20, "P", 3s));
    // A player who has not missed has the first try, however many new addresses have come: beyond the ten that it
    // remembers, the counter forgets the one that missed longest ago.
    for (int address = 6; address < 10; ++address)
        for (int time = 0; time < 2; ++time) Miss(address, fmt::format("P{}{}", address, time), address * 1s);
    EXPECT_FALSE(Admits(9, "Q", 20s));
    EXPECT_TRUE(Admits(11, "Q", 20s));
    EXPECT_TRUE(Admits(0, "Q", 20s));
    EXPECT_FALSE(Admits(1, "Q", 20s));
    // As misses pass, every address may try again.
    EXPECT_TRUE(Admits(1, "fresh", 10min + 2s));
}

TEST_F(MissCounterTest, AnIPv6NetworkIsOneAddressAndIPv4InIPv6IsItself) {
    for (int address = 0; address < 5; ++address) Miss(address, fmt::format("N{}", address), 1s);
    // Misses from two addresses of one /64 spend what the whole network may miss.
    for (const char* address : {"2001:db8:1:2::5", "2001:db8:1:2:ffff:1:2:3"}) {
        ASSERT_TRUE(misses.admits(address, "A", START + 2s));
        misses.count(address, "A", START + 2s);
    }
    EXPECT_FALSE(misses.admits("2001:db8:1:2:abcd::9", "B", START + 3s));
    EXPECT_TRUE(misses.admits("2001:db8:1:3::5", "B", START + 3s));
    // An IPv4 address carried as IPv6 adds to the misses of that IPv4 address.
    misses.count("::ffff:10.0.0.4", "C", START + 3s);
    EXPECT_FALSE(Admits(4, "B", 4s));
    EXPECT_TRUE(misses.admits("::ffff:10.0.0.9", "B", START + 4s));
}

TEST_F(MissCounterTest, OnceANamesBudgetIsSpentOnlyTheNetworksThatMissedOnItAreRefused) {
    // Three misses on A, each from a /24 of its own, spend its budget.
    for (int network = 0; network < 3; ++network) ASSERT_NO_FATAL_FAILURE(Miss(256 * network, "A", 1s));
    EXPECT_FALSE(Admits(1, "A", 2s));
    EXPECT_FALSE(Admits(256 + 7, "A", 2s));
    // Its owner, from a network that has not missed on it, has its tries.
    EXPECT_TRUE(Admits(3 * 256, "A", 2s));
    EXPECT_TRUE(Admits(0, "B", 2s));
    // Once the budget is back, a network that missed has its tries again, up to what it may miss in a day.
    for (const auto at : {11min, 22min, 33min, 44min}) Miss(0, "A", at);
    EXPECT_FALSE(Admits(0, "A", 55min));
    EXPECT_TRUE(Admits(0, "A", 24h + 2s));
}

TEST_F(MissCounterTest, AnIPv6NetworkMissesOnANameWithItsWhole48) {
    for (const char* address : {"2001:db8:1:1::1", "2001:db8:1:2::1", "2001:db8:1:3::1"}) {
        ASSERT_TRUE(misses.admits(address, "C", START + 1s)) << address;
        misses.count(address, "C", START + 1s);
    }
    EXPECT_FALSE(misses.admits("2001:db8:1:ffff::1", "C", START + 2s));
    EXPECT_TRUE(misses.admits("2001:db8:2::1", "C", START + 2s));
}

TEST(MissCounter, ManyAddressesOfOneNetworkCannotMakeItForgetTheUserIdsItMissedOn) {
    MissCounter misses({.inAll = 10, .perWideNetwork = 5, .perNetworkAndName = 5, .names = 50, .pairs = 50});
    const auto now = MissCounter::Clock::now();
    const auto address = [](int at) { return fmt::format("10.0.{}.{}", at / 256, at % 256); };
    for (int at = 0; at < 5; ++at) {
        ASSERT_TRUE(misses.admits(address(at), "A", now));
        misses.count(address(at), "A", now);
    }
    ASSERT_FALSE(misses.admits(address(5), "A", now));
    // Its 250 addresses then miss on other user IDs, each as often as an address may, to push A out of what is
    // remembered: the network soon has no more misses at all.
    int made = 0;
    for (int at = 6; at < 256; ++at)
        for (int name = 0; name < 3; ++name)
            if (misses.admits(address(at), fmt::format("N{}.{}", at, name), now)) {
                misses.count(address(at), fmt::format("N{}.{}", at, name), now);
                ++made;
            }
    EXPECT_LT(made, 50);
    EXPECT_FALSE(misses.admits(address(255), "A", now + std::chrono::minutes(11)));
    // Another network, such as the player's own, still has its tries on A.
    EXPECT_TRUE(misses.admits(address(256), "A", now));
}

TEST(MissCounter, WithNoRoomToRememberItForgetsAtOnce) {
    MissCounter misses({.perName = 1,
                        .inAll = 1,
                        .perAddress = 1,
                        .perNetworkAndName = 1,
                        .perNetworkWhileSpent = 1,
                        .addresses = 0,
                        .names = 0,
                        .pairs = 0});
    const auto now = MissCounter::Clock::now();
    for (int miss = 0; miss < 3; ++miss) misses.count("10.0.0.1", "A", now);
    EXPECT_TRUE(misses.admits("10.0.0.1", "A", now));
}

TEST(NetworkOf, KeepsIPv4AndCutsIPv6ToItsNetwork) {
    const std::pair<const char*, const char*> cases[] = {{"203.0.113.7", "203.0.113.7"},
                                                         {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
                                                         {"2001:DB8:1:2::", "2001:db8:1:2::/64"},
                                                         {"::ffff:203.0.113.7", "203.0.113.7"},
                                                         {"::1", "::/64"},
                                                         {"fe80::1%eth0", "fe80::1%eth0"},
                                                         {"", ""}};
    for (const auto& [address, network] : cases) EXPECT_EQ(networkOf(address), network) << address;
    const std::pair<const char*, const char*> wide[] = {{"203.0.113.7", "203.0.113.0/24"},
                                                        {"::ffff:203.0.113.7", "203.0.113.0/24"},
                                                        {"2001:db8:1:2:3:4:5:6", "2001:db8:1::/48"},
                                                        {"x", "x"}};
    for (const auto& [address, network] : wide) EXPECT_EQ(wideNetworkOf(address), network) << address;
}

} // namespace
