/*
 * Lets a playthrough read the album's photo count and the camera's frame width, and hands it the
 * photo number of a chosen character by reference.
 */
#include "album/photo_camera.h"
#include "control/game_manager.h"
#include "playthrough/playthrough.h"
#include "room/room_registry.h"

namespace {

const GameValue photos(
    "photos", [](int) { return GM->player->albumDataNumber; }, nullptr);
const GameValue frameWidth(
    "frame_width", [](int) { return static_cast<int>(GM->objMG->fCamera->nowPhotoWidth); }, nullptr);

// By character id
const GameValue profilePhoto("profile_photo", [](int id) -> int& { return GM->CharacterByID(id).photoNumber; });

} // namespace
