/*
 * Small display scripts that copy a piece of game state onto the screen. Most poll it in tick, so
 * code that changes a setting, a timer or a visit need not notify them; the talisman script
 * instead changes only when its methods are called.
 */
#include "room/small_scripts.h"

#include "control/game_manager.h"
#include "frame/gp.h"
#include "platform/script_type.h"
#include "tamlib/graphics.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_DispAutoSave, NodeScript) {
    STORED(disps);
}

void GOS_DispAutoSave::begin() {
    // Positions count from the screen's centre: on a 640 by 960 screen this is (270, -450), 50 in
    // from the right edge and 30 up from the bottom.
    node->setPosition({GP::g->screenWidth / 2 - 50, 30 - GP::g->screenHeight / 2, node->position().z});
    Hide(disps);
}

void GOS_DispAutoSave::tick() {
    Show(disps, GM->autoSaveDispTimer > 0);
}

SCRIPT_TYPE(GOS_NitifGohan, NodeScript) {
    STORED(text, checkGenre);
}

void GOS_NitifGohan::SetText() {
    const SaveData& player = *GM->player;
    switch (checkGenre) {
    case NOTICE: text->text = player.notice != 0 ? Text{"通知する", "On"} : Text{"通知しない", "Off"}; break;
    case CHILD_LOCK: text->text = player.isAdsButtonHold ? Text{"長押し(2秒)", "Hold"} : Text{"普通", "Tap"}; break;
    case ROOM_SPEED:
        // A negative speed leaves the label as it was. Otherwise 0 to 4 reads as slow, 5 to 9 as
        // medium and 10 upwards as fast.
        if (player.roomSpeed < 0) break;
        text->text = player.roomSpeed >= 10  ? Text{"速い", "Fast"}
                     : player.roomSpeed >= 5 ? Text{"やや速い", "Medium"}
                                             : Text{"ふつう", "Slow"};
        break;
    }
}

SCRIPT_TYPE(GOS_SenjaFuda, NodeScript) {
    STORED(fudaImage);
}

void GOS_SenjaFuda::SetFuda(int fudaNum) {
    ShowOnly(fudaImage, fudaNum);
}

void GOS_SenjaFuda::ResetPosition(int posNum) {
    static constexpr Table<Vec2, 2> places{{{0, 0}, {156, 281}}};
    // A number outside the table leaves the node where it is. The z is carried over so that the
    // layering does not change.
    if (places.has(posNum)) node->localPosition = {places[posNum], node->localPosition.z};
}

SCRIPT_TYPE(GOS_WhiteDogDisp, NodeScript) {
    STORED(isA, dispObj);
}

void GOS_WhiteDogDisp::tick() {
    Show(dispObj, isA ? GM->isOnComingA : GM->isOnComingUn);
}
