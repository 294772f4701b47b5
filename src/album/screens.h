#pragma once

#include "platform/script_type.h"

class DD_FriendNote;
class GOS_PhotoCamera;
class SceneObjectManager_MainRoom;

/// The main room's references to the camera, the album and the notebooks (content/parts/album/screens.yaml).
struct AlbumScreens {
    static void Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type);
    /// When the room is entered.
    void HideScreens() const;

    Ref<GOS_PhotoCamera> fCamera;
    NodeRef cameraModeButtonN, cameraModeButtonF;
    NodeRef TakenPhotoWindow, TakenFullPhotoWindow, TakenFullPhotoWindowL, ScreenAlbum;
    NodeRef SelectBookWindow, friendListWindow, friendListBlockWindow;
    Ref<DD_FriendNote> friendNote, subDogNote;
};
