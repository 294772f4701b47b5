#pragma once

#include "frame/prefab_object.h"
#include "tamlib/int_rect.h"

/// Turns finger drags and the wheel into an offset on each axis. It never coasts; drags take no notice of backdrops.
class DrugBoard : public PrefabObject {
public:
    enum DragAxis : int {
        DRAG_VERTICAL = 0,  ///< boardY from 0 to boardMaxY
        DRAG_LEFTWARD = 1,  ///< boardX from -boardMaxX to 0
        DRAG_RIGHTWARD = 3, ///< boardX from 0 to boardMaxX
    };
    static constexpr int NO_DRAG = -1;

    void SetPreRect(int x, int y, int w, int h) { preRect = {x, y, w, h}; }
    /// One frame of dragging on one axis; `rev` turns the vertical movement round.
    void CheckDrugBoard(int checkAngle, bool rev, bool isDrugEnable, float drugSpeed);
    /// Scrolls by the wheel while the pointer is over `preRect` and no finger drags: up and down when the board has
    /// room to, else sideways. A notch away from the player moves it as a finger moving that far down would, or
    /// right. The nearest board under the pointer takes the wheel; one behind a backdrop does not. CheckDrugBoard keeps
    /// the offsets in range after.
    void CheckWheel(bool rev, float unitsPerNotch = WHEEL_STEP);

    static constexpr float WHEEL_STEP = 100;

    /// Where a drag may start.
    IntRect preRect;
    float boardX = 0, boardY = 0;
    float boardMaxX = 0, boardMaxY = 0;
    /// The touch slot of the drag in progress.
    int isListDraging = NO_DRAG;

private:
    void CheckDragStart();
    Vec2 FollowFinger();
};
