#pragma once

#include "tamlib/touch_input.h"

/// Touch input on a clock that the test moves.
struct FakeTouch final : TouchInput {
    FakeTouch() { enableTouch(); }
    std::int64_t touchMillis() const override { return now; }

    void down(int x, int y, int finger = 0) { fingerDown(finger, x, y, now); }
    void up(int x, int y) { fingerUp(0, x, y, now, true); }
    /// A whole tap, latched.
    void tap(int x, int y) {
        down(x, y);
        up(x, y);
        setClicked();
    }

    std::int64_t now = 10000;
};
