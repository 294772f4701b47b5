#pragma once

#include "platform/geometry.h"

/// A hit, clip or drag area in world units; (x, y) is its lower-left corner.
struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The edges count as inside.
    constexpr bool contains(int px, int py) const { return x <= px && px <= x + width && y <= py && py <= y + height; }

    bool operator==(const IntRect&) const = default;
};

/// Each part is truncated toward zero.
constexpr IntRect ToIntRect(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// The rectangle turned about a centre by that many quarter turns, anticlockwise.
constexpr IntRect ChangeRectTurn(IntRect rect, int turns, int centerX, int centerY) {
    for (int turn = 0; turn < (turns & 3); ++turn) {
        rect = {centerX - (rect.y + rect.height - centerY), centerY + (rect.x - centerX), rect.height, rect.width};
    }
    return rect;
}
