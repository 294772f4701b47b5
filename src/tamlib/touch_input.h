#pragma once

#include <cstdint>
#include <span>

#include "platform/geometry.h"
#include "tamlib/int_rect.h"
#include "tamlib/touch_slots.h"

/// The hit tests of every button, list and board. All answer false while touch is disabled. The "One" forms ask about
/// one slot, the plain forms take the first slot that passes; the slot that passed is left in `ctPP`.
class TouchInput : public TouchSlots {
public:
    /// What checkTouchTapRect found.
    enum TapState : int { TAP_NONE = 0, TAP_HELD = 1, TAP_CLICKED = 2 };

    /// The corners of a convex shape, in order.
    using Polygon = std::span<const Vec2>;

    static constexpr int fps = 30;

    virtual ~TouchInput() = default;

    void enableTouch() { switchTouch(true); }
    void disableTouch() { switchTouch(false); }
    /// Until the next latch, unless touch is switched on or off before it.
    void disableTouchForThisFrame();
    /// The latch, once a frame: the gestures seen since the last one become this frame's.
    void setClicked();

    /// A click ended in the area this frame.
    bool checkClick();
    bool checkDoubleClick();
    bool checkClickRect(int x, int y, int w, int h);
    bool checkClickRect(const IntRect& area) { return checkClickRect(area.x, area.y, area.width, area.height); }
    bool checkClickRectOne(int n, int x, int y, int w, int h);
    bool checkClickCircle(int x, int y, float dist, float ellipseP);
    bool checkClickCircleOne(int n, int x, int y, float dist, float ellipseP);

    /// A finger is down. These two leave `ctPP` alone.
    bool checkTouch() const;
    bool checkTouchOne(int n) const;
    /// Also lists the held slots in `touchPPNumber`.
    int GetTouchCount();

    /// A finger that is still down began in the area.
    bool checkStartRect(int x, int y, int w, int h);
    bool checkStartRect(const IntRect& area) { return checkStartRect(area.x, area.y, area.width, area.height); }
    bool checkStartRectOne(int n, int x, int y, int w, int h);
    bool checkStartCircle(int x, int y, float dist, float ellipseP);
    bool checkStartCircleOne(int n, int x, int y, float dist, float ellipseP);

    /// A finger is in the area now or, with a count of 2 or more, at one of that many points of its last movement.
    bool checkTouchRect(int x, int y, int w, int h, int count = 1);
    bool checkTouchRect(const IntRect& area) { return checkTouchRect(area.x, area.y, area.width, area.height); }
    bool checkTouchRectOne(int n, int x, int y, int w, int h, int checkCount = 1);
    bool checkTouchCircle(int x, int y, float dist, float ellipseP);
    bool checkTouchCircleOne(int n, int x, int y, float dist, float ellipseP);

    /// A finger has only just come down in the area, or clicked it.
    bool checkTouchClickRect(int x, int y, int w, int h);
    TapState checkTouchTapRect(int x, int y, int w, int h);

    /// A finger released this frame both began and ended in the area; `bigCheck` widens it by a fifth.
    bool checkPushRect(int x, int y, int w, int h, bool bigCheck = false);
    bool checkPushRectOne(int j, int x, int y, int w, int h);
    /// The slot is not held and was last in the area. Leaves `ctPP` alone.
    bool checkReleaseRectOne(int n, int x, int y, int w, int h) const;

    /// Some finger is down, and (x, y) lies in the polygon moved by (addX, addY).
    bool checkTouchPolygon(Polygon lPos, int num, int addX, int addY, int x, int y) const;
    /// These test the slot that an earlier test left in `ctPP`.
    bool checkTouchPolygon(Polygon lPos, int num, int count = 1) const;
    bool checkStartPolygon(Polygon lPos, int num) const;
    /// Despite its name, the current point of that same slot.
    bool checkStartPolygonOne(int /*pNum*/, Polygon lPos, int num) const { return checkTouchPolygon(lPos, num); }
    /// True unless p3 and p4 lie strictly on opposite sides of the line through p1 and p2.
    static bool checkLineLine(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

    int ctPP = 0;
    PerSlot<int> touchPPNumber;
    bool isEnableTouch = false;

protected:
    /// The time by which `ppTimer` was set.
    virtual std::int64_t touchMillis() const = 0;

private:
    void switchTouch(bool on);
    bool answers(int n) const { return isEnableTouch && n >= 0 && n < TOUCH_MAX; }
    bool isClicked(int n) const { return answers(n) && ppClicked[n]; }
    bool choose(int n, bool passed);

    bool isOffForThisFrame = false;
    std::int64_t lastClickTime = 0;
};
