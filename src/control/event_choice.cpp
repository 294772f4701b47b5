/*
 * Passes a button's value on only when BTN_EVENTER won; otherwise bSwitchValue stays untouched.
 */
#include "control/event_choice.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"

SCRIPT_TYPE(GOS_EventChoice, PrefabObject) {}

void GOS_EventChoice::AfterProc() {
    if (GM->gBtnID == BTN_EVENTER) GP::gEvt->bSwitchValue = GM->gBtnValue;
}
