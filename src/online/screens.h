#pragma once

#include "platform/script_type.h"

class SceneObjectManager_MainRoom;

/// The main room's references to the connect screen (content/parts/online/screens.yaml).
struct OnlineScreens {
    static void Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type);
    /// When the room is entered.
    void HideScreens() const;

    NodeRef ScreenConnect;
};
