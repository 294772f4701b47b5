#include "world/screens.h"

#include "room/room_registry.h"
#include "ui/show.h"

void WorldScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    // TODO(world): STORED, once the screens are in the scene.
    OPTIONAL(ScreenQuest, PostBoxWindow, InubueMenu, HowToPlayList);
}

void WorldScreens::HideScreens() const {
    Hide(ScreenQuest, PostBoxWindow, InubueMenu, HowToPlayList);
}
