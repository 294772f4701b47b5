// The post box, from which the visitors' gifts are taken.

#include "control/game_manager.h"
#include "platform/engine.h"
#include "room/flow.h"
#include "room/room_registry.h"

namespace {

enum PostBoxPhase : int { POST_BOX_PROMOTION = 4010 };

constexpr int TAKE_ALL = 200; ///< a value of BTN_SELECT; the others are a gift's place

// A place of 200 would be taken for TAKE_ALL, so gifts must stay below it. Duty mode and the other
// modes draw on separate stocks.
void Take(int place) {
    if (place == TAKE_ALL)
        IsDutyMode() ? GM->GetOreiStockAll(true) : GM->GetOreiBotanStockAll(true);
    else
        IsDutyMode() ? GM->GetOreiStock(place, true) : GM->GetOreiBotanStock(place, true);
    // The list and the letter are brought up to date after the gift has been taken; the phase
    // stays, so another can follow.
    GM->SetPostList(false);
    GM->objMG->CheckPostLetter();
}

void RunPostBox() {
    if (ClosePressed()) {
        Hide(GM->objMG->PostBoxWindow);
        GM->ReturnToMainMenu();
    } else if (Pressed(BTN_SELECT)) {
        Take(GM->gBtnValue);
    } else if (Pressed(BTN_USE)) {
        GM->SetBuyYesNo(engine().settings.text("promotion.question"));
        GM->eventPhase = POST_BOX_PROMOTION;
    }
}

void RunPromotion() {
    if (Pressed(BTN_YES)) engine().desktop.openUrl(engine().settings.text("promotion.link"));
    // Opening the link does not change the phase; only a cancel removes the question and returns
    // to the box.
    if (!CancelPressed()) return;
    GM->RemoveBuyYesNo();
    GM->eventPhase = POST_BOX_OPEN;
}

const RoomFlow flow{{POST_BOX_OPEN, RunPostBox}, {POST_BOX_PROMOTION, RunPromotion}};

} // namespace
