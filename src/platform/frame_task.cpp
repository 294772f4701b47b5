/*
 * Each function sets at most one TaskWait field, so the others keep their defaults.
 */
#include "platform/frame_task.h"

TaskWait nextFrame() {
    return {};
}

TaskWait endOfFrame() {
    return {.atEndOfFrame = true};
}

TaskWait waitSeconds(float seconds) {
    return {.seconds = seconds};
}

TaskWait waitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}
