#pragma once

#include "data/master_records.h"
#include "platform/ref.h"

/// The `exObect` entries of a "shopButton" row beyond those that it shares with a catalogue row (CatalogRowPart).
enum ShopRowPart : int { SHOP_ROW_PRICE = 5, SHOP_ROW_OWNED_MARK = 8, SHOP_ROW_STAMP = 9, SHOP_ROW_CURRENCY = 10 };

/// Values of `shopSelectGenre`; the second is also the goods kind of food.
enum ShopGenre : int { SHOP_GENRE_GOODS = 0, SHOP_GENRE_FOOD = 4 };

/// The shop for goods and food: the house's own, collect mode's, or the white dog's.
class GoodsShop {
public:
    /// Opens the shop of the current game mode.
    void GoGoodsShop();
    /// Shows the window, filled, on its first tab, and enters its phase.
    void OpenGoodsShop(bool isWhiteDogShop);
    void SetGoodsShop(int shopDataID, bool isWhiteDogShop);
    /// Appends the food rows to a board that is being rebuilt.
    void SetFoodShopButton(NodeRef boardObj, int shopDataID, bool isWhiteDog);

    void ResetElementSelect(int tabNumber);
    void SetDispGoodsShopInfo(int goodsID, NodeRef selectObject, int tabNumber, bool forShop);
    /// Renews the owned marks of a board.
    void ReCheckShopList(int boardNumber);
    /// One frame of the stamp that comes down on a bought row.
    void SubProcEffectScale();

    /// Puts on sale what the story has earned, and says so in one banner.
    void CheckNewItemArrival();

    /// The lists on show; a row's button value is its index.
    List<GoodsShopData> gShopData, fShopData;
    /// The picked row of any shop or of the food selector, or -1.
    int shopSelectNumber = -1;
    ShopGenre shopSelectGenre = SHOP_GENRE_GOODS;
    NodeRef shopSelectObject;
    float urikireEffectScale = 1;
};
