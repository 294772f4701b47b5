/*
 * Answers hit tests against the finger slots kept by the base class. Click and push tests read the
 * latched gestures, so they change only when `setClicked` runs; start and touch tests read the
 * live slots. Most tests go through `choose`, which records the passing slot, and the polygon
 * tests then read that slot, so a test that selects the finger has to come first.
 */
#include "tamlib/touch_input.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int DOUBLE_CLICK_MILLIS = 300;
constexpr int FRESH_TOUCH_MILLIS = 200;

// Stops at the first slot that passes, so with several fingers in an area the lowest slot wins and
// later ones are not tried.
template <class Test> bool AnySlot(Test passes) {
    for (int n = 0; n < TouchSlots::TOUCH_MAX; ++n) {
        if (passes(n)) return true;
    }
    return false;
}

/// The ellipse is cut by the diamond |dx| + |dy| <= dist.
bool InCircle(int offsetX, int offsetY, float dist, float ellipseP) {
    const float dx = std::abs(static_cast<float>(offsetX));
    const float dy = std::abs(static_cast<float>(offsetY));
    // The diamond trims the diagonals: with `dist` 100 and `ellipseP` 1, an offset of (60, 60) is
    // 84.9 away but sums to 120, so it is outside. An `ellipseP` of 0.5 halves the reach in y to
    // 50.
    return dx + dy <= dist && std::hypot(dx, dy / ellipseP) <= dist;
}

// The point is inside when, for each edge, it lies on the same side as every corner or on the line
// itself. This works for either winding but needs a convex shape with real area; with no corners
// the loop never runs and the answer is true.
bool InPolygon(TouchInput::Polygon lPos, int num, int x, int y) {
    // `first` must not be asked for more corners than the span holds, so `num` is clamped at both
    // ends.
    const TouchInput::Polygon corners = lPos.first(std::min(lPos.size(), static_cast<size_t>(std::max(num, 0))));
    const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    for (size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec2 edgeEnd = corners[(edge + 1) % corners.size()];
        for (const Vec2 corner : corners) {
            if (!TouchInput::checkLineLine(corners[edge], edgeEnd, point, corner)) return false;
        }
    }
    return true;
}

} // namespace

void TouchInput::switchTouch(bool on) {
    isEnableTouch = on;
    // Clearing the mark makes an explicit switch final: the next latch will not turn touch back on
    // after `disableTouch`.
    isOffForThisFrame = false;
}

void TouchInput::disableTouchForThisFrame() {
    // Marked only if touch was on, so that the latch cannot enable touch that was already
    // disabled.
    if (isEnableTouch) isOffForThisFrame = true;
    isEnableTouch = false;
}

void TouchInput::setClicked() {
    if (isOffForThisFrame) enableTouch();
    latchGestures();
}

bool TouchInput::choose(int n, bool passed) {
    // A failed test leaves the earlier slot in place, so `ctPP` means something only after a test
    // that passed.
    if (passed) ctPP = n;
    return passed;
}

bool TouchInput::checkClick() {
    return AnySlot([&](int n) { return choose(n, isClicked(n)); });
}

// The first click is recorded and answers false; one at 1000 ms followed by one at 1250 passes,
// while one at 1300 starts a new pair. Ask once per latch, since the clicked flag stays up and a
// second call would compare the click with itself.
bool TouchInput::checkDoubleClick() {
    if (!checkClick()) return false;
    if (touchMillis() - lastClickTime < DOUBLE_CLICK_MILLIS) return true;
    lastClickTime = touchMillis();
    return false;
}

bool TouchInput::checkClickRect(int x, int y, int w, int h) {
    return AnySlot([&](int n) { return checkClickRectOne(n, x, y, w, h); });
}

bool TouchInput::checkClickRectOne(int n, int x, int y, int w, int h) {
    return choose(n, isClicked(n) && IntRect{x, y, w, h}.contains(ppClickX[n], ppClickY[n]));
}

bool TouchInput::checkClickCircle(int x, int y, float dist, float ellipseP) {
    return AnySlot([&](int n) { return checkClickCircleOne(n, x, y, dist, ellipseP); });
}

bool TouchInput::checkClickCircleOne(int n, int x, int y, float dist, float ellipseP) {
    return choose(n, isClicked(n) && InCircle(ppClickX[n] - x, ppClickY[n] - y, dist, ellipseP));
}

bool TouchInput::checkTouch() const {
    return AnySlot([&](int n) { return checkTouchOne(n); });
}

bool TouchInput::checkTouchOne(int n) const {
    return answers(n) && ppTimer[n] != 0;
}

int TouchInput::GetTouchCount() {
    int count = 0;
    for (int n = 0; n < TOUCH_MAX; ++n) {
        // Only the first `count` entries are rewritten; those behind them keep older values.
        if (checkTouchOne(n)) touchPPNumber[count++] = n;
    }
    return count;
}

bool TouchInput::checkStartRect(int x, int y, int w, int h) {
    return AnySlot([&](int n) { return checkStartRectOne(n, x, y, w, h); });
}

bool TouchInput::checkStartRectOne(int n, int x, int y, int w, int h) {
    return choose(n, checkTouchOne(n) && IntRect{x, y, w, h}.contains(ppSx[n], ppSy[n]));
}

bool TouchInput::checkStartCircle(int x, int y, float dist, float ellipseP) {
    return AnySlot([&](int n) { return checkStartCircleOne(n, x, y, dist, ellipseP); });
}

bool TouchInput::checkStartCircleOne(int n, int x, int y, float dist, float ellipseP) {
    return choose(n, checkTouchOne(n) && InCircle(ppSx[n] - x, ppSy[n] - y, dist, ellipseP));
}

bool TouchInput::checkTouchRect(int x, int y, int w, int h, int count) {
    return AnySlot([&](int n) { return checkTouchRectOne(n, x, y, w, h, count); });
}

bool TouchInput::checkTouchRectOne(int n, int x, int y, int w, int h, int checkCount) {
    if (!checkTouchOne(n)) return false;
    const IntRect area{x, y, w, h};
    for (int a = 1; a < checkCount; ++a) {
        // A count of 3 looks at path points 4 and 8, then at the current point below. Point 0,
        // where the movement began, is left out. The whole-number division keeps `k` under
        // PATH_POINTS for any count.
        const int k = PATH_POINTS / checkCount * a;
        if (choose(n, area.contains(ppCEx[n][k], ppCEy[n][k]))) return true;
    }
    return choose(n, area.contains(ppEx[n], ppEy[n]));
}

bool TouchInput::checkTouchCircle(int x, int y, float dist, float ellipseP) {
    return AnySlot([&](int n) { return checkTouchCircleOne(n, x, y, dist, ellipseP); });
}

bool TouchInput::checkTouchCircleOne(int n, int x, int y, float dist, float ellipseP) {
    return choose(n, checkTouchOne(n) && InCircle(ppEx[n] - x, ppEy[n] - y, dist, ellipseP));
}

bool TouchInput::checkTouchClickRect(int x, int y, int w, int h) {
    const auto justTouched = [&](int n) {
        return touchMillis() - ppTimer[n] <= FRESH_TOUCH_MILLIS && checkTouchRectOne(n, x, y, w, h);
    };
    return AnySlot(justTouched) || checkClickRect(x, y, w, h);
}

TouchInput::TapState TouchInput::checkTouchTapRect(int x, int y, int w, int h) {
    // The click is asked first, so it outranks another finger still held in the area.
    if (checkClickRect(x, y, w, h)) return TAP_CLICKED;
    return checkTouchRect(x, y, w, h) ? TAP_HELD : TAP_NONE;
}

bool TouchInput::checkPushRect(int x, int y, int w, int h, bool bigCheck) {
    if (bigCheck) return checkPushRect(x - w / 10 + 5, y - h / 10 + 5, w + 2 * w / 10 + 10, h + 2 * h / 10 + 10);
    return AnySlot([&](int j) { return checkPushRectOne(j, x, y, w, h); });
}

bool TouchInput::checkPushRectOne(int j, int x, int y, int w, int h) {
    const IntRect area{x, y, w, h};
    // Start and end points are still there after the lift because vacating a slot clears only its
    // finger and timer.
    return choose(j, answers(j) && ppReleased[j] && area.contains(ppSx[j], ppSy[j]) && area.contains(ppEx[j], ppEy[j]));
}

bool TouchInput::checkReleaseRectOne(int n, int x, int y, int w, int h) const {
    // Not tied to a release in this frame: the answer can stay true until the slot's last point
    // changes.
    return answers(n) && ppTimer[n] == 0 && IntRect{x, y, w, h}.contains(ppEx[n], ppEy[n]);
}

bool TouchInput::checkTouchPolygon(Polygon lPos, int num, int addX, int addY, int x, int y) const {
    // Moving the point back by the offset saves moving each corner forward.
    return checkTouch() && InPolygon(lPos, num, x - addX, y - addY);
}

bool TouchInput::checkTouchPolygon(Polygon lPos, int num, int count) const {
    if (!answers(ctPP)) return false;
    // Unlike the rectangle form this starts at path point 0, so the place where the movement began
    // counts too.
    for (int a = 0; count >= 2 && a < count; ++a) {
        const int k = PATH_POINTS / count * a;
        if (InPolygon(lPos, num, ppCEx[ctPP][k], ppCEy[ctPP][k])) return true;
    }
    return InPolygon(lPos, num, ppEx[ctPP], ppEy[ctPP]);
}

bool TouchInput::checkStartPolygon(Polygon lPos, int num) const {
    return answers(ctPP) && InPolygon(lPos, num, ppSx[ctPP], ppSy[ctPP]);
}

bool TouchInput::checkLineLine(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // In double the products are exact, so the ends of the edge give 0 and not a stray sign.
    const double alongX = p1.x - p2.x;
    const double alongY = p1.y - p2.y;
    // The sign tells the side of the line. For an edge from (0, 0) to (10, 0), the points (5, 3)
    // and (5, -3) give -30 and 30; their product is negative, so they are on opposite sides.
    const auto side = [&](Vec2 q) { return (p1.x - q.x) * alongY + (q.y - p1.y) * alongX; };
    return side(p3) * side(p4) >= 0;
}
