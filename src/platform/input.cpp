/*
 * Collects finger events between frames and replays them in order when the next one begins. The
 * replay stops at the first event that has to wait, and those behind it wait too. So a press and a
 * release queued together show as Began in one frame and Ended in the next.
 */
#include "platform/input.h"

#include <utility>

void Input::pressFinger(int fingerId, Vec2 position) {
    queued.push_back({fingerId, TouchPhase::Began, position});
}

void Input::moveFinger(int fingerId, Vec2 position) {
    queued.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::releaseFinger(int fingerId, Vec2 position) {
    queued.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::cancelFingers() {
    // Presses still queued vanish without a Canceled, as no frame has shown them.
    queued.clear();
    for (const Touch& touch : current) queued.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
}

void Input::beginFrame() {
    // Ended touches have had their frame; they go before the replay, so that the same id can begin
    // again.
    std::erase_if(current, [](const Touch& touch) { return touch.phase >= TouchPhase::Ended; });
    for (Touch& touch : current) touch.phase = TouchPhase::Stationary;
    while (!queued.empty() && apply(queued.front())) queued.pop_front();

    isBackDown = std::exchange(isBackQueued, false);
    wheelNow = std::exchange(wheelQueued, 0);
    isWithheld = false;
}

/// False when the event has to wait for the next frame, because its finger began or ended in this one.
bool Input::apply(const Touch& event) {
    const auto touch = std::ranges::find(current, event.fingerId, &Touch::fingerId);
    if (touch == current.end()) {
        if (event.phase == TouchPhase::Began) current.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase >= TouchPhase::Ended) return false;
    if (event.phase >= TouchPhase::Ended)
        *touch = event;
    else if (event.position != touch->position)
        *touch = {event.fingerId, TouchPhase::Moved, event.position};
    return true;
}
