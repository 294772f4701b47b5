#pragma once

#include "platform/ref.h"

#include <string>

class buttonAction;
class GOS_ScrollBoard;
struct GoodsData;

/// The `exObect` entries of a "catalogButton" row, which the food selector uses as well.
enum CatalogRowPart : int {
    CATALOG_ROW_PICTURE = 0,
    CATALOG_ROW_NAME = 1,
    CATALOG_ROW_SMALL_MARK = 2,
    CATALOG_ROW_LARGE_MARK = 3,
    CATALOG_ROW_SUB_NAME = 4,
    CATALOG_ROW_SELECTED_MARK = 7,
    CATALOG_ROW_COUNT = 8,
    CATALOG_ROW_PLACED_MARK = 9,
    CATALOG_ROW_BOARD = 10,
    CATALOG_ROW_NEW_MARK = 11,
};

/// Fill the picture, the names and the size marks of a catalogue row or a shop row.
void ShowGoodsOnRow(const buttonAction& row, const GoodsData& goods);
void ShowFoodOnRow(const buttonAction& row, const GoodsData& food, const std::string& subName);

/// The catalogue of owned goods, from which the player picks what to place.
class GoodsCatalog {
public:
    /// Rebuilds the rows of every tab.
    void SetCatalogItems();
    /// Marks the rows whose goods stand in the room.
    void CheckTheGoodIsSeton(Ref<GOS_ScrollBoard> board);
    void CheckTheGoodIsSetonAll();
    /// Clears the selection marks of the open tab.
    void ResetGoodsElementSelect();
    /// Picks a row and shows its goods on the panel.
    void SetDispGoodsSetup(int goodsID, NodeRef selectObject);

    int settingGoodsID = -1; ///< the goods picked, or -1
    int settingSpotID = 0;   ///< where they are about to be placed
};
