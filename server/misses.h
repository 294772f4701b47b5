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
    /// And what one wide network may still miss then, whatever its addresses: its many addresses cannot outrun what is
    /// remembered of the others'.
    std::size_t perWideNetwork = 30;
    /// What one wide network may miss on one user ID in `networkPeriod`, and only `perNetworkWhileSpent` while the
    /// user ID's own budget is spent.
    std::chrono::steady_clock::duration networkPeriod = std::chrono::hours(24);
    std::size_t perNetworkAndName = 30, perNetworkWhileSpent = 3;
    /// How many addresses, user IDs, and pairs of a user ID and a wide network that missed are remembered. Beyond
    /// these, the one whose last miss is the oldest is forgotten to make room: a newcomer is never refused for want
    /// of it.
    std::size_t addresses = 100'000, names = 100'000, pairs = 100'000;
};

/// Keeps anyone from trying codes until one fits. What bounds the guesses at one shown user ID is what each wide
/// network (an IPv4 /24, an IPv6 /48) may miss on it: 30 in a day, and only 3 while the user ID has been missed 30
/// times in the last ten minutes from anywhere. The user ID's own budget admits about 4,320 misses a day, so from n
/// networks a stranger has at most min(30 n, 4,320 + 3 n) tries at one user ID a day while these misses are
/// remembered. They are forgotten once `pairs` (100,000) misses on other user IDs have come since, and those come
/// slowly: 1,000 in ten minutes from anywhere, and beyond that, while the server's budget is spent, 30 from each wide
/// network. So in the three days that a code lasts, a stranger makes it forget at most f = 4 + 0.13 n times, each of
/// which gives every network its tries afresh, and he has at most min(30 n (3 + f), 12,960 + 9 n + (30 + 3 n) f) tries.
/// A code is one of 2^31: his odds of finding it are at most 210 / 2^31 (1 in 10 million) from one network, 1 in
/// 110,000 from 100 and 1 in 5,000 from 1,000. That is enough for a game's save, which is all that a code opens; a
/// stranger who has ten thousand networks and more, and spends them all on one user ID, can find it.
///
/// The player whose code it is never waits for strangers elsewhere: his network has not missed on his user ID, so his
/// tries are answered however many others have missed on it, and he has 3 even after their 30 were spent. One who
/// shares his network can make him wait: a day, by missing on his user ID, or ten minutes, by missing 30 times while
/// the server's budget is spent.
///
/// The whole server has a budget of misses too. While it is spent, only an address that has missed a few times
/// lately, or one of a wide network that has missed 30 times, is refused: that slows a stranger who tries many user IDs
/// from few addresses or networks, and a player who arrives during an attack on others, or mistypes a code in it, still
/// has a try. An IPv6 address counts with its whole /64.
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
        /// How many misses the key has had since `moment`.
        std::size_t since(const Key& key, Clock::time_point moment) const;
        /// A miss of the key's, now its newest; the oldest key goes when there are too many.
        void add(const Key& key, Clock::time_point now);
        /// Drops the keys whose last miss is before `moment`.
        void forgetBefore(Clock::time_point moment);

    private:
        using Order = std::list<std::pair<Key, Times>>;
        std::size_t most, each;
        Order order;
        std::unordered_map<Key, typename Order::iterator> byKey;
    };

    /// User IDs are remembered by a mark drawn with a key of this run, so that a long one takes no more room.
    std::uint64_t keyOf(const std::string& name) const;
    std::uint64_t keyOf(const std::string& name, const std::string& address) const;

    MissLimits limits;
    std::string salt;
    Times all;
    Recent<std::uint64_t> byName, byPair;
    Recent<std::string> byAddress, byWideNetwork;
};
