/*
 * Registers the main room's references to the camera, album and notebook nodes with its script
 * type, and hides the windows among them in one call.
 */
#include "album/screens.h"

#include "album/friend_note.h"
#include "album/photo_camera.h"
#include "album/share_button.h"
#include "room/room_registry.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

void AlbumScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    STORED(fCamera, cameraModeButtonN, cameraModeButtonF, TakenPhotoWindow, TakenFullPhotoWindow,
           TakenFullPhotoWindowL);
    STORED(shareButton, shareButtonFullS, shareButtonFull, ScreenAlbum, albumBoard, albumCounter, photoImageS);
    STORED(photoTrushButton, photoProfButton, photoProfRMButton, photoShareButton, photoSaveButton);
    STORED(SelectBookWindow, friendListBlockWindow, friendListBlockBoard, friendNote, subDogNote);
}

void AlbumScreens::HideScreens() const {
    // The boards, the share buttons and the photo buttons are not in this list, so they keep
    // whatever active state they had.
    Hide(fCamera, cameraModeButtonN, cameraModeButtonF, TakenPhotoWindow, TakenFullPhotoWindow, TakenFullPhotoWindowL,
         ScreenAlbum, SelectBookWindow, friendListBlockWindow, friendNote, subDogNote);
}
