// The dispenser's panel, and the selector with the foods held and the food shop.

#include "shop/food.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/goods_window.h"
#include "room/room_registry.h"
#include "shop/food_screen.h"
#include "shop/till.h"
#include "ui/button.h"
#include "ui/money_window.h"

namespace {

enum Phase : int {
    FOOD_REFUSED = 1601,
    FOOD_CONFIRM_OVERFLOW = 1610,
    FOOD_SELECTOR_OPEN = 1650,
    FOOD_CONFIRM_PURCHASE = 1660,
    FOOD_PURCHASE_REFUSED = 1661,
};

/// The values of BTN_SELECT on the panel.
enum PanelButton : int { PANEL_CHANGE = 0, PANEL_FILL_FREE = 1, PANEL_REFILL = 2 };

int& Servings(int food) {
    return GM->player->haveFoodNumber[food];
}

void SpendServing() {
    GM->objMG->ScreenFoodMch->get<GOS_Screen_Food>()->ResetLimitValue(--Servings(GM->player->useFoodID));
}

bool IsCollectTutorialStep() {
    return IsCollectMode() && GP::gEvt->checkFlag(EF_AT_TT_PHASE_16_GOHAN_WAIT);
}

void ClosePanel() {
    if (IsCollectTutorialStep() && GM->player->foodCharge > 0) {
        Hide(GM->objMG->ScreenFoodMch);
        return HandBackToTutorial(EF_AT_TT_PHASE_16_GOHAN_WAIT, EF_AT_TT_PHASE_20_SHOPPING);
    }
    GM->isRoomDispenser ? GM->CloseFoodDispenser() : GM->ReturnToMainMenu();
}

void Refill() {
    const int food = GM->player->lastUseFoodID;
    if (Servings(food) < 1) {
        const std::string& name = GM->GetGoodsData(GOODS_FOOD_BASE + food).name;
        GP::gEvt->ms_EV_SYSTEM_TALK(Text{"{}を持っていません%w", "You don't have the {}.%w"}.format(name));
        GM->eventPhase = FOOD_REFUSED;
    } else if (GM->AddFood(false)) {
        SpendServing();
    } else {
        GM->SetBuyYesNo(
            Text{"入りきらない分は\n廃棄されます\nよろしいですか？", "Excess food will be discarded.\nIs this okay ?"});
        GM->eventPhase = FOOD_CONFIRM_OVERFLOW;
    }
}

void OpenSelector() {
    Hide(GM->objMG->ScreenFoodMch);
    GM->SetFoodSelector();
    GM->eventPhase = FOOD_SELECTOR_OPEN;
}

/// The free food goes in only over itself or nothing; an empty feeder takes it, whatever it held last.
bool TakesKibble() {
    return GM->player->useFoodID <= FOOD_PLAIN || GM->player->foodCharge <= 0;
}

/// And the feeder has room for it.
bool CanFillFree() {
    return TakesKibble() && GM->player->foodCharge < FoodDispenser::FOOD_FULL_CHARGE;
}

void RunPanel() {
    const GOS_Screen_Food& panel = *GM->objMG->ScreenFoodMch->get<GOS_Screen_Food>();
    // The tutorials point at this button, whatever the dispenser holds; the first leaves nothing else to tap.
    panel.foodUnlimitCharge->get<buttonAction>()->SetButtonActive(GM->isTTNow || IsCollectTutorialStep() ||
                                                                  CanFillFree());
    panel.foodChange->get<buttonAction>()->SetButtonActive(!GM->isTTNow);
    if (Pressed(BTN_SELECT, PANEL_FILL_FREE) && TakesKibble()) GM->SetFood(FOOD_PLAIN);
    if (GM->isTTNow) return;
    if (ClosePressed()) return ClosePanel();
    if (Pressed(BTN_SELECT, PANEL_CHANGE)) OpenSelector();
    if (Pressed(BTN_SELECT, PANEL_REFILL)) Refill();
}

void ConfirmOverflow() {
    if (!Answered(FOOD_OPEN)) return;
    GM->AddFood(true);
    SpendServing();
}

void CloseSelector() {
    Hide(GM->objMG->FoodSelector);
    GM->SetFoodWindow();
    GM->eventPhase = FOOD_OPEN;
}

/// The selection is a food on one tab and a shop row on the other, so it must not outlive its tab.
void ChangeTab(int tab) {
    GOS_GoodsWindow& window = *GM->objMG->FoodSelector;
    window.ChangeTab(tab);
    window.ChangeDoneButton(tab);
    GM->SetDispFoodInfo(FOOD_NONE, nullptr, tab, false);
    GM->activeTabNumber = tab;
    GM->shopSelectNumber = -1;
}

void Pick(int food, FoodTab tab) {
    GM->SetDispFoodInfo(food, GM->gBtnObject, tab, tab == FOOD_TAB_SHOP);
    GM->shopSelectNumber = GM->gBtnValue;
}

void PutIn(int food) {
    const bool isCounted = food != FOOD_PLAIN;
    if (isCounted && Servings(food) < 1) return;
    if (GM->SetFood(food) && isCounted) SpendServing();
    CloseSelector();
}

void RunSelector() {
    // Until a row is picked, Serve This and Buy have nothing to act on, and look it.
    GM->objMG->FoodSelector->SetDoneButtonsActive(GM->shopSelectNumber >= 0);
    if (ClosePressed()) return CloseSelector();
    if (Pressed(BTN_TAB)) return ChangeTab(GM->gBtnValue);
    if (Pressed(BTN_WINDOW_BUTTONS)) return Pick(GM->gBtnValue, FOOD_TAB_HELD);
    if (Pressed(BTN_SELECT)) return Pick(GM->fShopData[GM->gBtnValue].pid - GOODS_FOOD_BASE, FOOD_TAB_SHOP);
    if (!Pressed(BTN_USE) || GM->shopSelectNumber < 0) return;

    if (GM->activeTabNumber == FOOD_TAB_HELD) return PutIn(GM->shopSelectNumber);
    AskToBuyFood(GM->fShopData[GM->shopSelectNumber]);
    GM->eventPhase = FOOD_CONFIRM_PURCHASE;
}

/// This counter takes only money, whatever the row asks for.
void ConfirmPurchase() {
    if (!Answered(FOOD_SELECTOR_OPEN)) return;
    const GoodsShopData& offer = GM->fShopData[GM->shopSelectNumber];
    if (!CanPay(CURRENCY_MONEY, offer.price)) {
        GP::gEvt->ms_EV_SYSTEM_TALK(Text{"お金が不足しています%w", "You don't have enough money.%w"});
    } else if (BuyFood(offer, CURRENCY_MONEY)) {
        return;
    }
    GM->eventPhase = FOOD_PURCHASE_REFUSED;
}

const RoomFlow flow{
    {FOOD_OPEN, RunPanel},
    {FOOD_REFUSED, [] { EndRefusal(FOOD_OPEN); }},
    {FOOD_CONFIRM_OVERFLOW, ConfirmOverflow},
    {FOOD_SELECTOR_OPEN, RunSelector},
    {FOOD_CONFIRM_PURCHASE, ConfirmPurchase},
    {FOOD_PURCHASE_REFUSED, [] { EndRefusal(FOOD_SELECTOR_OPEN); }},
};

} // namespace
