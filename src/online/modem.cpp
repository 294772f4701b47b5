/*
 * Drives the lamp from a countdown, and from the connection flag once that has run out.
 */
#include "online/modem.h"

#include "platform/random.h"
#include "platform/script_type.h"

SCRIPT_TYPE(GOS_Modem, NodeScript) {
    STORED(onLight, offLight, accessRate, accessTT, longRate, longTT);
}

void GOS_Modem::tick() {
    if (accessTimer <= 0) return SetLight(isConnecting);
    // Either blink can light the lamp. With the default rates, 60 to 89 is lit throughout, while
    // 30 to 59 is lit only at 36 to 38 and 54 to 56.
    SetLight(accessTimer / accessRate % accessTT == 0 || accessTimer / longRate % longTT == 0);
    // An uneven pace makes it look like traffic.
    accessTimer = std::max(0, accessTimer - (Random(0, 10) < 3 ? 2 : 1));
}

void GOS_Modem::SetLight(bool isLit) {
    onLight->setActive(isLit);
    offLight->setActive(!isLit);
}
