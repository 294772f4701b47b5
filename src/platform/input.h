#pragma once

#include "platform/geometry.h"
#include "platform/table.h"

#include <deque>
#include <optional>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left; see screenToWorld.
    Vec2 position;
};

/// What the player did, a frame at a time. The mouse is a finger like any other, and a finger
/// always begins in one frame and ends in a later one.
class Input {
public:
    const List<Touch>& touches() const { return isWithheld ? none : current; }
    /// True in the frame in which the back key went down.
    bool backKeyDown() const { return !isWithheld && isBackDown; }
    /// Wheel notches of this frame; positive is turned away from the player, which scrolls up or spreads the fingers
    /// of a pinch. None once someone has taken them.
    float wheel() const { return isWithheld ? 0 : wheelNow; }
    /// The notches of this frame for the one who scrolls with them: the widget under the pointer, from near to far.
    float takeWheel() { return isWithheld ? 0 : std::exchange(wheelNow, 0); }
    /// Where the mouse is, in the pixels of touches, with or without a button down. None until it has moved.
    std::optional<Vec2> pointer() const { return pointerNow; }

    // From the window, or from a test.
    void pressFinger(int fingerId, Vec2 position);
    void moveFinger(int fingerId, Vec2 position);
    void releaseFinger(int fingerId, Vec2 position);
    void pressBackKey() { isBackQueued = true; }
    void turnWheel(float notches) { wheelQueued += notches; }
    void movePointer(Vec2 position) { pointerNow = position; }
    void cancelFingers();

    // From the engine.
    void beginFrame();
    /// Hides this frame's input from the game, because a system overlay has had it.
    void withhold() { isWithheld = true; }

private:
    bool apply(const Touch& event);

    std::deque<Touch> queued;
    List<Touch> current, none;
    float wheelQueued = 0, wheelNow = 0;
    std::optional<Vec2> pointerNow;
    bool isBackQueued = false, isBackDown = false, isWithheld = false;
};
