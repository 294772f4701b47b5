#pragma once

#include <string>

#include "platform/image.h"
#include "platform/ref.h"
#include "platform/table.h"

class DD_LoadSceneObject;

enum LoadingPhase : int {
    LOAD_BEGIN = 0,
    LOAD_FADE_IN = 10,

    // Master data, once per run
    LOAD_GOODS = 100,
    LOAD_GOODS_WAIT = 101,
    LOAD_PLACE_PATTERNS = 102,
    LOAD_PLACE_PATTERNS_WAIT = 103,
    LOAD_PICTURES = 105,
    LOAD_FINDS = 120,
    LOAD_DUTIES = 121,
    LOAD_DUTIES_WAIT = 127,
    LOAD_CHARACTERS = 150,
    LOAD_CHARACTERS_WAIT = 151,
    LOAD_ITEMS = 160,
    LOAD_ITEMS_WAIT = 161,
    LOAD_BATTLE = 170,
    LOAD_BATTLE_WAIT = 171,
    LOAD_EVENTS = 180,
    LOAD_EVENTS_WAIT = 181,

    // The save file
    LOAD_READ_SAVE = 499,
    LOAD_CHECK_SAVE = 500,
    LOAD_NO_SAVE = 510,
    LOAD_ASK_NEW_SAVE = 520,
    LOAD_SEARCH_AGAIN = 530,

    // Taking over the save of another device
    LOAD_TRANSFER_CODE = 540,
    LOAD_TRANSFER_TYPING = 541,
    LOAD_TRANSFER_FORGET_RECORD = 542,
    LOAD_TRANSFER_FORGET_FILE = 543,
    LOAD_TRANSFER_LOOKUP = 545,
    LOAD_TRANSFER_FOUND = 546,
    LOAD_TRANSFER_DOWNLOAD = 547,

    // The terms of service
    LOAD_TERMS = 550,
    LOAD_TERMS_PAGE = 560,
    LOAD_TERMS_MESSAGE = 570,

    // The time away
    LOAD_BUILD_ROOM = 600,
    LOAD_WORLD_STEPS = 605,
    LOAD_AFTER_STEPS = 609,
    LOAD_SAVE_WORLD = 610,

    LOAD_CHOOSE_MODE = 800,
    LOAD_CHECK_PENDING_TRANSFER = 900,
    LOAD_CLOCK_WENT_BACK = 950,
    LOAD_LAST_MESSAGE = 960,

    LOAD_FINISH = 1000,
    LOAD_FADE_OUT = 1001,
    LOAD_LEAVE = 1010,
    LOAD_LEFT = 1011,
};

/// Everything between the logo, or a soft reset, and the room. The world only moves on in here.
class LoadingSequence {
public:
    /// The progress display counts to the first while data is read, and to the second afterwards.
    static constexpr int READING_PROGRESS_MAX = 36, UNPACKING_PROGRESS_MAX = 20;

    void gProcStartLoading();
    /// The debug tools need nothing loaded.
    void DebugLoading() const {}

    /// Keeps the guide's mark on the first battle for as long as it is listed and not won.
    void CheckChangeFlag() const;
    /// A clock time as the language writes it.
    std::string GetDayTimeString(int seconds) const;

    int loadProgress = 0;
    int loadProgressMax1 = 32; ///< 0 shows the bar of the world steps instead
    int loadSubProgress = 0;
    Ref<DD_LoadSceneObject> loadSceneObject;
    int loadingDogNumber = 0;

    bool isGameDataLoaded = false;
    bool isEnableETime = false; ///< false when the clock went back
    int chirashiDogNumber = 0;  ///< the dog that carries the flyer, -1 for none

    Table<SpriteRef, 100> goodsCatalogSprite; ///< by row of `goodsData`
    Table<SpriteRef, 2> selectButtonSprite;   ///< a list row, plain and selected
    Table<SpriteRef, 20> itemIconSprite;
};
