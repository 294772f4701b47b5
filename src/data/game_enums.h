#pragma once

// The enumerations and capacities that the whole game shares. The numbers reach templates, scripts and saves.

/// What a button reports when it is tapped.
enum gButtonID : int {
    BTN_NONE = 0,
    BTN_SETTING = 1,
    BTN_BGM_VOLUME = 2,
    BTN_SE_VOLUME = 3,
    BTN_VIBRATION = 4,
    BTN_BACKSCREEN = 5,
    BTN_EVENT = 6,
    BTN_MES_CLOSE = 7,
    BTN_DONE = 8,
    BTN_CANCEL = 9,
    BTN_CLOSE = 10,
    BTN_YES = 11,
    BTN_NO = 12,
    BTN_USE = 13,
    BTN_EVENTER = 14,
    BTN_MENU = 15,
    BTN_QUEST = 16,
    BTN_WINDOW_SIZE_FULL = 17,
    BTN_WINDOW_SIZE_NORMAL = 18,
    BTN_WINDOW_BUTTONS = 19,
    BTN_SELECT = 20,
    BTN_TAB = 21,
    BTN_D_FLAG = 22,
    BTN_EVENT_TEST = 23,
    BTN_DEBUGGER = 24,
    BTN_CAMERA = 25,
    BTN_FOOD_DISPENSER = 26,
    BTN_HELP = 27,
    BTN_WSHOP = 28,
    BTN_CLOSE_HELP = 29,
    BTN_BACK_KEY = 30,
    BTN_WHITE_DOG = 31,
    BTN_TAP_DOG = 32,
    BTN_TAP_GUEST = 33,
    BTN_TAP_YATSU = 34,
    BTN_D_PATROL = 35,
    BTN_D_SKIP = 36,
    BTN_DOG_ICON = 37,
    BTN_ITS_CHILDLOCK = 38,
    BTN_CANCEL_AUTO_BATTLE = 39,
    BTN_TAP_SUBDOG = 40,
    BTN_TALK_SKIP = 41,
    BTN_GAMEMODE = 42,
    BTN_TAP_ATDOG = 43,
    BTN_DEMO_MODE = 44,
    GM_BTN_LENGTH = 45,
};

/// The top-level game states.
enum gEvt : int {
    EVT_NULL = 0,
    INIT_GAME = 1,
    LOGO = 2,
    START_LOADING = 3,
    MAINROOM = 4,
    UNDES_OBJECT = 5,
    BATTLE_MACHINE = 6,
    ALBUM = 7,
    TEST_SCENE = 10,
};

/// The scene that a scene change asks for.
enum gScene : int {
    SCENE_NONE = 0,
    SCENE_LOGO = 0,
    SCENE_LOADING = 1,
    SCENE_MAINROOM = 2,
    SCENE_BATTLE_MACHINE = 3,
    SCENE_ALBUM = 4,
    SCENE_TEST = 8,
};

/// The steps of a scene change.
enum callingPhase : int {
    CALL_NONE = 0,
    CHANGE_SCENE = 1,
    OUT_SCENE = 2,
    INTO_SCENE = 3,
};

/// Element and effect colours; they index `e_colorData`.
enum EColor : int {
    e_color_fire = 0,
    e_color_water = 1,
    e_color_thunder = 2,
    e_color_wind = 3,
    e_color_earth = 4,
    e_color_ice = 5,
    e_color_specter = 6,
    e_color_heart = 7,
    e_color_light = 8,
    e_color_darkness = 9,
    e_color_attack = 10,
    e_color_defense = 11,
    e_color_heal = 12,
};

/// Where a number display takes its value from.
enum NUMBER_DISP : int {
    ITEM_COUNT = 0,
    NORMAL = 1,
    EX_COUNT = 2,
};

/// The entries of `switchers` that picture switchers follow.
enum SWITCHES : int {
    SWITCH_NONE = 0,
    BGM_BELL_0 = 1,
    BGM_BELL_1 = 2,
    BGM_BELL_2 = 3,
    BGM_BELL_3 = 4,
    SE_BELL_0 = 5,
    SE_BELL_1 = 6,
    SE_BELL_2 = 7,
    SE_BELL_3 = 8,
    VIBRATION = 9,
    SWITCHES_LENGTH = 10,
};

/// The friend notebooks.
enum TECHO : int {
    Friends = 0,
    Guests = 1,
    DogPals = 2,
};

/// The menu that a new duty is announced for.
enum AddQuest : int {
    Fenwol = 0,   ///< duties
    Toubatsu = 1, ///< campaigns
    Haken = 2,    ///< campaigns and dispatch
};

/// The scripted guard commands of auto battle.
enum yCommand : int {
    yCommand_None = 0,
    FullGuard = 1,
    Guard_1 = 2,
    Guard_2 = 3,
};

/// The plans of auto battle.
enum BattlePlan : int {
    Normal = 0,
    Safe = 1,
    Burst = 2,
};

/// Puppet actions: the ids of the battle's arm and effect sequences.
enum BattleAction : int {
    ALLY_KIHON = 0,
    ENEMY_KIHON = 1,
    ALLY_NOCKBACK = 2,
    ENEMY_NOCKBACK = 3,
    ALLY_NOCKBACK_S = 4,
    ENEMY_NOCKBACK_S = 5,
    ALLY_DEBUFFER = 6,
    ENEMY_DEBUFFER = 7,
    ALLY_BUFFER = 8,
    ENEMY_BUFFER = 9,
    ENEMY_DOWN = 10,
    ALLY_DOWN = 11,
    ALLY_SUSUMU = 12,
    ALLY_SUSUMU_S = 13,
    ALLY_SUSUMU_L = 14,
    ALLY_KIBA_NORMAL = 15,
    ALLY_KIBA_TOTSU = 16,
    ALLY_KIBA_ISSEN = 17,
    ALLY_BUKIUCHI = 18,
    ALLY_SHOT_SUWARI = 19,
    ALLY_SHOT_FUSE = 20,
    ALLY_SHOT_MIDARE = 21,
    ALLY_KAMITUKI = 22,
    ALLY_HOERU = 23,
    ALLY_TOSSIN = 24,
    ALLY_BUNMAWASHI = 25,
    ENEMY_HIKKAKI = 26,
    ENEMY_TOSSIN = 27,
    ENEMY_KAMITUKI = 28,
    ENEMY_BUNMAWASHI = 29,
    ENEMY_ABARERU = 30,
    ENEMY_RYUMAI = 31,
    ENEMY_SUIDAN = 32,
    ENEMY_WATER_FALL = 33,
    ENEMY_GEKIRIN = 34,
    ALLY_USE_REIGYOKU_A = 35,
    ALLY_USE_REIGYOKU_D = 36,
    ALLY_USE_REIGYOKU_H = 37,
    TREASURE_OPEN = 38,
    ENEMY_RENZOKU = 39,
    ENEMY_TOSSIN_HARD = 40,
    ENEMY_NAGETOBASHI = 41,
    ENEMY_KAMAE = 42,
    ENEMY_WARCRY = 43,
    ALLY_THROWING = 44,
    ENEMY_NEKODAMASHI = 45,
    ALLY_IAI = 46,
    ALLY_OOTACHI = 47,
    ALLY_BACKSTAB = 48,
    ALLY_NINJUTSU = 49,
    ALLY_SHOT_SYURIKEN = 50,
    ALLY_CURE_WIND = 51,
    ENEMY_THROW = 52,
    ENEMY_HABATAKU = 53,
    ENEMY_NEPPUU = 54,
    ENEMY_NEPPUU2 = 55,
    ENEMY_EN_MAI = 56,
    ENEMY_KYOUSHU = 57,
    ENEMY_SYOUKI = 58,
};

/// The poses of a goods item's own animation.
enum GoodsActionID : int {
    GACT_s00 = 0,
    GACT_s01 = 1,
    GACT_s02 = 2,
    GACT_s03 = 3,
    GACT_m00 = 4,
    GACT_m20 = 5,
    GACT_g60 = 6,
    GACT_g70 = 7,
    GACT_s11 = 8,
    GACT_s12 = 9,
    GACT_s21 = 10,
    GACT_s22 = 11,
    GACT_s31 = 12,
    GACT_m30 = 13,
    GACT_mg110 = 14,
};

/// Values of `SaveData::gameMode`.
enum GameMode : int {
    GAME_MODE_DUTY = 0,
    GAME_MODE_COLLECT = 1,
    GAME_MODE_UNCHOSEN = 2,
};

// Characters with master data.
constexpr int INU_NUMBER_MAX = 8;
constexpr int GUEST_DATA_NUMBER = 14;
constexpr int SUB_DOG_DATA_NUMBER = 12; ///< numbered from 1

// Character slots.
constexpr int DOG_STATUS_MAX = 16;
constexpr int GUEST_NUMBER_MAX = 32;
constexpr int SUBDOG_NUMBER_MAX = 64;
constexpr int ATDOG_NUMBER_MAX = 196;

// Character ids: main dog n is n, guest n is GUEST_ID_BASE + n, sub dog n is SUBDOG_ID_BASE + n.
// A visiting dog of collect mode has the id of the character that it mirrors.
constexpr int GUEST_ID_BASE = 32;
constexpr int SUBDOG_ID_BASE = 128;
constexpr bool IsGuestID(int characterID) {
    return characterID >= GUEST_ID_BASE && characterID < SUBDOG_ID_BASE;
}

/// The world moves in steps of five minutes.
constexpr int STEPS_PER_HOUR = 12;
constexpr int MINUTES_PER_STEP = 60 / STEPS_PER_HOUR;

constexpr int efDataLength = 5;           ///< values per step of a battle effect script
constexpr int armDataLength = 4;          ///< values per step of an arm sequence
constexpr int EFFECT_REACTION_BASE = 200; ///< reaction n is effect script EFFECT_REACTION_BASE + n
constexpr int PREOBJECT_MAX = 50;

/// The master switch that the debug switches start from.
constexpr bool alldebugOn = false;
