#pragma once

// The values of the debug buttons; content/parts/debug/ and content/prefabs/debugBoard.yaml use the same numbers.

/// With BTN_DEBUGGER. A name that ends in _FIRST starts a range.
enum DebuggerValue : int {
    DEBUG_CLOSE = -1,
    DEBUG_PATROL_BOARD = 10,
    DEBUG_CLOSE_BOARDS = 11,
    DEBUG_STORY_EVENTS = 12,
    DEBUG_CLOSE_LISTS = 13,
    DEBUG_DUTY_LIST = 14,
    DEBUG_QUEST_EVENTS = 15,
    DEBUG_BATTLE_EVENTS = 16,
    DEBUG_SWITCH_ROOM = 17,
    DEBUG_CAST_BOARD = 18,
    DEBUG_STAMP_TIME = 99,
    DEBUG_FLAG_PAGE_FIRST = 100,
    DEBUG_STORY_FIRST = 200,
    DEBUG_SECOND_STORY_FIRST = 400,
    DEBUG_QUEST_EVENT_FIRST = 500,
    DEBUG_BATTLE_EVENT_FIRST = 700,
    DEBUG_EVENTS_END = 900,
    DEBUG_GRANT_MONEY = 1001,
    DEBUG_TRAVEL = 1002,
    DEBUG_GRANT_MERITS = 1003,
    DEBUG_GRANT_CHARMS = 1004,
    DEBUG_TOGGLE_GUESTS = 1020,
    DEBUG_RESET_TIME = 1021,
    DEBUG_TOGGLE_INVINCIBLE = 1022,
    DEBUG_TOGGLE_POWER = 1023,
    DEBUG_TOGGLE_SUCCESS = 1024,
    DEBUG_JOIN_DOG = 1030,
    DEBUG_RESTORE_FINDS = 1048,
    DEBUG_DROP_NOTICES = 1049,
    DEBUG_UPLOAD_BOARD = 1500,
    DEBUG_LOAD_BOARD = 1510,
    DEBUG_CAST_FIRST = 3000,
    DEBUG_DUTY_FIRST = 10000,
    DEBUG_BATTLE_FIRST = 11000,
    DEBUG_DUTIES_END = 12000,
    DEBUG_EXTRA_EVENT_FIRST = 20000, ///< for the rows that their own file's range has no room for
};

/// With BTN_DEMO_MODE.
enum DemoValue : int { DEMO_OPEN = 0, DEMO_CLOSE = 999, DEMO_TRAVEL = 1000, DEMO_MONEY = 2000, DEMO_MERITS = 2001 };

/// With BTN_D_PATROL, a find's id makes it found; this much more undoes that.
constexpr int PATROL_UNDO = 1000;

constexpr int FLAG_PAGES = 8, FLAGS_PER_PAGE = 500;
