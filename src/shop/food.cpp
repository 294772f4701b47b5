/*
 * Runs the food dispenser: its panel, its charge, and the selector that lists held foods and foods
 * for sale. The state lives in the save, where useFoodID is the food inside, lastUseFoodID the one
 * last put in, and foodCharge what is left in steps. SetFood replaces the contents and AddFood
 * tops them up; both pass the new charge to the panel's meter. Foods are numbered from their own
 * base here, and goods ids are that number plus GOODS_FOOD_BASE.
 */
#include "shop/food.h"

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/goods_window.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "shop/food_screen.h"
#include "ui/button.h"
#include "ui/money_window.h"
#include "ui/scroll_list.h"

namespace {

GOS_Screen_Food& Panel() {
    return *GM->objMG->ScreenFoodMch->get<GOS_Screen_Food>();
}

const GoodsData& FoodGoods(int food) {
    return GM->GetGoodsData(GOODS_FOOD_BASE + food);
}

/// A save may name any number.
bool IsKnownFood(int food) {
    // The bounds test comes first; the uid test then turns down a number whose lookup yields some
    // other goods record.
    return GM->player->haveFoodNumber.has(food) && FoodGoods(food).uid == GOODS_FOOD_BASE + food;
}

// With the last argument false the meter climbs to the new charge over several frames.
void RaiseMeter() {
    Panel().SetMetar(GM->player->useFoodID, GM->player->foodCharge, false);
}

void AddHeldFoods(GOS_ScrollBoard& board) {
    const SaveData& player = *GM->player;
    for (int food = FOOD_PLAIN; food < player.haveFoodNumber.size(); ++food) {
        const int servings = player.haveFoodNumber[food];
        // Plain food is listed even with no servings in stock, and its row shows no count.
        const bool isCounted = food != FOOD_PLAIN;
        if (!IsKnownFood(food) || (isCounted && servings < 1)) continue;

        buttonAction& row = *board.AddRow("catalogButton")->get<buttonAction>();
        // A held row carries the food number itself, while a shop row carries an index into
        // fShopData.
        row.gBtnValue = food;
        ShowFoodOnRow(row, FoodGoods(food), "");
        Show(row.exObect[CATALOG_ROW_PLACED_MARK], food == player.useFoodID);
        Show(row.exObect[CATALOG_ROW_COUNT], isCounted);
        row.exObect[CATALOG_ROW_COUNT]->get<Label>()->text = fmt::format("×{}", servings);
    }
}

} // namespace

void FoodDispenser::OpenFoodDispenser() {
    GM->RoomView().CheckFoodEmptyDisp();
    GM->HideMenuButton();
    SetFoodWindow();
    GM->objMG->moneyWindow->SetDisp(true);
    GM->isRoomDispenser = true;
    GM->eventPhase = FOOD_OPEN;
}

void FoodDispenser::CloseFoodDispenser() {
    Hide(GM->objMG->ScreenFoodMch);
    GM->objMG->moneyWindow->SetDisp(false);
    GM->isRoomDispenser = false;
    ReturnToRoom();
}

void FoodDispenser::SetFoodWindow() {
    SaveData& player = *GM->player;
    // A food number out of range empties the dispenser, and its charge goes with it.
    if (player.useFoodID < FOOD_NONE || player.useFoodID > FOOD_LAST) {
        player.useFoodID = FOOD_NONE;
        player.foodCharge = 0;
    }
    // Has to precede the use of this number as an index into haveFoodNumber below.
    if (!IsKnownFood(player.lastUseFoodID)) player.lastUseFoodID = FOOD_NONE;

    const int food = player.lastUseFoodID;
    // Numbers 0 and 1 are their own panel type; any higher food, say 5, becomes COUNTED.
    const int type = std::min<int>(food, GOS_Screen_Food::COUNTED);
    Panel().SetInit(food, FoodGoods(food).name, FoodGoods(food).spriteImage, type, player.haveFoodNumber[food]);
    Panel().SetMetar(type, player.foodCharge, true);
    Show(GM->objMG->ScreenFoodMch);
}

void FoodDispenser::SetFoodImage() {
    const GoodsData& goods = FoodGoods(GM->player->useFoodID);
    Panel().SetFoodImage(goods.name, goods.spriteImage);
}

bool FoodDispenser::SetFood(int foodID) {
    const bool hasCharge = foodID == FOOD_PLAIN || foodID == FOOD_FINE;
    // ChargeFood takes hours and multiplies by STEPS_PER_HOUR, so the serving's steps are divided
    // by it first. Any other food leaves the charge alone and only redraws the panel.
    if (hasCharge) ChargeFood(foodID, foodID == FOOD_PLAIN ? FOOD_FULL_HOURS : FOOD_SERVING_CHARGE / STEPS_PER_HOUR);
    RaiseMeter();
    SetFoodImage();
    return hasCharge;
}

void FoodDispenser::ChargeFood(int foodID, int timeHour) {
    SaveData& player = *GM->player;
    player.useFoodID = player.lastUseFoodID = foodID;
    player.foodCharge = timeHour * STEPS_PER_HOUR;
}

bool FoodDispenser::AddFood(bool doForce) {
    SaveData& player = *GM->player;
    player.useFoodID = player.lastUseFoodID;
    const int charge = player.foodCharge + FOOD_SERVING_CHARGE;
    // From 48 a serving reaches 96 and fits. From 49 it would reach 97, which is refused, or cut
    // to 96 when forced.
    if (charge > FOOD_FULL_CHARGE && !doForce) return false;
    player.foodCharge = std::min(charge, FOOD_FULL_CHARGE);
    RaiseMeter();
    return true;
}

void FoodDispenser::SetFoodSelector() {
    GOS_GoodsWindow& window = *GM->objMG->FoodSelector;
    window.Setup();
    window.SetGoodsData(0, false);
    GM->activeTabNumber = FOOD_TAB_HELD;
    GM->shopSelectNumber = -1;
    for (int board = 0; board < window.listBoard.count(); ++board) ResetFoodSelectorBoard(board);
}

void FoodDispenser::ResetFoodSelectorBoard(int boardNumber) {
    GOS_ScrollBoard& board = *GM->objMG->FoodSelector->listBoard[boardNumber]->get<GOS_ScrollBoard>();
    board.Clear();
    // The board's plate says which list it holds. The shop branch also refills fShopData, which
    // its row values index.
    if (board.Plate()->exData[0] == FOOD_TAB_SHOP) {
        GM->SetFoodShopButton(board.node, 0, false);
    } else {
        AddHeldFoods(board);
    }
    board.Finish();
}

void FoodDispenser::SetDispFoodInfo(int foodID, NodeRef selectObject, int tabNumber, bool forShop) {
    GM->objMG->FoodSelector->SetGoodsData(GOODS_FOOD_BASE + foodID, forShop);
    GM->objMG->FoodSelector->MarkRow(tabNumber, selectObject);
}
