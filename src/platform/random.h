#pragma once

#include <cstdint>
#include <deque>

/// The game's one source of chance. The same seed gives the same draws on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    /// A uniform integer from `low` to `high` - 1; `low` when there is none.
    int range(int low, int high);
    float rangeFloat(float low, float high);

    /// For tests: the next integer draws return these values (kept inside the range asked for).
    std::deque<int> scripted;

private:
    std::uint32_t next();
    std::uint64_t state;
};

/// Draws from the running engine's source.
int Random(int low, int high);
float RandomFloat(float low, float high);
