#pragma once

#include "platform/scene_node.h"

/// The room's network lamp: steady while the connect screen is open, flickering while data moves.
class GOS_Modem : public NodeScript {
public:
    void begin() override { SetLight(false); }
    void tick() override;

    void isConnect(bool connect) { isConnecting = connect; }
    /// Flickers for about `time` frames.
    void accessNow(int time) { accessTimer = time; }

    NodeRef onLight, offLight;
    int accessRate = 3, accessTT = 6; ///< the quick blink: frames per step, steps per period
    int longRate = 30, longTT = 2;    ///< the slow one
    bool isConnecting = false;
    int accessTimer = 0;

private:
    void SetLight(bool isLit);
};
