#pragma once

#include "platform/ref.h"

class GOS_Room;
class SceneObjectManager_MainRoom;

/// Values of `friendListGenre`: whose notebook is open.
enum NoteGenre : int { NOTE_GUESTS = 0, NOTE_SUB_DOGS = 1, NOTE_VISITORS = 2 };

/// The main room: one phase machine that runs every screen and menu. The phases are in room/flows/.
class MainRoom {
public:
    /// One frame: what every phase needs, then the current phase.
    void gProcMainRoom();
    /// Waits for the message window to close, then enters `returnPhase`.
    void WhileInMessage(int returnPhase);

    /// Builds the view of room 0 or 1, hidden and kept across scene loads.
    void SetMainRoomObject(int num);
    /// The script of `mainRoomObject`.
    GOS_Room& RoomView() const;

    Ref<SceneObjectManager_MainRoom> objMG;
    NodeRef mainRoomObject;
    int messageReturnPhase = 0;
    int itsChildLockCount = 0;

    // What the next room entry, or the next idle frame, has to do
    bool isLoadGoodsDog = false;
    bool isReturnFromBattle = false;
    bool enableCheckArrival = false;
    bool reSetOnMenu = false;

    bool isTTNow = false; ///< a tutorial is running

    // What a tap in the room leaves for the flow that it opens
    int dispStatusDogNumber = 0;
    int friendListGenre = NOTE_GUESTS;
    int guestTalk = 0;
    int yatsuTalkIndex = 0; ///< which of the guide's talks comes next
    bool isTapDogStatus = false;
    bool isTapGuest = false;
    bool isTapWhiteDog = false;
    int activeTabNumber = 0; ///< of the open shop or catalogue
};
