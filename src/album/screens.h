#pragma once

#include "platform/script_type.h"

class DD_FriendNote;
class GOS_PhotoCamera;
class GOS_ScrollBoard;
class GOS_ShareButton;
class Label;
class PhotoFrame;
class SceneObjectManager_MainRoom;

/// The main room's references to the camera, the album and the notebooks (content/parts/album/screens.yaml).
struct AlbumScreens {
    static void Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type);
    /// When the room is entered.
    void HideScreens() const;

    Ref<GOS_PhotoCamera> fCamera;
    NodeRef cameraModeButtonN, cameraModeButtonF;
    NodeRef TakenPhotoWindow, TakenFullPhotoWindow, TakenFullPhotoWindowL;
    Ref<GOS_ShareButton> shareButton, shareButtonFullS, shareButtonFull;

    NodeRef ScreenAlbum;
    Ref<GOS_ScrollBoard> albumBoard;
    Ref<Label> albumCounter;
    // Of TakenPhotoWindow, which shows the album's photos too
    Ref<PhotoFrame> photoImageS;
    NodeRef photoTrushButton, photoProfButton, photoProfRMButton, photoShareButton, photoSaveButton;

    NodeRef SelectBookWindow, friendListBlockWindow;
    Ref<GOS_ScrollBoard> friendListBlockBoard;
    Ref<DD_FriendNote> friendNote, subDogNote;
};
