#include "album/screens.h"

#include "album/pending.h"
#include "room/room_registry.h"
#include "ui/show.h"

void AlbumScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    // TODO(album): STORED, once the screens are in the scene.
    OPTIONAL(fCamera);
    OPTIONAL(cameraModeButtonN, cameraModeButtonF);
    OPTIONAL(TakenPhotoWindow, TakenFullPhotoWindow, TakenFullPhotoWindowL, ScreenAlbum);
    OPTIONAL(SelectBookWindow, friendListWindow, friendListBlockWindow);
    OPTIONAL(friendNote, subDogNote);
}

void AlbumScreens::HideScreens() const {
    Hide(fCamera, cameraModeButtonN, cameraModeButtonF, TakenPhotoWindow, TakenFullPhotoWindow, TakenFullPhotoWindowL,
         ScreenAlbum, SelectBookWindow, friendListWindow, friendListBlockWindow, friendNote, subDogNote);
}
