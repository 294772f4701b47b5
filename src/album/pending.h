/*
 * The methods here ignore their arguments and change no state: those with a result return false,
 * and the others do nothing. Only the public fields carry anything from one caller to another, and
 * they start at the values given here.
 */
#pragma once

#include "data/game_enums.h"
#include "platform/platform.h"
#include "tamlib/int_rect.h"

class GOS_Room;

/// TODO(album)
class GOS_PhotoCamera : public NodeScript {
public:
    void SetShutterButton(int /*isFull*/) {}
    Ref<GOS_Room> roomObj;
};

/// TODO(album)
class DD_FriendNote : public NodeScript {
public:
    bool SetGuestData(int, bool) { return false; }
    bool SetSubDogData(int, bool) { return false; }
    bool SetAtGuestData(int, bool) { return false; }
    bool SetAtDogData(int, bool) { return false; }
};

/// TODO(album): what other folders already call.
class AlbumPending {
public:
    bool CheckCameraEnable() const { return false; }
    void UpDateTechoMessage(TECHO) {}
    void SetAlbumBoard() {}
    void ReupDogList() {}
    bool isProfSelecting = false;
    int cameraModeFull = 0;
    int dogListPage = 0;
    Table<IntRect, 10> photoSplitData;
};
