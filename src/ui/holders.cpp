/*
 * Registers the scripts with the fields they store; only the status display acts, switching its
 * button node on before the base class begins.
 */
#include "ui/holders.h"

#include "platform/script_type.h"

SCRIPT_TYPE(GOS_LRButton, NodeScript) {
    STORED(buttonLeft, buttonRight);
}
SCRIPT_TYPE(GOS_MAinDogIconColors, NodeScript) {
    STORED(dogIconImage);
}
SCRIPT_TYPE(memo, NodeScript) {}
SCRIPT_TYPE(DispNumbers, NodeScript) {}
SCRIPT_TYPE(DD_StatusDisp, PrefabObject) {
    STORED(statusText, DispWindow, SwitchButton);
}

void DD_StatusDisp::begin() {
    SwitchButton->setActive(true);
    PrefabObject::begin();
}
