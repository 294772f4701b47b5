#pragma once

#include "platform/script_type.h"

class DD_FudaGuestImage;
class GOS_ScrollBoard;
class GOS_SenjaFuda;
class SceneObjectManager_MainRoom;

/// The main room's references to the duty screen, the post box, the whistle and the help list
/// (content/parts/world/screens.yaml).
struct WorldScreens {
    static void Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type);
    /// When the room is entered.
    void HideScreens() const;

    NodeRef ScreenQuest, PostBoxWindow, InubueMenu, HowToPlayList;
    Ref<GOS_ScrollBoard> PostBoxBoard;

    // The gift of a talisman
    NodeRef GetFudaScreen;
    Ref<DD_FudaGuestImage> fudaGuest;
    Ref<GOS_SenjaFuda> senjaFuda;
};
