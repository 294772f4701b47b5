#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct MissLimits {
    std::chrono::steady_clock::duration period = std::chrono::minutes(10);
    std::size_t perName = 30, inAll = 1000;
    /// While the whole server's budget is spent, the misses that an address may still make before it is refused: one
    /// mistyped code does not lock its player out.
    std::size_t perAddress = 3;
    /// How many addresses, and how many user IDs, that missed are remembered. Beyond these, the one whose last miss is
    /// the oldest is forgotten to make room: a newcomer is never refused for want of it.
    std::size_t addresses = 100'000, names = 100'000;
};

/// Keeps anyone from trying codes until one fits, however many addresses they come from. Each shown user ID has a
/// budget of misses, and so has the whole server; both slide, so no moment frees a whole budget at once. While the
/// whole server's budget is spent, only an address that has missed a few times lately is refused: a player who
/// arrives during an attack on others, or mistypes a code in it, still has a try. An IPv6 address counts with its
/// whole /64.
///
/// It asks about guesses only. A request that cannot be one, such as for a file that is there, should not ask.
class MissCounter {
public:
    using Clock = std::chrono::steady_clock;
    explicit MissCounter(const MissLimits& limits = {});

    /// Whether a try from `address`, for the shown user ID `name` if it names one, is answered at all.
    bool admits(const std::string& address, const std::optional<std::string>& name, Clock::time_point now);
    void count(const std::string& address, const std::optional<std::string>& name, Clock::time_point now);

private:
    /// The latest misses, at most as many as a budget counts.
    class Times {
    public:
        explicit Times(std::size_t most) : most(most) {}
        void add(Clock::time_point now);
        std::size_t since(Clock::time_point moment) const;
        Clock::time_point last() const;

    private:
        std::size_t most;
        /// In the order they came, from `first` on and around.
        std::vector<Clock::time_point> times;
        std::size_t first = 0;
    };

    /// The misses of at most `most` keys, each keeping `each` of them, in the order of their last miss.
    template <class Key> class Recent {
    public:
        Recent(std::size_t most, std::size_t each) : most(most), each(each) {}
        const Times* find(const Key& key) const;
        /// The key's misses, now the newest; the oldest key goes when there are too many.
        Times& touch(const Key& key);
        /// Drops the keys whose last miss is before `moment`.
        void forgetBefore(Clock::time_point moment);

    private:
        using Order = std::list<std::pair<Key, Times>>;
        std::size_t most, each;
        Order order;
        std::unordered_map<Key, typename Order::iterator> byKey;
    };

    std::uint64_t keyOf(const std::string& name) const;

    MissLimits limits;
    /// User IDs are remembered by a mark drawn with a key of this run, so that a long one takes no more room.
    std::string salt;
    Times all;
    Recent<std::uint64_t> byName;
    Recent<std::string> byAddress;
};
