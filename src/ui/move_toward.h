#pragma once

#include <algorithm>

/// One step of a steady glide. It stops on the goal.
template <class T> constexpr T MoveToward(T value, T goal, T step) {
    return std::clamp(goal, value - step, value + step);
}
