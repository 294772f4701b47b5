/*
 * Fills the shop window with goods and food and keeps its rows up to date. OpenGoodsShop resets
 * the window and the pick, then SetGoodsShop copies the offers into gShopData and rebuilds each
 * board. Food rows come from a second list, fShopData, through SetFoodShopButton, which the food
 * selector shares. A row stores only its index into one of these lists, so a list must not change
 * while its rows are on show.
 */
#include "shop/goods_shop.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/goods_window.h"
#include "room/room_registry.h"
#include "shop/item_on_list.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace {

// Icons come in blocks of ten per game mode: mode 1 with price kind 2 shows icon 12. A price kind
// of 10 or more would run into the next block.
constexpr int PRICE_ICONS_PER_MODE = 10;
constexpr float STAMP_SHRINK = 0.02f;

GOS_ScrollBoard& Board(int tab) {
    return *GM->objMG->gShopWindow->listBoard[tab]->get<GOS_ScrollBoard>();
}

// setGenre is a row of flags indexed by goods kind; a kind past its end isn't listed.
bool ListsKind(const GOS_ScrollBoard& board, int kind) {
    return board.setGenre.has(kind) && board.setGenre.begin()[kind];
}

bool IsOnSale(const GoodsShopData& offer) {
    return GP::gEvt->checkFlag(offer.onShopFlag);
}

buttonAction& AddOffer(GOS_ScrollBoard& board, const GoodsShopData& offer, gButtonID id, int index) {
    buttonAction& row = *board.AddRow("shopButton")->get<buttonAction>();
    row.gBtnID = id;
    row.gBtnValue = index;
    row.exObect[SHOP_ROW_PRICE]->get<Label>()->text = std::to_string(offer.price);
    ShowOnly(row.exObect[SHOP_ROW_CURRENCY]->get<GOS_PriceIcon>()->icons,
             GM->player->gameMode * PRICE_ICONS_PER_MODE + offer.pKind);
    return row;
}

void AddGoodsRows(GOS_ScrollBoard& board) {
    // The index counts skipped offers too. If offer 0 is not on sale, the first row can carry 1,
    // which still finds its own offer.
    for (int index = 0; index < GM->gShopData.count(); ++index) {
        const GoodsShopData& offer = GM->gShopData[index];
        const GoodsData& goods = GM->GetGoodsData(offer.pid);
        if (!IsOnSale(offer) || !ListsKind(board, goods.kind)) continue;
        const buttonAction& row = AddOffer(board, offer, BTN_WINDOW_BUTTONS, index);
        ShowGoodsOnRow(row, goods);
        Show(row.exObect[SHOP_ROW_OWNED_MARK], GM->isHaveGoods(offer.pid));
    }
}

} // namespace

void GoodsShop::GoGoodsShop() {
    OpenGoodsShop(false);
    GM->isTapWhiteDog = false;
}

void GoodsShop::OpenGoodsShop(bool isWhiteDogShop) {
    Hide(GM->objMG->SelectGenre);
    GM->objMG->gShopWindow->Setup();
    GM->objMG->gShopWindow->SetGoodsData(0, true);
    GM->activeTabNumber = 0;
    // An index picked earlier would point into a list that is about to be replaced.
    shopSelectNumber = -1;
    SetGoodsShop(0, isWhiteDogShop);
    GM->eventPhase = GOODS_SHOP_OPEN;
}

void GoodsShop::SetGoodsShop(int shopDataID, bool isWhiteDogShop) {
    // The white dog's shop takes precedence over collect mode.
    gShopData = (isWhiteDogShop ? GM->wGShopData : IsCollectMode() ? GM->atGShopData : GM->nGShopData)[shopDataID];
    for (const NodeRef boardObj : GM->objMG->gShopWindow->listBoard) {
        GOS_ScrollBoard& board = *boardObj->get<GOS_ScrollBoard>();
        board.Clear();
        // Food goes in before the goods, so it heads the board. In goods backup mode it is left
        // out.
        if (ListsKind(board, SHOP_GENRE_FOOD) && !GM->player->isGoodsBackupMode)
            SetFoodShopButton(boardObj, shopDataID, isWhiteDogShop);
        AddGoodsRows(board);
        board.Finish();
    }
}

// Neither clears nor finishes the board; the caller does both around it. The food lists differ
// only by white dog or not, with none for collect mode.
void GoodsShop::SetFoodShopButton(NodeRef boardObj, int shopDataID, bool isWhiteDog) {
    fShopData = (isWhiteDog ? GM->wFShopData : GM->nFShopData)[shopDataID];
    for (int index = 0; index < fShopData.count(); ++index) {
        const GoodsShopData& offer = fShopData[index];
        if (!IsOnSale(offer)) continue;
        // BTN_SELECT marks a food row and BTN_WINDOW_BUTTONS a goods row, which tells whose list
        // the row's index belongs to.
        ShowFoodOnRow(AddOffer(*boardObj->get<GOS_ScrollBoard>(), offer, BTN_SELECT, index),
                      GM->GetGoodsData(offer.pid), Text{"{}食セット", "{} Servings"}.format(offer.pack));
    }
}

void GoodsShop::ResetElementSelect(int tabNumber) {
    GM->objMG->gShopWindow->MarkRow(tabNumber, nullptr);
}

void GoodsShop::SetDispGoodsShopInfo(int goodsID, NodeRef selectObject, int tabNumber, bool forShop) {
    GM->objMG->gShopWindow->SetGoodsData(goodsID, forShop);
    GM->objMG->gShopWindow->MarkRow(tabNumber, selectObject);
}

void GoodsShop::ReCheckShopList(int boardNumber) {
    for (const NodeRef node : Board(boardNumber).Rows()) {
        const buttonAction& row = *node->get<buttonAction>();
        // Food rows are passed over because their values index fShopData and would name the wrong
        // offer in gShopData.
        if (row.gBtnID == BTN_WINDOW_BUTTONS)
            Show(row.exObect[SHOP_ROW_OWNED_MARK], GM->isHaveGoods(gShopData[row.gBtnValue].pid));
    }
}

// Needs shopSelectObject to be a shop row. The scale is applied before it shrinks: from 1.5 it
// takes about 25 frames to settle at 1, where it stays.
void GoodsShop::SubProcEffectScale() {
    shopSelectObject->get<buttonAction>()->exObect[SHOP_ROW_STAMP]->localScale = {urikireEffectScale,
                                                                                  urikireEffectScale};
    urikireEffectScale = std::max(urikireEffectScale - STAMP_SHRINK, 1.f);
}
