// How each screen of the menu is opened, and closed again.

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "room/flow.h"
#include "room/flows/connect.h"
#include "room/flows/options.h"
#include "room/goods_window.h"
#include "room/menu_screen.h"
#include "room/room_registry.h"
#include "ui/icons.h"
#include "ui/money_window.h"
#include "world/duty_screen.h"
#include "world/how_to_play_list.h"

namespace {

// One bit for each tab, so all four are on.
constexpr int ALL_ITEM_BOX_TABS = 0b1111;

void OpenItemBox() {
    GM->InitItemBoxTabs(ALL_ITEM_BOX_TABS, false, 0, -1, false);
    GM->eventPhase = ITEM_BOX_OPEN;
}

void OpenDogMenu() {
    Show(GM->objMG->SelectDogMenu);
    GM->eventPhase = DOG_MENU_OPEN;
}

// Starts with no goods chosen: `settingGoodsID` is -1 and the remove button is hidden. The money
// window is turned off here, and `CloseScreen` turns it on again for the menu.
void OpenCatalog() {
    GM->SetCatalogItems();
    const Ref<GOS_GoodsWindow> window = GM->unloadsSOM->goodsCatalogWindow->get<GOS_GoodsWindow>();
    window->Setup();
    window->SetGoodsData(0, false);
    GM->activeTabNumber = 0;
    GM->unloadsSOM->goodsSetupWindow->get<GOS_GoodsSetup>()->SetGoodsData(0);
    Show(GM->unloadsSOM->goodsSetupWindow);
    Hide(GM->unloadsSOM->GoodRemoveButton);
    GM->objMG->moneyWindow->SetDisp(false);
    GM->settingGoodsID = -1;
    GM->eventPhase = CATALOG_OPEN;
}

// Collect mode skips the choice of genre and goes right to the goods shop, so the genre phase is
// not set for it.
void OpenShops() {
    Show(GM->objMG->SelectGenre);
    if (IsCollectMode()) return GM->GoGoodsShop();
    GM->eventPhase = SHOP_GENRES_OPEN;
}

// A `yOmakasePhase` other than 0 means there is a report to go through first. The genre list is
// hidden after `DispStartActiveList` has set up the screen, so that the setup cannot bring it
// back.
void OpenDuties() {
    GM->yOmakasePhase = GM->CheckYOmakaseStartPhase();
    Show(GM->objMG->ScreenQuest);
    GM->CheckTreasureMap();
    GM->SetQuestNumbers();
    DutyScreen().DispStartActiveList();
    if (GM->yOmakasePhase != 0) {
        Hide(DutyScreen().genreList);
        GM->eventPhase = AUTO_DUTY_REPORT;
    } else {
        GM->eventPhase = DUTY_SCREEN_OPEN;
    }
}

void OpenNotebooks() {
    Show(GM->objMG->SelectBookWindow);
    GM->eventPhase = NOTEBOOK_CHOICE_OPEN;
}

// The same food window also serves the dispenser in the room; `isRoomDispenser` is cleared to mark
// that this time it was opened from the menu.
void OpenFood() {
    GM->SetFoodWindow();
    GM->isRoomDispenser = false;
    GM->eventPhase = FOOD_OPEN;
}

void OpenPostBox() {
    Show(GM->objMG->PostBoxWindow);
    GM->SetPostList(true);
    GM->objMG->moneyWindow->SetDisp(true);
    GM->eventPhase = POST_BOX_OPEN;
}

void OpenHowToPlay() {
    Show(GM->objMG->HowToPlayList);
    // The list has two versions: 1 once the mirror is held, 0 before that.
    GM->objMG->HowToPlayList->get<DD_HowToPlayList>()->SetVersion(GM->CheckItemHaveValue(ITEM_MIRROR) != 0 ? 1 : 0);
    GM->objMG->moneyWindow->SetDisp(false);
    GM->eventPhase = HOW_TO_PLAY_OPEN;
}

void OpenWhistle() {
    Show(GM->objMG->InubueMenu);
    GM->eventPhase = WHISTLE_OPEN;
}

// A number with no case opens nothing and leaves the phase alone. A new screen needs a case here
// and one in `CloseScreen`, or it could be opened with no way back to the menu.
void OpenScreen(int screen) {
    switch (screen) {
    case MENU_ITEM_BOX: return OpenItemBox();
    case MENU_DOGS: return OpenDogMenu();
    case MENU_GOODS: return OpenCatalog();
    case MENU_SHOPS: return OpenShops();
    case MENU_DUTIES: return OpenDuties();
    case MENU_NOTEBOOKS: return OpenNotebooks();
    case MENU_FOOD: return OpenFood();
    case MENU_CONNECT: return OpenConnect();
    case MENU_OPTIONS: return OpenOptions();
    case MENU_POST_BOX: return OpenPostBox();
    case MENU_HOW_TO_PLAY: return OpenHowToPlay();
    case MENU_WHISTLE: return OpenWhistle();
    }
}

/// False for a number that has no screen; the phase then stays as it is.
bool CloseScreen(int screen) {
    // Puts away what the matching opener and the steps after it may have left on screen, and
    // restores what they changed. That is why several windows are hidden at once for the dogs, and
    // why the money window comes back after the catalog and the notebooks.
    const SceneObjectManager_MainRoom& screens = *GM->objMG;
    switch (screen) {
    case MENU_ITEM_BOX: Hide(screens.ScreenItemBox); return true;
    case MENU_DOGS: Hide(screens.ScreenStatus, screens.DogStatusList, screens.SelectDogMenu); return true;
    case MENU_GOODS:
        Hide(GM->unloadsSOM->goodsCatalogWindow);
        screens.moneyWindow->SetDisp(true);
        return true;
    case MENU_SHOPS: Hide(screens.SelectGenre); return true;
    case MENU_NOTEBOOKS:
        Hide(screens.SelectBookWindow, screens.friendListBlockWindow);
        screens.moneyWindow->SetDisp(true);
        return true;
    case MENU_FOOD: Hide(screens.ScreenFoodMch); return true;
    case MENU_CONNECT:
        // The modem in the room is switched off along with the screen, so it does not go on
        // showing a connection.
        GM->SetModemConnect(false);
        Hide(screens.ScreenConnect);
        return true;
    case MENU_OPTIONS: Hide(screens.SettingScreen); return true;
    // Falls through on purpose: the post box needs nothing hidden here, but must still return true
    // so that the menu phase is set.
    case MENU_POST_BOX: // its flow has put its own window away
    case MENU_HOW_TO_PLAY: Hide(screens.HowToPlayList); return true;
    case MENU_WHISTLE: Hide(screens.InubueMenu); return true;
    default: return false;
    }
}

} // namespace

// The number is remembered because `ReturnToMainMenu` has nothing else to tell it which screen to
// close. It is stored after the opening, so while a screen opens `nowMenuScreen` still holds the
// one before.
void RoomMenu::ChangeRoomScreen(int snum) {
    Hide(GM->objMG->MenuScreen);
    OpenScreen(snum);
    nowMenuScreen = snum;
}

// Every screen but the duties leads back to the open menu, which is set up again here with a fresh
// check for the flyer. The duties return before that, which is why `CloseScreen` has no case for
// them.
void RoomMenu::ReturnToMainMenu() {
    Log("return to main menu {}", nowMenuScreen);
    // The duties have a button of their own in the room, and lead back there, with no menu left open over it.
    if (nowMenuScreen == MENU_DUTIES) {
        Hide(GM->objMG->ScreenQuest);
        GM->objMG->moneyWindow->SetDisp(false);
        return ReturnToRoom();
    }
    GM->objMG->MenuScreen->get<GOS_MenuScreen>()->SetUp(GM->CheckChirashiEnable());
    if (CloseScreen(nowMenuScreen)) GM->eventPhase = MENU_OPEN;
}

// Leads straight to the room, without the menu in between, so the money window is turned off as
// well.
void RoomMenu::CloseShopWindow() {
    Hide(GM->objMG->ScreenFoodMch);
    GM->objMG->moneyWindow->SetDisp(false);
    ReturnToRoom();
}
