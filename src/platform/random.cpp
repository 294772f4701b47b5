/*
 * Draws repeatable pseudo-random numbers from a 64-bit state that each draw advances.
 */
#include "platform/random.h"

#include "platform/engine.h"

// SplitMix64: the standard library's distributions differ from one implementation to the next.
std::uint32_t RandomSource::next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomSource::range(int low, int high) {
    // Widened first, since the difference of two ints can overflow an int.
    const std::uint64_t span = high > low ? static_cast<std::int64_t>(high) - low : 1;
    // Scales 32 random bits to the span: for range(0, 10), a draw of 2147483648 gives 5. An empty
    // range still uses up a draw.
    if (scripted.empty()) return static_cast<int>(low + static_cast<std::int64_t>(next() * span >> 32));

    const int wanted = scripted.front();
    scripted.pop_front();
    return high > low ? std::clamp(wanted, low, high - 1) : low;
}

float RandomSource::rangeFloat(float low, float high) {
    // 24 bits fit a float exactly, which keeps the share below 1.
    return low + (high - low) * (static_cast<float>(next() >> 8) / (1 << 24));
}

int Random(int low, int high) {
    return engine().random.range(low, high);
}

float RandomFloat(float low, float high) {
    return engine().random.rangeFloat(low, high);
}
