/*
 * Runs the shop window: it fills the tabs with products, tracks the highlighted row and marks what
 * is sold out or owned. OpenItemShop picks the product list, SetWeaponShop builds the rows, and
 * ResetHaveArmsChecker then works out stock and marks. A row's button value is an index into
 * shopData, and that is how marks and button text find their product. Two selections are kept:
 * itemShopSelecting is a row of the open tab, while GM->shopSelectNumber is an index into the
 * product list.
 */
#include "shop/item_shop.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "shop/item_box_screen.h"
#include "shop/item_on_list.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace {

/// The `exObect` of an "itemShopList" row.
enum RowPart : int { ROW_NAME, ROW_PRICE, ROW_HAVE_MARK, ROW_SOLD_OUT_MARK };

constexpr int HOUSE_TABS = 4, WHITE_DOG_TABS = 5;
/// By tab, a bit for each ProductKind that it lists.
constexpr Table<int, WHITE_DOG_TABS> TAB_KINDS{{0b1111, 1 << PRODUCT_WEAPON, 1 << PRODUCT_ARMOR, 1 << PRODUCT_TOOL, 0}};
constexpr float TAB_OVERLAP = 8;
constexpr int MONEY_WIDTH = 240, COUNT_WIDTH = 180;
constexpr int UNLIMITED_STOCK = 999;

// Neighbouring tabs overlap by TAB_OVERLAP, and the row fills tabTotalWidth exactly, centred on 0.
// For a total of 440 and 4 tabs, width is (440 - 40) / 4 + 16 = 116 and pitch is 108, so the tabs
// span 3 * 108 + 116 = 440, with centres from -162 to 162. The touch area uses the pitch, so that
// neighbours do not share any of it.
void LayOutTabs(const GOS_Screen_ItemBox& window, int tabs) {
    const float width = (window.tabTotalWidth - TAB_OVERLAP * (tabs + 1)) / tabs + 2 * TAB_OVERLAP;
    const float pitch = width - TAB_OVERLAP;
    for (int tab = 0; tab < window.tabObj.count(); ++tab) {
        Show(window.tabObj[tab], tab < tabs);
        window.tabObj[tab]->localPosition.x = pitch * tab - pitch * (tabs - 1) / 2;
        window.tabObj[tab]->get<BoxCollider>()->size.x = pitch;
        window.tabObj[tab]->get<buttonAction>()->defSize.x = pitch;
        window.tabOnObj[tab]->get<SpriteRenderer>()->size.x = width;
        window.tabOffObj[tab]->get<SpriteRenderer>()->size.x = width;
    }
}

// A product is listed once its flag is set, if it has a price and the tab's mask has the bit of
// its kind. `tab` indexes TAB_KINDS, so it must be below WHITE_DOG_TABS.
bool IsListed(const ShopData& product, int tab) {
    return GP::gEvt->checkFlag(product.upFlag) && product.price != 0 && (TAB_KINDS[tab] >> product.productKind & 1);
}

void ShowPrice(GOS_ItemOnList& amount, int currency, int price) {
    switch (currency) {
    case CURRENCY_MONEY: return amount.SetToMoney(price, MONEY_WIDTH, false);
    case CURRENCY_MERITS: return amount.SetToToku(price, COUNT_WIDTH, false);
    // Charm currencies are numbered in a run, so the distance from the first one is the charm's
    // kind.
    default: return amount.SetToNoto(currency - CURRENCY_CHARM_FIRST, price, COUNT_WIDTH, false);
    }
}

void ShowName(GOS_ItemOnList& item, const ShopData& product) {
    switch (product.productKind) {
    case PRODUCT_WEAPON: return item.SetToWeapon(product.productID);
    case PRODUCT_ARMOR: return item.SetToArmor(product.productID);
    default: return item.SetToTool(product.productID);
    }
}

// Each flag stands for one unit and is set once that unit is gone: three flags with one set leave
// 2. No flags at all means no limit, not an empty shelf.
int Stock(const ShopData& product) {
    if (product.soldOutFlag.empty()) return UNLIMITED_STOCK;
    return static_cast<int>(
        std::ranges::count_if(product.soldOutFlag, [](int flag) { return !GP::gEvt->checkFlag(flag); }));
}

// Exactly one of the three parts is shown, and sold out wins over owned. It reads zaiko, so the
// stock must have been worked out before.
void MarkRow(const buttonAction& row) {
    const ShopData& product = GM->shopData[row.gBtnValue];
    const bool isSoldOut = product.zaiko == 0, isOwned = GM->IsProductOwned(product);
    Show(row.exObect[ROW_SOLD_OUT_MARK], isSoldOut);
    Show(row.exObect[ROW_HAVE_MARK], !isSoldOut && isOwned);
    Show(row.exObect[ROW_PRICE], !isSoldOut && !isOwned);
}

} // namespace

std::string ProductName(int kind, int id) {
    switch (kind) {
    case PRODUCT_WEAPON: return GM->weaponData[id].name;
    case PRODUCT_ARMOR: return GM->armorData[id].name;
    default: return GM->questItem[id].name;
    }
}

void ItemShop::OpenItemShop(bool isWhiteDogShop) {
    Hide(GM->objMG->SelectGenre);
    Show(GM->objMG->ScreenItemShop);
    SetWeaponShop(GM->objMG->ScreenItemShop, (isWhiteDogShop ? GM->wShopAllData : GM->shopAllData)[0],
                  isWhiteDogShop ? WHITE_DOG_TABS : HOUSE_TABS);
    // Must follow SetWeaponShop, which sets the product list and creates the rows that this call
    // marks.
    ShopListHaveCheck();
    GM->eventPhase = ITEM_SHOP_OPEN;
}

void ItemShop::SetWeaponShop(Ref<GOS_Screen_ItemBox> cWindow, const List<ShopData>& nowShopData, int tabLength) {
    shopingWindow = cWindow;
    shopData = nowShopData;
    GM->shopSelectNumber = -1;
    LayOutTabs(*cWindow, tabLength);
    // Boards past tabLength are cleared too, so no rows stay from a shop with more tabs. The tab
    // test comes before IsListed and keeps its table index in range.
    for (int tab = 0; tab < cWindow->boardObj.count(); ++tab) {
        GOS_ScrollBoard& board = cWindow->Board(tab);
        board.Clear();
        for (int index = 0; index < shopData.count(); ++index)
            if (tab < tabLength && IsListed(shopData[index], tab)) EntryShopProduct(board.node, shopData[index], index);
        board.Finish();
    }
    ChangeShopTabs(0);
}

void ItemShop::EntryShopProduct(NodeRef boardObj, const ShopData& sData, int buttonValue) {
    GOS_ScrollBoard& board = *boardObj->get<GOS_ScrollBoard>();
    // Read before AddRow, so that the new row is not counted in it.
    const int rowNumber = board.elementNumber;
    buttonAction& row = *board.AddRow("itemShopList")->get<buttonAction>();
    row.gBtnValue = buttonValue;
    row.exData[SHOP_ROW_NUMBER] = rowNumber;
    row.exData[SHOP_ROW_PRICE_GENRE] = sData.priceGenre;
    ShowName(*row.exObect[ROW_NAME]->get<GOS_ItemOnList>(), sData);
    ShowPrice(*row.exObect[ROW_PRICE]->get<GOS_ItemOnList>(), sData.priceGenre, sData.price);
}

// Drops the highlight before renewing the button, because the button text depends on
// itemShopSelecting.
void ItemShop::ChangeShopTabs(int tabNumber) {
    shoppingTabNumber = tabNumber;
    shopingWindow->ShowTab(tabNumber);
    shopingWindow->ClearDetails();
    ResetItemShopSelecting(-1);
    ResetBuyButtonText();
}

void ItemShop::ResetItemShopSelecting(int elementNumber) {
    const GOS_ScrollBoard& board = shopingWindow->Board(shoppingTabNumber);
    for (const NodeRef row : board.Rows()) GM->SetOffSelectButton(row);
    GM->SetOnSelectButton(board.node, elementNumber);
    // Anything below -1 is stored as -1, the one value that means no row.
    itemShopSelecting = std::max(elementNumber, -1);
}

void ItemShop::ResetBuyButtonText() {
    std::string& text = shopingWindow->buyButtonText->text;
    text = Text{"買う", "Buy"};
    // With no row highlighted, shopSelectNumber may be -1 or left from another tab, so it must not
    // be used as an index. Whoever highlights a row has to set it before calling this.
    if (itemShopSelecting < 0) return;
    const ShopData& product = shopData[GM->shopSelectNumber];
    if (!product.soldOutFlag.empty())
        text += Text{"<size=430>(残り{})</size>", "<size=430>({} Left)</size>"}.format(product.zaiko);
}

void ItemShop::ResetHaveArmsChecker() {
    // Stock comes first because MarkRow reads it. The boards of hidden tabs are renewed as well,
    // since a product can have a row on more than one tab.
    for (ShopData& product : shopData) product.zaiko = Stock(product);
    for (int tab = 0; tab < shopingWindow->boardObj.count(); ++tab)
        for (const NodeRef row : shopingWindow->Board(tab).Rows()) MarkRow(*row->get<buttonAction>());
}

bool ItemShop::IsProductOwned(const ShopData& product) const {
    const int id = product.productID;
    switch (product.productKind) {
    case PRODUCT_WEAPON: return GM->CheckIsHaveWeapon(id);
    case PRODUCT_ARMOR: return GM->CheckIsHaveArmor(id);
    // A tool that can be held more than once never counts as owned here, so its price stays on
    // show.
    default: return GM->questItem[id].maxValue == 1 && GM->CheckItemHaveValue(id) > 0;
    }
}
