// Buying weapons, armour and tools.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/shops.h"
#include "room/room_registry.h"
#include "shop/item_box_screen.h"
#include "shop/till.h"
#include "ui/button.h"

namespace {

enum Phase : int { ITEM_SHOP_REFUSED = 1351, ITEM_SHOP_CONFIRM = 1360 };

constexpr int NEW_WHISTLE_CHARGES = 3;

// Follows `shopSelectNumber`, so it means something only after a row was picked. `Ask` checks
// `itemShopSelecting` before it calls this.
const ShopData& Picked() {
    return GM->shopData[GM->shopSelectNumber];
}

std::string PickedName() {
    return ProductName(Picked().productKind, Picked().productID);
}

// A row carries two numbers: its value is the index into `shopData`, and the one in `exData` is
// its place in the list. The index must be stored first, because `Picked()` reads it for the
// details shown below.
void Pick(const buttonAction& row) {
    GM->shopSelectNumber = row.gBtnValue;
    GM->shopPriceGenre = row.exData[ItemShop::SHOP_ROW_PRICE_GENRE];
    GM->shopingWindow->ShowDetails(Picked().productKind, Picked().productID);
    GM->ResetItemShopSelecting(row.exData[ItemShop::SHOP_ROW_NUMBER]);
    GM->ResetBuyButtonText();
}

// For weapons and armour the count owned is also the index of the next free slot: with 10 slots, 9
// owned gives index 9, which exists, and 10 owned gives index 10, which does not. Tools are
// stacked instead, and have room while the count is below `maxValue`.
bool HasRoomFor(const ShopData& product) {
    const SaveData& player = *GM->player;
    switch (product.productKind) {
    case PRODUCT_WEAPON: return player.haveWeaponList.has(player.haveWeaponNumber);
    case PRODUCT_ARMOR: return player.haveArmorList.has(player.haveArmorNumber);
    default: return GM->CheckItemHaveValue(product.productID) < GM->questItem[product.productID].maxValue;
    }
}

/// Says why the product cannot be had, if so.
bool Refuse(const ShopData& product) {
    // The checks run in order and only the first reason that applies is told. Just an exact 0
    // counts as sold out.
    if (product.zaiko == 0) {
        GP::gEvt->ms_EV_SYSTEM_TALK(Text{"{}は%r売り切れています%w", "{} is sold out.%w"}.format(PickedName()));
    } else if (GM->IsProductOwned(product)) {
        TellAlreadyOwned();
    } else if (!HasRoomFor(product)) {
        TellCannotHoldMore(PickedName());
    } else {
        return false;
    }
    GM->eventPhase = ITEM_SHOP_REFUSED;
    return true;
}

void Ask() {
    // The order matters: with no row picked, the `||` stops before `Picked()` is read. When
    // `Refuse` returns true it has already set the phase.
    if (GM->itemShopSelecting < 0 || Refuse(Picked())) return;
    if (Picked().productKind == PRODUCT_TOOL) {
        AskToBuy(PickedName(), GM->shopPriceGenre, Picked().price);
    } else {
        GM->SetBuyYesNo(GM->SetTalkBuyXX(PickedName()));
    }
    GM->eventPhase = ITEM_SHOP_CONFIRM;
}

void RunShop() {
    // Until a row is picked, Buy has nothing to act on, and looks it.
    GM->shopingWindow->ketteiButton->get<buttonAction>()->SetButtonActive(GM->itemShopSelecting >= 0);
    if (ClosePressed()) {
        Hide(GM->objMG->ScreenItemShop);
        return LeaveShop();
    }
    if (Pressed(BTN_SELECT)) Pick(*GM->gBtnObject->get<buttonAction>());
    if (Pressed(BTN_TAB)) GM->ChangeShopTabs(GM->gBtnValue);
    if (Pressed(BTN_USE)) Ask();
}

// Each sale uses up one flag, the first that is still off. With three flags of which two are on,
// this sale turns on the third; when none is off, nothing changes.
void TakeFromStock(const ShopData& product) {
    const auto unsold = std::ranges::find_if(product.soldOutFlag, [](int flag) { return !GP::gEvt->checkFlag(flag); });
    if (unsold != product.soldOutFlag.end()) GP::gEvt->ms_EV_EF_ON(*unsold);
}

// The mirror and the whistle do more than join the belongings: they also raise event flags. The
// mirror is saved at once, after its flags are on, and the whistle comes with its first charges.
void GiveTool(int id) {
    GM->GetQuestItem(id, 1);
    if (id == ITEM_MIRROR) {
        GP::gEvt->ms_EV_EF_ON(EF_BUOGHT_MIRROR_TALK);
        GP::gEvt->ms_EV_EF_ON(EF_BUOGHT_MIRROR_TALK_ENTRIED);
        GM->AutoSave();
    } else if (id == ITEM_WHISTLE) {
        GP::gEvt->ms_EV_EF_ON(EF_GET_INUBIE);
        GP::gEvt->ms_EV_EF_ON(EF_HAVE_INUBIE);
        GM->InubueAddPoint(NEW_WHISTLE_CHARGES);
    }
}

// A tool that can be held more than once is announced with its new total, so the count is read
// after `GiveTool`: with 2 held before, the message gets 1 bought and 3 held. Anything else is
// announced by name alone.
void Give(const ShopData& product) {
    const int id = product.productID;
    switch (product.productKind) {
    case PRODUCT_WEAPON: GM->player->GetWeapon(id); break;
    case PRODUCT_ARMOR: GM->player->GetArmor(id); break;
    default:
        GiveTool(id);
        if (GM->questItem[id].maxValue > 1) return AnnounceBought(PickedName(), 1, GM->CheckItemHaveValue(id));
    }
    AnnounceBought(PickedName());
}

// Payment comes first, and if it fails the stock and the belongings are untouched. The refusal
// phase is set after `Answered`, so that the message is waited for before the shop runs again.
void Confirm() {
    if (!Answered(ITEM_SHOP_OPEN)) return;
    const ShopData& product = Picked();
    if (!Pay(product.priceGenre, product.price)) {
        TellNotEnough(product.priceGenre);
        GM->eventPhase = ITEM_SHOP_REFUSED;
        return;
    }
    TakeFromStock(product);
    Give(product);
    // Done after `Give`, so that the list and the Buy button are refreshed from the new
    // belongings.
    GM->ShopListHaveCheck();
    GM->ResetBuyButtonText();
}

const RoomFlow flow{
    {ITEM_SHOP_OPEN, RunShop},
    {ITEM_SHOP_REFUSED, [] { EndRefusal(ITEM_SHOP_OPEN); }},
    {ITEM_SHOP_CONFIRM, Confirm},
};

} // namespace
