/*
 * Answers the library's hooks from the game's own objects; while those are null, questions give
 * false and requests do nothing.
 */
#include "tamlib/game_hooks.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"

namespace game_hooks {

bool isTimeSkipping() {
    return GM && GM->isTimeSkiping;
}

bool isEventSkipping() {
    return GP::gEvt && GP::gEvt->isSkipEventNow;
}

void allowEventSkip() {
    if (GM) GM->isEnableSkipEvent = true;
}

void stopEventSkip() {
    if (GM) GM->StopSkipEvent();
}

} // namespace game_hooks
