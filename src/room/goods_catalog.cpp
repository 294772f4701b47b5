/*
 * Builds the rows of the goods catalogue and keeps their marks in step with the room. Each board
 * is filled from the goods table through one filter, and every row carries its uid in `gBtnValue`,
 * which the later passes read back to find the goods. The placed marks come from `isTheGoodsOn`,
 * so they have to be set again after the rows are rebuilt or the room's goods change.
 */
#include "room/goods_catalog.h"

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "platform/label.h"
#include "room/flow.h"
#include "room/goods_window.h"
#include "room/room_view.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace {

constexpr int GOODS_KIND_FOOD = 4;
constexpr int GOODS_COLLECT_ONLY_LAST = 549;
constexpr float NAME_LIFT = 18; ///< makes room for a second line

const List<NodeRef>& CatalogBoards() {
    return GM->unloadsSOM->goodsCatalogWindow->get<GOS_GoodsWindow>()->listBoard;
}

/// `tabValue` is a goods kind, or 0 for every kind.
bool IsListed(const GoodsData& goods, int tabValue) {
    const int uid = goods.uid;
    // Two ranges of uids stay out of every tab: those from GOODS_DEFAULT_FIRST up, and those from
    // GOODS_ROOM_EXPANSION to just below GOODS_GOLD_BOLO_FIRST.
    if (uid >= GOODS_DEFAULT_FIRST || (uid >= GOODS_ROOM_EXPANSION && uid < GOODS_GOLD_BOLO_FIRST)) return false;
    if (IsDutyMode() && uid >= GOODS_GOLD_BOLO_FIRST && uid <= GOODS_COLLECT_ONLY_LAST) return false;
    if (tabValue > 0 && goods.kind != tabValue) return false;
    // Only the food tab goes by servings. Every other tab, the one for all kinds included, asks
    // for the ownership bit.
    if (tabValue != GOODS_KIND_FOOD) return GM->isHaveGoods(uid);
    const auto& servings = GM->player->haveFoodNumber;
    // Servings are indexed from GOODS_FOOD_BASE, so the food with uid GOODS_FOOD_BASE + 3 has its
    // count at index 3. A count of 0 drops the food from the tab.
    return servings.has(uid - GOODS_FOOD_BASE) && servings[uid - GOODS_FOOD_BASE] != 0;
}

void AddRow(GOS_ScrollBoard& board, const GoodsData& goods) {
    buttonAction& row = *board.AddRow("catalogButton")->get<buttonAction>();
    row.gBtnValue = goods.uid;
    row.exObect[CATALOG_ROW_BOARD] = board.node;
    ShowGoodsOnRow(row, goods);
}

void ShowNames(const List<NodeRef>& parts, const GoodsData& goods, const std::string& subName) {
    parts[CATALOG_ROW_PICTURE]->get<SpriteRenderer>()->sprite = goods.spriteImage;
    parts[CATALOG_ROW_NAME]->get<Label>()->text = goods.name;
    // The name sits at height 0 when it stands alone and moves up by 18 when a second name is
    // shown below it.
    parts[CATALOG_ROW_NAME]->localPosition = {0, subName.empty() ? 0 : NAME_LIFT, 0};
    parts[CATALOG_ROW_SUB_NAME]->get<Label>()->text = subName;
}

void FillBoard(GOS_ScrollBoard& board) {
    // The board's plate holds the tab's kind in its first `exData` entry, so the template decides
    // what a board lists.
    const int tabValue = board.Plate()->exData[0];
    board.Clear();
    for (int index = 0; index < GM->goodsDataNumber; ++index)
        if (IsListed(GM->goodsData[index], tabValue)) AddRow(board, GM->goodsData[index]);
    board.Finish();
}

} // namespace

void ShowGoodsOnRow(const buttonAction& row, const GoodsData& goods) {
    ShowNames(row.exObect, goods, goods.cName);
    Show(row.exObect[CATALOG_ROW_SMALL_MARK], goods.areaSize == SPOT_SMALL);
    Show(row.exObect[CATALOG_ROW_LARGE_MARK], goods.areaSize == SPOT_LARGE);
}

void ShowFoodOnRow(const buttonAction& row, const GoodsData& food, const std::string& subName) {
    ShowNames(row.exObect, food, subName);
    // Rows share one layout with other goods, so the size marks are hidden here explicitly.
    Hide(row.exObect[CATALOG_ROW_SMALL_MARK], row.exObect[CATALOG_ROW_LARGE_MARK]);
}

void GoodsCatalog::SetCatalogItems() {
    for (const NodeRef board : CatalogBoards()) FillBoard(*board->get<GOS_ScrollBoard>());
    CheckTheGoodIsSetonAll();
}

void GoodsCatalog::CheckTheGoodIsSeton(Ref<GOS_ScrollBoard> board) {
    for (int index = 0; index < board->elementNumber; ++index) {
        const buttonAction& row = *board->element[index]->get<buttonAction>();
        const int uid = row.gBtnValue;
        // `isTheGoodsOn` has 300 entries, for uids 0 to 299. A row with a uid beyond them shows no
        // placed mark, and `has` keeps the lookup inside the table.
        Show(row.exObect[CATALOG_ROW_PLACED_MARK], GM->isTheGoodsOn.has(uid) && GM->isTheGoodsOn[uid]);
    }
}

void GoodsCatalog::CheckTheGoodIsSetonAll() {
    for (const NodeRef board : CatalogBoards()) CheckTheGoodIsSeton(board->get<GOS_ScrollBoard>());
}

void GoodsCatalog::ResetGoodsElementSelect() {
    // No row equals a null pick, so MarkRow hides the selection mark on each row of the tab.
    GM->unloadsSOM->goodsCatalogWindow->get<GOS_GoodsWindow>()->MarkRow(GM->activeTabNumber, nullptr);
}

void GoodsCatalog::SetDispGoodsSetup(int goodsID, NodeRef selectObject) {
    const SceneObjectManager_Unloads& windows = *GM->unloadsSOM;
    windows.goodsSetupWindow->get<GOS_GoodsSetup>()->SetGoodsData(goodsID);
    Show(windows.goodsSetupWindow);
    // The old marks are cleared before the new one is shown; in the other order the picked row
    // would lose its mark too.
    ResetGoodsElementSelect();
    Show(selectObject->get<buttonAction>()->exObect[CATALOG_ROW_SELECTED_MARK]);
    if (GM->isTheGoodsOn.has(goodsID)) Show(windows.GoodRemoveButton, GM->isTheGoodsOn[goodsID]);
    settingGoodsID = goodsID;
}
