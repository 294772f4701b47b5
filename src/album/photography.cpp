/*
 * Tells whether the camera may be used, plans the tiles of a whole-room photo, and shows the
 * window for a taken one.
 */
#include "album/photography.h"

#include "control/game_manager.h"
#include "frame/services.h"
#include "platform/image.h"
#include "room/flow.h"
#include "room/room_registry.h"

bool Photography::CheckCameraEnable() const {
    return (IsDutyMode() && GP::gEvt->checkFlag(EF_ENEABLE_CAMERA)) ||
           (IsCollectMode() && GP::gEvt->checkFlag(EF_ENEABLE_CAMERA_AT));
}

void Photography::SetFullPhotoData(int stageWidth, int stageHeight, int cameraW) {
    const Vec2 screen(GP::g->screenWidth, GP::g->screenHeight), stage(stageWidth, stageHeight);
    const float longest = static_cast<float>(std::max(cameraW, stageHeight));
    // Never finer than the screen, and coarser where the longest side would otherwise exceed the
    // image limit.
    fullPhotoScale = std::min(GP::g->screenScale, longest > 0 ? Image::LONGEST_SIDE / longest : GP::g->screenScale);
    fullPhotoWidth = fullPhotoScale * cameraW;
    fullPhotoHeight = fullPhotoScale * stageHeight;

    fullPhotoSplitNumber = 0;
    // Tiles are a screen large, and the last ones are pulled back to end at the stage's edge,
    // overlapping their neighbours. A stage and camera width of 2500 on a screen of 1920 gives
    // tiles at 0 and 580. Tiling stops when the table is full.
    for (float y = 0; y < stage.y; y += screen.y)
        for (float x = 0; x < cameraW && photoSplitData.has(fullPhotoSplitNumber); x += screen.x)
            photoSplitData[fullPhotoSplitNumber++] = {std::min(x, stage.x - screen.x), std::min(y, stage.y - screen.y),
                                                      screen.x, screen.y};
}

void Photography::EntryTakenPhoto(PhotoShape photoSize) const {
    const AlbumScreens& screens = *GM->objMG;
    if (photoSize == PHOTO_FRAMED) {
        Hide(screens.photoTrushButton, screens.photoProfButton, screens.photoProfRMButton);
        Show(screens.photoSaveButton);
        Show(screens.photoShareButton);
    }
    ShowOnly(std::array{screens.TakenPhotoWindow, screens.TakenFullPhotoWindow, screens.TakenFullPhotoWindowL},
             photoSize);
}
