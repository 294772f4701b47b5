#pragma once

/// The values of BTN_MENU, and of `nowMenuScreen`.
enum MenuScreenID : int {
    MENU_ITEM_BOX = 0,
    MENU_DOGS = 1,
    MENU_GOODS = 2,
    MENU_SHOPS = 3,
    MENU_DUTIES = 4,
    MENU_NOTEBOOKS = 5,
    MENU_FOOD = 6,
    MENU_CONNECT = 7,
    MENU_OPTIONS = 8,
    MENU_NONE = 10,
    MENU_POST_BOX = 40,
    MENU_HOW_TO_PLAY = 50,
    MENU_WHISTLE = 70,
    MENU_ITSELF = 99, ///< the button that opens the menu
};

/// The room's buttons, the menu, and the way into and out of each screen on it.
class RoomMenu {
public:
    /// Answers the menu's entries, the camera button and the flyer dog.
    void CheckRoomMainButtons();
    void ChangeRoomScreen(int snum);
    /// Closes the screen that is open and brings the menu back.
    void ReturnToMainMenu();
    /// Leaves the food window for the idle room.
    void CloseShopWindow();
    void CloseGoodsSetWindow() { CloseShopWindow(); }

    /// Shows those of the room's buttons that the player has earned.
    void SetonMenuButton();
    void HideMenuButton();
    void SetModemConnect(bool isConnect);
    /// Shows the camera in its normal mode; the caller enters CAMERA_OPEN.
    void EntryPhotoCamera();

    int nowMenuScreen = MENU_NONE;
    bool checkedStockGold = false; ///< the goods' Gold Bolos have been collected in this visit
    bool settingBoardInited = false;
    bool isRoomDispenser = false; ///< the food window was opened from the room, not from the menu
};
