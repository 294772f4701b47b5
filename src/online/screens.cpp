/*
 * Registers the main room's reference to the connect screen and hides that screen.
 */
#include "online/screens.h"

#include "room/room_registry.h"
#include "ui/show.h"

void OnlineScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    STORED(ScreenConnect);
}

void OnlineScreens::HideScreens() const {
    Hide(ScreenConnect);
}
