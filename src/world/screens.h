#pragma once

#include "platform/script_type.h"

class SceneObjectManager_MainRoom;

/// The main room's references to the duty screen, the post box, the whistle and the help list
/// (content/parts/world/screens.yaml).
struct WorldScreens {
    static void Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type);
    /// When the room is entered.
    void HideScreens() const;

    NodeRef ScreenQuest, PostBoxWindow, InubueMenu, HowToPlayList;
};
