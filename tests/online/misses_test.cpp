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
    MissCounter misses{{.period = 10min, .perName = 3, .inAll = 6, .addresses = 10}};

    bool Admits(int address, std::optional<std::string> name, Clock::duration at) {
        return misses.admits(fmt::format("10.0.0.{}", address), name, START + at);
    }
    void Miss(int address, std::optional<std::string> name, Clock::duration at) {
        ASSERT_TRUE(Admits(address, name, at));
        misses.count(fmt::format("10.0.0.{}", address), name, START + at);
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

TEST_F(MissCounterTest, OnceAllHaveMissedTooOftenOnlyNewAddressesMayTry) {
    for (int address = 0; address < 6; ++address) Miss(address, fmt::format("N{}", address), 1s);
    EXPECT_FALSE(Admits(0, "fresh", 2s));
    EXPECT_FALSE(Admits(0, std::nullopt, 2s));
    // A player who has not missed has the first try, until too many new addresses have come.
    for (int address = 6; address < 10; ++address) Miss(address, fmt::format("P{}", address), address * 1s);
    EXPECT_FALSE(Admits(9, "Q", 20s));
    EXPECT_FALSE(Admits(10, "Q", 20s));
    // As misses pass, every address may try again.
    EXPECT_TRUE(Admits(0, "fresh", 10min + 2s));
}

} // namespace
