#pragma once

#include "frame/prefab_object.h"

/// A panel of buttons that a script puts up to ask something. Each button reports `BTN_EVENTER` with the number of its
/// answer, which this hands to the script's switch command.
class GOS_EventChoice final : public PrefabObject {
public:
    /// After every button of the frame has reported, whichever order they were made in.
    void AfterProc() override;
};
