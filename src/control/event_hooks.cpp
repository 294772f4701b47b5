// What the tutorials need of the room that no command covers. Scripts call these by number.

#include "control/game_manager.h"
#include "control/help_window.h"
#include "control/scene_object_manager_unloads.h"
#include "room/flow.h"
#include "room/goods_window.h"
#include "room/room_registry.h"
#include "shop/item_box_screen.h"
#include "ui/button.h"
#include "ui/money_window.h"

namespace {

// Number 17 has no hook, and EventProgram does nothing for it.
enum Hook : int {
    HOOK_OPEN_FOOD_DISPENSER = 1,
    HOOK_TUTORIAL_ON = 2,
    HOOK_TUTORIAL_OFF = 3,
    HOOK_EVENT_DISPLAY_OFF = 4,
    HOOK_SEAT_FIRST_DOG = 5,
    HOOK_CLOSE_FOOD_DISPENSER = 6,
    HOOK_LEAVE_GOODS_SHOP = 7,
    HOOK_LEAVE_CATALOG = 8,
    HOOK_REPORT_FIRST_TREASURE = 9,
    HOOK_KEEP_MENU_HIDDEN = 10,
    HOOK_LEAVE_DUTY_SCREEN = 11,
    HOOK_REPORT_FIRST_FIND = 12,
    HOOK_LEAVE_NOTICE_LIST = 13,
    HOOK_SHOW_MENU = 14,
    HOOK_LEAVE_ITEM_SHOP = 15,
    HOOK_POINT_AT_SECOND_COAT = 16,
    HOOK_RELOAD_GOODS_AND_MONEY = 18,
    HOOK_HELP_FIRST = 100, ///< plus a row of `helpWindowName`
    HOOK_HELP_MIRROR = 104,
    HOOK_HELP_TRANSFERRING = 109,
};

// WAIT_FOOD_FULL is a number for CheckWaitProgram, which counts apart from Hook, so it does not
// clash with HOOK_OPEN_FOOD_DISPENSER.
constexpr int WAIT_FOOD_FULL = 1, FULL_FOOD_CHARGE = 96;
constexpr int FIRST_PATROL_AREA = 1;

// The hook number less 100 is the row, so 104 opens row 4. The caller has already checked that the
// row exists.
void OpenHelp(int hook) {
    GM->OpenHelpPage(GM->helpWindowName[hook - HOOK_HELP_FIRST]);
    if (hook == HOOK_HELP_MIRROR) GM->reSetOnMenu = true;
    // Done after the page is opened, so that this window's close button reports BTN_CLOSE_HELP.
    if (hook == HOOK_HELP_TRANSFERRING)
        GM->helpWindowObj->get<GOS_HelpWindow>()->closeButtonAction->gBtnID = BTN_CLOSE_HELP;
}

// The notice is entered before the duties screen is opened, so it is already there when the screen
// comes up.
void Report(int find, int dog) {
    GM->EntryDogNotification(find, dog, FIRST_PATROL_AREA, false);
    GM->ChangeRoomScreen(MENU_DUTIES);
}

void CloseFoodDispenser() {
    GM->CloseFoodDispenser();
    // Hidden last, so the menu button ends up off even if closing the dispenser turned it on.
    GM->HideMenuButton();
}

void LeaveGoodsShop() {
    Hide(GM->objMG->gShopWindow);
    GM->objMG->moneyWindow->SetDisp(false);
    ReturnToRoom();
}

void LeaveCatalog() {
    GM->shopSelectNumber = -1;
    Hide(GM->unloadsSOM->goodsCatalogWindow);
    GM->objMG->moneyWindow->SetDisp(false);
    // Sets the phase directly, where LeaveGoodsShop goes through ReturnToRoom.
    GM->eventPhase = ROOM_IDLE;
}

void LeaveItemShop() {
    // With the room already idle there is nothing to leave. The last line sets that phase, so a
    // second call in a row stops here.
    if (GM->eventPhase == ROOM_IDLE) return;
    Hide(GM->objMG->ScreenItemShop);
    GM->HideMenuButton();
    GM->objMG->moneyWindow->SetDisp(false);
    GM->eventPhase = ROOM_IDLE;
}

} // namespace

void EventControl::EventProgram(int num) {
    // Help pages are tested first, by whether the table has the row, so a new page needs no case
    // below. Numbers under 100 give a negative row and go on to the switch.
    if (GM->helpWindowName.has(num - HOOK_HELP_FIRST)) return OpenHelp(num);
    switch (num) {
    // Skipping ends before the dispenser opens; otherwise the lesson would start with the skip
    // flag still set.
    case HOOK_OPEN_FOOD_DISPENSER: StopSkipEvent(); return GM->OpenFoodDispenser();
    case HOOK_CLOSE_FOOD_DISPENSER: return CloseFoodDispenser();
    case HOOK_TUTORIAL_ON: GM->isTTNow = true; return;
    case HOOK_TUTORIAL_OFF: GM->isTTNow = false; return;
    case HOOK_EVENT_DISPLAY_OFF: isOnEventGB = EVENT_DISPLAY_NONE; return;
    // Drops what SetGameEventer remembered, so FinishEventer will not bring the room buttons back.
    case HOOK_KEEP_MENU_HIDDEN: isMainMenuOn = false; return;
    case HOOK_SHOW_MENU: return GM->SetonMenuButton();
    case HOOK_SEAT_FIRST_DOG: GM->SetDogOnGoods(DOG_SHIBA); return;
    case HOOK_LEAVE_GOODS_SHOP: return LeaveGoodsShop();
    case HOOK_LEAVE_CATALOG: return LeaveCatalog();
    case HOOK_LEAVE_ITEM_SHOP: return LeaveItemShop();
    // Treasures share the number range of the finds, shifted by FOUND_TREASURE_BASE.
    case HOOK_REPORT_FIRST_TREASURE: return Report(FOUND_TREASURE_BASE + TREASURE_TUTORIAL, DOG_LABRADOR);
    case HOOK_REPORT_FIRST_FIND: return Report(FIND_TUTORIAL, DOG_POMERANIAN);
    case HOOK_LEAVE_DUTY_SCREEN: Hide(GM->objMG->ScreenQuest); return ReturnToRoom();
    case HOOK_LEAVE_NOTICE_LIST: GM->HideNotifList(); return ReturnToRoom();
    case HOOK_POINT_AT_SECOND_COAT: return GM->SetDogMikagamiCursor(1);
    case HOOK_RELOAD_GOODS_AND_MONEY: return GM->player->ReloadGoodsAndMoney();
    }
}

/// The feeder lesson waits for a full feeder; one that holds a bought food already is fed enough, since the free
/// kibble cannot take its place, and a damaged save's may hold more than full.
bool EventControl::CheckWaitProgram(int num) const {
    const SaveData& player = *GM->player;
    const bool holdsBoughtFood = player.useFoodID > FOOD_PLAIN && player.foodCharge > 0;
    // Other wait numbers are true at once. For number 1, plain food at charge 40 keeps waiting,
    // while bought food at 40 passes; at 96 or more either passes.
    return num != WAIT_FOOD_FULL || player.foodCharge >= FULL_FOOD_CHARGE || holdsBoughtFood;
}
