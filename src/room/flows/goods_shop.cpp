// Buying goods and food.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/shops.h"
#include "room/goods_window.h"
#include "room/room_registry.h"
#include "shop/till.h"
#include "ui/button.h"

namespace {

enum Phase : int {
    GOODS_SHOP_REFUSED = 1311,
    GOODS_SHOP_CONFIRM_FOOD = 1320,
    GOODS_SHOP_CONFIRM_GOODS = 1330,
    GOODS_SHOP_STAMP = 1335,
};

// Goods up to 511 can be owned, and those from GOODS_EXCHANGE_FIRST to 1099 are used up by the
// purchase itself. Both limits are inclusive.
constexpr int GOODS_OWNABLE_LAST = 511, GOODS_SPENT_AT_ONCE_LAST = 1099;
constexpr int EXCHANGE_MONEY = 500;
constexpr int EXPANDED_ROOM = 1;
constexpr float STAMP_START_SCALE = 1.25f;
constexpr int STAMP_SHOWS = 5, STAMP_SOUNDS = 10, STAMP_ENDS = 31;

// Goods and food come from separate tables, so the row number means nothing without the genre. A
// row must have been picked, because -1 is no valid index.
const GoodsShopData& PickedOffer() {
    return (GM->shopSelectGenre == SHOP_GENRE_FOOD ? GM->fShopData : GM->gShopData)[GM->shopSelectNumber];
}

NodeRef PickedRowPart(ShopRowPart part) {
    return GM->shopSelectObject->get<buttonAction>()->exObect[part];
}

void Close() {
    Hide(GM->objMG->gShopWindow);
    const bool isTutorialStep = IsCollectMode() && GP::gEvt->checkFlag(EF_AT_TT_PHASE_21_SHOPPING_WAIT);
    // The tutorial goes on only once something is owned. Closing the shop empty-handed leaves it
    // in the ordinary way, with the waiting flag still set.
    if (!isTutorialStep || GM->haveGoodsCount() == 0) return LeaveShop();
    HandBackToTutorial(EF_AT_TT_PHASE_21_SHOPPING_WAIT, EF_AT_TT_PHASE_30_SETTING);
}

void ChangeTab(int tab) {
    // A tap on the open tab keeps the current pick. A real change drops it, since the same row
    // number would name another offer.
    if (tab == GM->activeTabNumber) return;
    GM->objMG->gShopWindow->ChangeTab(tab);
    GM->objMG->gShopWindow->SetGoodsData(0, true);
    GM->ReCheckShopList(tab);
    GM->ResetElementSelect(tab);
    GM->activeTabNumber = tab;
    GM->shopSelectNumber = -1;
}

void Ask() {
    if (GM->shopSelectNumber < 0) return;
    const GoodsShopData& offer = PickedOffer();
    const GoodsData& goods = GM->GetGoodsData(offer.pid);
    // Food is not checked for ownership, so it can be bought again and again, while other goods
    // already owned are refused.
    if (GM->shopSelectGenre == SHOP_GENRE_FOOD) {
        AskToBuyFood(offer);
        GM->eventPhase = GOODS_SHOP_CONFIRM_FOOD;
    } else if (GM->isHaveGoods(offer.pid)) {
        TellAlreadyOwned();
        GM->eventPhase = GOODS_SHOP_REFUSED;
    } else {
        // The second name goes on a line of its own in brackets, so "Cushion" with "Red" asks
        // about "Cushion" above "(Red)".
        AskToBuy(goods.cName.empty() ? goods.name : fmt::format("{}\n({})", goods.name, goods.cName), offer.pKind,
                 offer.price);
        GM->eventPhase = GOODS_SHOP_CONFIRM_GOODS;
    }
}

/// A second tap on the picked row buys it.
void Pick(ShopGenre genre) {
    // The number is checked along with the object, because ChangeTab resets the number but leaves
    // shopSelectObject pointing at the old row.
    if (GM->shopSelectNumber >= 0 && GM->gBtnObject == GM->shopSelectObject) return Ask();
    GM->shopSelectGenre = genre;
    GM->shopSelectNumber = GM->gBtnValue;
    GM->shopSelectObject = GM->gBtnObject;
    // PickedOffer reads the genre and number set just above, so this has to come last.
    GM->SetDispGoodsShopInfo(PickedOffer().pid, GM->gBtnObject, GM->activeTabNumber, true);
}

void RunShop() {
    // Until a row is picked, Buy has nothing to act on, and looks it.
    GM->objMG->gShopWindow->SetDoneButtonsActive(GM->shopSelectNumber >= 0);
    if (ClosePressed()) return Close();
    switch (GM->gBtnID) {
    case BTN_WINDOW_BUTTONS: return Pick(SHOP_GENRE_GOODS);
    case BTN_SELECT: return Pick(SHOP_GENRE_FOOD);
    case BTN_USE: return Ask();
    case BTN_TAB: return ChangeTab(GM->gBtnValue);
    default: return;
    }
}

void RefuseAsTooDear(int currency) {
    TellNotEnough(currency);
    GM->eventPhase = GOODS_SHOP_REFUSED;
}

void ConfirmFood() {
    if (!Answered(GOODS_SHOP_OPEN)) return;
    const GoodsShopData& offer = PickedOffer();
    if (!CanPay(offer.pKind, offer.price)) return RefuseAsTooDear(offer.pKind);
    if (!BuyFood(offer, offer.pKind)) GM->eventPhase = GOODS_SHOP_REFUSED;
}

bool IsSpentAtOnce(int uid) {
    return uid >= GOODS_EXCHANGE_FIRST && uid <= GOODS_SPENT_AT_ONCE_LAST;
}

// Accepts goods spent at once and ownable goods from 0 to 511, except those strictly between
// GOODS_ROOM_EXPANSION and GOODS_GOLD_BOLO_FIRST. The two bounds themselves are not reserved.
bool CanDeliver(int uid) {
    const bool isReserved = uid > GOODS_ROOM_EXPANSION && uid < GOODS_GOLD_BOLO_FIRST;
    return IsSpentAtOnce(uid) || (uid >= 0 && uid <= GOODS_OWNABLE_LAST && !isReserved);
}

// The new room is saved before the message. The phase entered here is run by the guide's flow,
// which reloads the game when the message closes.
void ExpandRoom() {
    GM->player->roomNumber = EXPANDED_ROOM;
    GM->SetOnHaveGoods(GOODS_ROOM_EXPANSION);
    GM->AutoSave();
    GP::gEvt->ms_EV_SYSTEM_TALK(
        Text{"拡張のためアプリを再起動します%w", "The application will restart in order to expand the room.%w"});
    GM->EnterPhase(ROOM_UPGRADE_RESTART);
}

void Keep(int uid) {
    GM->SetOnHaveGoods(uid);
    // Runs once, at the first purchase in duty mode, since EF_FIRST_SHOPPING is set at the end. It
    // moves the tutorial from going to the shop to the talk about goods.
    if (IsDutyMode() && !GP::gEvt->checkFlag(EF_FIRST_SHOPPING)) {
        GP::gEvt->ms_EV_EF_OFF(EF_TT_GO_SHOP);
        GP::gEvt->ms_EV_EF_ON(EF_TT_GOODS_INFO);
        GP::gEvt->ms_EV_EF_ON(EF_FIRST_SHOPPING);
    }
    Show(PickedRowPart(SHOP_ROW_OWNED_MARK));
    // The owned mark shows at once, but the stamp stays hidden with its starting scale ready until
    // RunStamp brings it in.
    Hide(PickedRowPart(SHOP_ROW_STAMP));
    GM->urikireEffectScale = STAMP_START_SCALE;
    GM->EnterPhase(GOODS_SHOP_STAMP);
}

void ConfirmGoods() {
    if (!Answered(GOODS_SHOP_OPEN)) return;
    const GoodsShopData& offer = PickedOffer();
    const int uid = offer.pid;
    // Checked before Pay, so nothing is charged for goods that cannot be handed over.
    if (!CanDeliver(uid)) return;
    if (!Pay(offer.pKind, offer.price)) return RefuseAsTooDear(offer.pKind);

    const GoodsData& goods = GM->GetGoodsData(uid);
    AnnounceBought(goods.cName.empty() || uid == GOODS_ROOM_EXPANSION ? goods.name : goods.name + " " + goods.cName);
    if (uid == GOODS_ROOM_EXPANSION) return ExpandRoom();
    if (!IsSpentAtOnce(uid)) return Keep(uid);
    if (uid == GOODS_EXCHANGE_FIRST || uid == GOODS_EXCHANGE_LAST) GM->AddPlayerMoney(EXCHANGE_MONEY, true);
}

// Frames 1 to 4 pass with the stamp hidden. It shows at frame 5 and is scaled on each frame up to
// 30, with the sound at 10, and frame 31 gives the shop back. Input is not read meanwhile.
void RunStamp() {
    const int frame = ++GM->eventTimer;
    if (frame == STAMP_SHOWS) Show(PickedRowPart(SHOP_ROW_STAMP));
    if (frame == STAMP_SOUNDS) GM->SoundIn(SE_STAMP);
    if (frame >= STAMP_ENDS) {
        GM->eventPhase = GOODS_SHOP_OPEN;
    } else if (frame >= STAMP_SHOWS) {
        GM->SubProcEffectScale();
    }
}

const RoomFlow flow{
    {GOODS_SHOP_OPEN, RunShop},
    {GOODS_SHOP_REFUSED, [] { EndRefusal(GOODS_SHOP_OPEN); }},
    {GOODS_SHOP_CONFIRM_FOOD, ConfirmFood},
    {GOODS_SHOP_CONFIRM_GOODS, ConfirmGoods},
    {GOODS_SHOP_STAMP, RunStamp},
};

} // namespace
