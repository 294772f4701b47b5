#pragma once

// The rows of the master tables (content/data/) that the code knows by number.

enum ItemID : int {
    ITEM_CHARM_FIRST = 50, ///< charm k is item ITEM_CHARM_FIRST + k
    ITEM_CHARM_LAST = 59,
    ITEM_MAP_FIRST = 70, ///< old maps, each leading to a battle
    ITEM_MAP_LAST = 79,
    ITEM_MIRROR = 82,
    ITEM_PRISM_PLATE = 83,
    ITEM_WHISTLE = 84,
    ITEM_BOOST_SECOND_ROLL = 100,
    ITEM_BOOST_SURE_SUCCESS = 101,
    ITEM_FIRE_AMULET = 102,
    ITEM_WATER_AMULET = 103,
    ITEM_BOLT_AMULET = 104,
    ITEM_REVIVAL = 110,
};

enum GoodsUID : int {
    GOODS_KITSUNE_LURE = 26,  ///< the fox comes more often while it is placed
    GOODS_WARASHI_HOME = 32,  ///< the house child stays on while it is placed
    GOODS_HISTORY_LAST = 255, ///< the goods-use history holds one byte per entry
    GOODS_ROOM_EXPANSION = 450,
    GOODS_GOLD_BOLO_FIRST = 500,
    GOODS_GOLD_BOLO_LAST = 501,
    GOODS_FOOD_BASE = 900, ///< food n is goods GOODS_FOOD_BASE + n
    GOODS_EXCHANGE_FIRST = 1000,
    GOODS_EXCHANGE_LAST = 1002,
    GOODS_DEFAULT_FIRST = 2000, ///< what stands on a spot that the player has left empty
    GOODS_DEFAULT_LAST = 2999,
};

enum FoodID : int {
    FOOD_NONE = 0,
    FOOD_PLAIN = 1, ///< free
    FOOD_FINE = 2,  ///< bought by the serving
    FOOD_LAST = 10,
};

enum MainDogNumber : int {
    DOG_SHIBA = 0,
    DOG_LABRADOR = 1,
    DOG_POMERANIAN = 2,
    DOG_KAI = 3,
};

/// Guest numbers; the character id is GUEST_ID_BASE + number.
enum GuestNumber : int {
    GUEST_MANEKI = 0,
    GUEST_WHITE_DOG_A = 1,  ///< keeps the white dogs' goods shop
    GUEST_WHITE_DOG_UN = 2, ///< keeps the white dogs' item shop
    GUEST_KAPPA_A = 3,
    GUEST_KAPPA_B = 4,
    GUEST_KAPPA_C = 5,
    GUEST_TANUKI_A = 6,
    GUEST_TANUKI_B = 7,
    GUEST_YATSU = 8, ///< the guide
    GUEST_MANEKI_BLACK = 9,
    GUEST_KITSUNE = 10,
    GUEST_WARASHI = 11,
    GUEST_WOLF = 12,
    GUEST_KOKUBA = 13,
};

/// Duties and battles share one table and one range of ids.
enum DutyID : int {
    DUTY_KAPPA_BATTLE = 300,
    DUTY_SEIRYU_BATTLE = 510,
    DUTY_SUZAKU_BATTLE = 530,
};

/// A found notice holds a patrol find (1-999) or FOUND_TREASURE_BASE + a treasure id.
enum FoundID : int {
    FOUND_NOTHING = 0,
    FIND_TUTORIAL = 10,
    FIND_SUBDOG_BASE = 900, ///< find FIND_SUBDOG_BASE + n introduces sub dog n
    FOUND_TREASURE_BASE = 1000,
};

constexpr bool IsPatrolFind(int foundID) {
    return foundID > FOUND_NOTHING && foundID < FOUND_TREASURE_BASE;
}

constexpr int TREASURE_TUTORIAL = 3;

/// What a shop row is paid in (`pKind`, `priceGenre`).
enum Currency : int {
    CURRENCY_MONEY = 0,
    CURRENCY_MERITS = 1,
    CURRENCY_CHARM_FIRST = 20, ///< charm k is CURRENCY_CHARM_FIRST + k
    CURRENCY_CHARM_LAST = 39,
};

/// What a row of the item shop sells (`productKind`).
enum ProductKind : int {
    PRODUCT_WEAPON = 0,
    PRODUCT_ARMOR = 1,
    PRODUCT_TOOL = 2,
};

// A shop's id in the master data is its list's base plus its place in that list.
constexpr int COLLECT_SHOP_BASE = 10;
constexpr int WHITE_DOG_SHOP_BASE = 100;

/// The tools that ordering a duty uses up.
constexpr bool IsBoostTool(int itemID) {
    return itemID == ITEM_BOOST_SECOND_ROLL || itemID == ITEM_BOOST_SURE_SUCCESS;
}
