/*
 * Turns raw finger events into clicks, flicks and releases, one slot per finger. A slot is taken
 * by `fingerDown`, updated through `move` and freed by `end` or `vacate`. Gestures gather in
 * pending flags that `latchGestures` publishes, so readers see a stable set between latches
 * however many events arrive.
 */
#include "tamlib/touch_slots.h"

#include <cstdlib>

void TouchSlots::fingerDown(int finger, int x, int y, std::int64_t now) {
    for (int slot = 0; slot < TOUCH_MAX; ++slot) {
        if (mTouch[slot] != NO_FINGER) continue;
        mTouch[slot] = finger;
        ppTimer[slot] = now;
        ppSx[slot] = ppEx[slot] = x;
        ppSy[slot] = ppEy[slot] = y;
        ppMx[slot] = ppMy[slot] = 0;
        // With start and current point already equal this is a zero step; it resets the old point
        // and the path left by the slot's previous finger.
        move(slot, x, y);
        return;
    }
}

void TouchSlots::fingerMoved(int finger, int x, int y) {
    for (int slot = 0; slot < TOUCH_MAX; ++slot) {
        if (follows(slot, finger)) move(slot, x, y);
    }
}

void TouchSlots::fingerRested(int finger) {
    // Drags add the last movement every frame, so it must read as zero under a resting finger.
    for (int slot = 0; slot < TOUCH_MAX; ++slot) {
        if (follows(slot, finger)) move(slot, ppEx[slot], ppEy[slot]);
    }
}

void TouchSlots::fingerUp(int finger, int x, int y, std::int64_t now, bool isOnlyFinger) {
    for (int slot = 0; slot < TOUCH_MAX; ++slot) {
        if (follows(slot, finger, isOnlyFinger)) end(slot, x, y, now);
    }
}

void TouchSlots::fingerCancelled(int finger, bool isOnlyFinger) {
    for (int slot = 0; slot < TOUCH_MAX; ++slot) {
        if (follows(slot, finger, isOnlyFinger)) vacate(slot);
    }
}

void TouchSlots::latchGestures() {
    ppClicked = ppClick;
    ppFlicked = ppFlick;
    ppReleased = ppRelease;
    ppClick.fill(false);
    ppFlick.fill(false);
    ppRelease.fill(false);
}

void TouchSlots::ppClr() {
    ppClicked.fill(false);
    ppReleased.fill(false);
}

bool TouchSlots::follows(int slot, int finger, bool isOnlyFinger) const {
    // A free slot never follows, even for the only finger, so no gesture is made from stale
    // points.
    return mTouch[slot] != NO_FINGER && (mTouch[slot] == finger || isOnlyFinger);
}

void TouchSlots::move(int slot, int x, int y) {
    const int stepX = x - ppEx[slot];
    const int stepY = y - ppEy[slot];
    ppOldX[slot] = ppEx[slot];
    ppOldY[slot] = ppEy[slot];
    ppEx[slot] = x;
    ppEy[slot] = y;
    ppMx[slot] += stepX;
    ppMy[slot] += stepY;
    for (int k = 0; k < PATH_POINTS; ++k) {
        // Multiplying before dividing keeps small steps: a step of 30 gives offsets 0, 2, 5 and so
        // on up to 27.
        ppCEx[slot][k] = ppOldX[slot] + stepX * k / PATH_POINTS;
        ppCEy[slot][k] = ppOldY[slot] + stepY * k / PATH_POINTS;
    }
}

void TouchSlots::end(int slot, int x, int y, std::int64_t now) {
    const std::int64_t heldFor = now - ppTimer[slot];
    // Judged before the last movement: a finger often skids as it lifts.
    const bool stayed =
        std::abs(ppEx[slot] - ppSx[slot]) < clickPremissible && std::abs(ppEy[slot] - ppSy[slot]) < clickPremissible;
    if (heldFor < clickTime && stayed) {
        ppClick[slot] = true;
        ppClickX[slot] = x;
        ppClickY[slot] = y;
    }
    move(slot, x, y);
    // Distance plays no part here: a press of 1500 ms is a release but neither a click nor a
    // flick.
    if (heldFor < tapTime) ppRelease[slot] = true;
    // Any displacement is enough, so a quick touch that drifts 10 units is both a click and a
    // flick.
    if (heldFor < clickTime && (x != ppSx[slot] || y != ppSy[slot])) ppFlick[slot] = true;
    vacate(slot);
}

void TouchSlots::vacate(int slot) {
    mTouch[slot] = NO_FINGER;
    // The points are kept on purpose of later tests, which read where the finger was last seen.
    ppTimer[slot] = 0;
}
