/*
 * Names the main room's stored references for these screens, and hides the five windows in one
 * call; the board and the talisman's pictures are not hidden separately.
 */
#include "world/screens.h"

#include "room/room_registry.h"
#include "room/small_scripts.h"
#include "ui/scroll_list.h"
#include "ui/show.h"
#include "world/talisman_view.h"

void WorldScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    STORED(ScreenQuest, PostBoxWindow, PostBoxBoard, InubueMenu, HowToPlayList, GetFudaScreen, fudaGuest, senjaFuda);
}

void WorldScreens::HideScreens() const {
    Hide(ScreenQuest, PostBoxWindow, InubueMenu, HowToPlayList, GetFudaScreen);
}
