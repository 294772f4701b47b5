#pragma once

#include <cstdint>

#include "platform/table.h"

/// Follows up to five fingers and tells clicks, flicks and releases apart. Points are whole world units; times are
/// milliseconds.
class TouchSlots {
public:
    static constexpr int TOUCH_MAX = 5;
    /// The number of points kept along the last movement of a finger.
    static constexpr int PATH_POINTS = 12;
    static constexpr int NO_FINGER = -1;

    /// A click is shorter than `clickTime` and strays less than `clickPremissible`; a release is shorter than
    /// `tapTime`.
    static constexpr int clickTime = 1400;
    static constexpr int clickPremissible = 64;
    static constexpr int tapTime = 1600;

    template <class T> using PerSlot = Table<T, TOUCH_MAX>;

    TouchSlots() { mTouch.fill(NO_FINGER); }

    /// A sixth finger is ignored.
    void fingerDown(int finger, int x, int y, std::int64_t now);
    void fingerMoved(int finger, int x, int y);
    void fingerRested(int finger);
    /// When it is the only finger left, every slot ends with it, so that a lost event cannot hold one for ever.
    void fingerUp(int finger, int x, int y, std::int64_t now, bool isOnlyFinger);
    void fingerCancelled(int finger, bool isOnlyFinger);

    /// The first finger no longer counts as held.
    void clickCancel() { ppTimer[0] = 0; }
    /// Forgets this frame's clicks and releases.
    void ppClr();

    /// The finger in each slot, and when it came down (0: not held).
    PerSlot<int> mTouch;
    PerSlot<std::int64_t> ppTimer;
    /// The start point, the current (or last) point, and the point before the last movement.
    PerSlot<int> ppSx, ppSy, ppEx, ppEy, ppOldX, ppOldY;
    /// The movement since the touch began.
    PerSlot<int> ppMx, ppMy;
    /// From the old point to just short of the current one.
    PerSlot<Table<int, PATH_POINTS>> ppCEx, ppCEy;
    /// Where the last click ended.
    PerSlot<int> ppClickX, ppClickY;
    /// The gestures of this frame.
    PerSlot<bool> ppClicked, ppFlicked, ppReleased;

protected:
    void latchGestures();

private:
    bool follows(int slot, int finger, bool isOnlyFinger = false) const;
    void move(int slot, int x, int y);
    void end(int slot, int x, int y, std::int64_t now);
    void vacate(int slot);

    PerSlot<bool> ppClick, ppFlick, ppRelease;
};
