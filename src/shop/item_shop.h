#pragma once

#include "data/master_records.h"
#include "platform/ref.h"

class GOS_Screen_ItemBox;

/// Of a weapon, an armour or a tool, by ProductKind.
std::string ProductName(int kind, int id);

/// The shop for weapons, armour and tools: the house's own, or the white dog's.
class ItemShop {
public:
    /// The `exData` of an "itemShopList" row.
    enum ShopRowData : int { SHOP_ROW_NUMBER = 0, SHOP_ROW_PRICE_GENRE = 1 };

    /// Shows the window, filled, on its first tab, and enters its phase.
    void OpenItemShop(bool isWhiteDogShop);
    void SetWeaponShop(Ref<GOS_Screen_ItemBox> cWindow, const List<ShopData>& nowShopData, int tabLength);
    void EntryShopProduct(NodeRef boardObj, const ShopData& sData, int buttonValue);
    void ChangeShopTabs(int tabNumber);
    /// Highlights a row of the open tab; below 0, none.
    void ResetItemShopSelecting(int elementNumber);
    /// Writes the buy button for the picked product, with its stock if that is limited.
    void ResetBuyButtonText();

    /// Works the stock out from the event flags, and renews the rows' marks.
    void ResetHaveArmsChecker();
    void ShopListHaveCheck() { ResetHaveArmsChecker(); }
    /// Whether it is a thing to have only once, and the player has it.
    bool IsProductOwned(const ShopData& product) const;

    Ref<GOS_Screen_ItemBox> shopingWindow;
    /// The list on show; a row's button value is its index.
    List<ShopData> shopData;
    int shoppingTabNumber = 0;
    int itemShopSelecting = -1; ///< the highlighted row of the open tab, or -1
    int shopPriceGenre = 0;
};
