/*
 * Runs the tabbed goods window and the smaller setup panel, writing the picked goods' record into
 * their labels. Tabs are matched by index across the buttons, their on and off pictures and the
 * boards, so these lists need the same length and order.
 */
#include "room/goods_window.h"

#include "control/game_manager.h"
#include "platform/label.h"
#include "platform/script_type.h"
#include "ui/button.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

namespace {

const GoodsData& GoodsOrBlank(int uid) {
    // Static, so that the returned reference stays valid; its fields clear the texts when nothing
    // is picked.
    static const GoodsData blank;
    return uid > 0 ? GM->GetGoodsData(uid) : blank;
}

/// A window may leave out any of its texts.
void Write(NodeRef label, const std::string& text) {
    if (label) label->get<Label>()->text = text;
}

} // namespace

SCRIPT_TYPE(GOS_GoodsWindow, NodeScript) {
    STORED(tabButton, tabOn, tabOff, listBoard, doneButton);
    OPTIONAL(title, title_sub, info, sizeLegend);
}

void GOS_GoodsWindow::Setup() {
    tabNumber = -1;
    ChangeTab(0);
    ChangeDoneButton(0);
    node->setActive(true);
}

int GOS_GoodsWindow::ChangeTab(int cNumber) {
    tabNumber = cNumber;
    for (int tab = 0; tab < tabButton.count(); ++tab) {
        Show(tabOn[tab], tab == tabNumber);
        Show(tabOff[tab], tab != tabNumber);
        Show(listBoard[tab]->get<GOS_ScrollBoard>()->parentPlate, tab == tabNumber);
    }
    // Hands the caller the first `exData` value of the tab's button. `cNumber` has to be a valid
    // index, as it is not checked here.
    return tabButton[tabNumber]->exData[0];
}

void GOS_GoodsWindow::ChangeDoneButton(int bNumber) {
    ShowOnly(doneButton, bNumber);
}

void GOS_GoodsWindow::SetDoneButtonsActive(bool isActive) {
    for (const Ref<buttonAction>& done : doneButton) done->SetButtonActive(isActive);
}

void GOS_GoodsWindow::SetGoodsData(int goodsid, bool forShop) {
    // GOODS_FOOD_BASE itself is shown as blank, while the uids above it are looked up as food.
    const GoodsData& goods = GoodsOrBlank(goodsid == GOODS_FOOD_BASE ? 0 : goodsid);
    Write(title, goods.name);
    Write(title_sub, goods.cName);
    Write(info, forShop ? goods.shopInfo : goods.info);
    // Food takes no spot; uid 0 is no pick at all.
    const bool isPlaced = goodsid > 0 && goodsid < GOODS_FOOD_BASE;
    // The legend is indexed by `areaSize`; -1 stands for no entry, for food and for no pick.
    if (!sizeLegend.empty()) ShowOnly(sizeLegend, isPlaced ? goods.areaSize : -1);
}

void GOS_GoodsWindow::MarkRow(int tab, NodeRef picked) const {
    // At most one row matches, so marking a row also clears the others, and a null `picked` clears
    // them all.
    for (const NodeRef row : listBoard[tab]->get<GOS_ScrollBoard>()->Rows())
        Show(row->get<buttonAction>()->exObect[CATALOG_ROW_SELECTED_MARK], row == picked);
}

SCRIPT_TYPE(GOS_GoodsSetup, NodeScript) {
    STORED(title, image, info);
}

void GOS_GoodsSetup::SetGoodsData(int goodsid) {
    const GoodsData& goods = GoodsOrBlank(goodsid);
    Write(title, goods.name);
    Write(info, goods.info);
    image->get<SpriteRenderer>()->sprite = goods.spriteImage;
}
