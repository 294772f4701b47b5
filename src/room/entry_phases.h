#pragma once

/// The phases by which one flow of the main room hands over to another. A flow's other phases are in its own header.
enum EntryPhase : int {
    ROOM_IDLE = 10,
    ROOM_EVENT_WAIT = 20, ///< back to ROOM_IDLE when no script runs
    SAVE_BOARD_WAIT_LIST = 39,
    TRANSFER_CANCEL_ASK = 70,
    TALISMAN_ARRIVE = 100,
    FLYER_ASK = 500,
    ROOM_MESSAGE_WAIT = 970, ///< see WhileInMessage
    ITEM_BOX_OPEN = 1000,
    DOG_STATUS_OPEN = 1110,
    ALBUM_OPEN = 1180,
    DOG_MENU_OPEN = 1190,
    CATALOG_OPEN = 1200,
    SHOP_GENRES_OPEN = 1300,
    GOODS_SHOP_OPEN = 1310,
    ITEM_SHOP_OPEN = 1350,
    DUTY_SCREEN_OPEN = 1400,
    AUTO_DUTY_REPORT = 1440,
    OLD_MAP_ASK_AD = 1475,
    FOOD_OPEN = 1600,
    CONNECT_OPEN = 1700,
    OPTIONS_OPEN = 1800,
    GAME_MODE_OPEN = 1870,
    GUEST_NOTE_OPEN = 2510,
    DOG_NOTE_OPEN = 2560,
    VISITING_GUEST_NOTE_OPEN = 2580,
    NOTEBOOK_CHOICE_OPEN = 2590,
    GUIDE_MENU_OPEN = 2600,
    DOG_TAP_MENU_OPEN = 2700,
    CAMERA_OPEN = 3000,
    POST_BOX_OPEN = 4000,
    HOW_TO_PLAY_OPEN = 5000,
    WHISTLE_OPEN = 9700,
    MENU_OPEN = 9900,
};
