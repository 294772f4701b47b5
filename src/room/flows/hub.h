#pragma once

#include "room/entry_phases.h"

/// Entering the room, and the waits that every flow shares. ROOM_IDLE and the others are entry phases.
enum RoomHubPhase : int {
    ROOM_ENTER = 0,
    ROOM_FADE_IN = 1,
    ROOM_PREPARE = 2, ///< behind the black, until the room's pictures are ready
    ROOM_ASK_QUIT = 15,
    ROOM_RELOAD_MODE = 21,
};

/// Answers this frame's tap on a character or on the food dispenser.
void HandleRoomTap();
/// Only the dogs who can join have a voice.
void PlayDogVoice(int dogNumber);
