// The menu's item box: looking, sorting, and selling tools.

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "shop/item_box_screen.h"

namespace {

enum Phase : int { ITEM_BOX_SORT = 1001, ITEM_BOX_CONFIRM_SALE = 1010 };

// Only the tools tab sells, and a negative position means that nothing is selected. The id is kept
// in `sellItemID`, so the sale acts on the tool that the question named.
void AskToSell() {
    const int position = GM->selectingBoxItem[ITEM_TAB_TOOLS];
    if (GM->activeItemBoxTab != ITEM_TAB_TOOLS || position < 0) return;
    GM->sellItemID = GM->GetHeldID(ITEM_TAB_TOOLS, position);
    GM->SetBuyYesNo(Text{"{}を\n売りますか？", "Sell {}?"}.format(GM->GetItemNameOfItemBox(ITEM_TAB_TOOLS)));
    GM->eventPhase = ITEM_BOX_CONFIRM_SALE;
}

void RunItemBox() {
    GM->ProcCheckItemBox(true, ITEM_BOX_SORT);
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (Pressed(BTN_USE)) AskToSell();
}

// The tool is spent before the window is set up again, so the list is built from what is left.
// Selling one of three leaves two and the cursor goes back to its place; selling the last one
// leaves 0 and the selection is cleared, as there is no row to point at.
void Sell(int tool) {
    GM->SpendItem(tool, 1);
    GM->AddPlayerMoney(GM->GetSellPrice(tool), true);
    GM->objMG->ScreenItemBox->get<GOS_Screen_ItemBox>()->setupWindow(
        ITEM_TAB_TOOLS, Belongings::NO_DOG, false, GM->player->itemSort[ITEM_TAB_TOOLS], tool, nullptr);
    if (GM->CheckItemHaveValue(tool) == 0) return GM->ClearItemBoxSelection();
    GM->SetOnSelectButton(GM->lastSelectCursorObject);
}

// Runs every frame while the question is up, and sells once `Answered` reports true.
void ConfirmSale() {
    if (!Answered(ITEM_BOX_OPEN)) return;
    Sell(GM->sellItemID);
}

const RoomFlow flow{
    {ITEM_BOX_OPEN, RunItemBox},
    {ITEM_BOX_SORT, [] { GM->ProcItemSortWindow(ITEM_BOX_OPEN); }},
    {ITEM_BOX_CONFIRM_SALE, ConfirmSale},
};

} // namespace
