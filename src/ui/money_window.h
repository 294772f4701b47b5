#pragma once

#include "frame/prefab_object.h"

/// The purse over the room: shown for good, or for a while when money rolls.
class GOS_MoneyWindow : public PrefabObject {
public:
    void begin() override;
    bool Proc() override;
    /// The lasting state; it ends a timed display.
    void SetDisp(bool onoff);
    /// Shows the window for that many frames.
    void SetTimeDisp(int count);

    int activeCount = 0;
    bool isAbsoluteDisp = false;
};
