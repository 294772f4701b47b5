/*
 * Shows the purse node for a number of frames and then returns it to the lasting state that
 * SetDisp or begin recorded.
 */
#include "ui/money_window.h"

#include "platform/script_type.h"

SCRIPT_TYPE(GOS_MoneyWindow, PrefabObject) {}

void GOS_MoneyWindow::begin() {
    activeCount = 0;
    isAbsoluteDisp = node->activeSelf();
    PrefabObject::begin();
}

bool GOS_MoneyWindow::Proc() {
    if (activeCount > 0 && --activeCount == 0) node->setActive(isAbsoluteDisp);
    return true;
}

void GOS_MoneyWindow::SetDisp(bool onoff) {
    node->setActive(onoff);
    isAbsoluteDisp = onoff;
    activeCount = 0;
}

// The lasting state stays untouched here, because Proc returns to it.
void GOS_MoneyWindow::SetTimeDisp(int count) {
    node->setActive(true);
    activeCount = count;
}
