#pragma once

#include "platform/geometry.h"
#include "platform/table.h"

/// The shape of a photo, which chooses the window that shows it.
enum PhotoShape : int { PHOTO_FRAMED = 0, PHOTO_SQUARE_ROOM = 1, PHOTO_WIDE_ROOM = 2 };
/// Any other mode leaves the frame where it is.
enum CameraMode : int { CAMERA_FRAMED = 0, CAMERA_WHOLE_ROOM = 1, CAMERA_WHOLE_WIDE_ROOM = 2 };

/// What the camera flow keeps from one phase to the next.
class Photography {
public:
    bool CheckCameraEnable() const;
    /// Cuts the stage into screen-sized tiles, in rows from its top left; the last of each are moved back inside it.
    void SetFullPhotoData(int stageWidth, int stageHeight, int cameraW);
    void EntryTakenPhoto(PhotoShape photoSize) const;

    int cameraModeFull = CAMERA_FRAMED;
    bool isPhotoSaved = false;
    float fullPhotoWidth = 0, fullPhotoHeight = 0; ///< in pixels
    /// Pixels per world unit of a whole-room photo: the screen's, or fewer where the stage would be larger than a
    /// picture that the game can read back.
    float fullPhotoScale = 1;
    /// x from the stage's left edge, y from its top edge.
    Table<Rect, 10> photoSplitData;
    int fullPhotoSplitNumber = 0;
    int fullPhotoTakeCount = 0;
};
