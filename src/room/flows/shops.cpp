// The choice between the shops.

#include "room/flows/shops.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "ui/money_window.h"

namespace {

/// The values of BTN_SELECT. The white dogs' buttons, BTN_WSHOP, count the other way round.
enum Genre : int { GENRE_GOODS = 0, GENRE_ITEMS = 1 };
constexpr int WHITE_DOG_ITEMS = 0;

void OpenItemShop() {
    // While this tutorial flag is set the player gets a notice and stays at the choice of shops.
    // The white dogs' buttons do not pass through this check.
    if (GP::gEvt->checkFlag(EF_TT_GOODS)) {
        GM->DispSystemMessage(Text{"現在利用できません", "You can't use this yet."}, true);
    } else {
        GM->OpenItemShop(false);
    }
}

void RunGenres() {
    // Cleared while the choice is on screen, since LeaveShop reads it to tell where a shop was
    // opened from.
    GM->isTapWhiteDog = false;
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (Pressed(BTN_SELECT, GENRE_GOODS)) return GM->GoGoodsShop();
    if (Pressed(BTN_SELECT, GENRE_ITEMS)) return OpenItemShop();
    if (Pressed(BTN_WSHOP)) GM->gBtnValue == WHITE_DOG_ITEMS ? GM->OpenItemShop(true) : GM->OpenGoodsShop(true);
}

const RoomFlow flow{{SHOP_GENRES_OPEN, RunGenres}};

} // namespace

// A shop opened through a white dog leads back to the room, collect mode leads to the main menu,
// and anything else to the choice of shops.
void LeaveShop() {
    GM->activeTabNumber = 0;
    // Reads and clears the flag in one step, so it cannot steer the next visit.
    if (std::exchange(GM->isTapWhiteDog, false)) {
        GM->objMG->moneyWindow->SetDisp(false);
        ReturnToRoom();
    } else if (IsCollectMode()) {
        GM->ReturnToMainMenu();
    } else {
        Show(GM->objMG->SelectGenre);
        GM->eventPhase = SHOP_GENRES_OPEN;
    }
}
