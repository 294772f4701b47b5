// The goods catalogue: placing goods, putting them away, and emptying those that gather Gold Bolos.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/goods_window.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "ui/money_window.h"

namespace {

// While this flow runs, GM->eventPhase holds CATALOG_OPEN or one of these, and the table at the
// end maps each to its function.
enum Phase : int {
    CATALOG_CHOOSE_SPOT = 1240,
    CATALOG_FADE_OUT = 1241,
    CATALOG_ADMIRE = 1245,
    CATALOG_CONFIRM_TAKE_OUT = 1250,
    CATALOG_SHOW_GAIN = 1251,
};

/// The values of BTN_USE.
enum Action : int { ACTION_PLACE = 0, ACTION_PUT_AWAY = 1, ACTION_TAKE_OUT = 2 };
enum DoneButton : int { DONE_PLACE = 0, DONE_TAKE_OUT = 1 };

// Indexed by goods ID minus GOODS_GOLD_BOLO_FIRST: the first gatherer pays 500 and the one after
// it 200.
constexpr Table<int, 2> GOLD_BOLO_YIELD{{500, 200}};
constexpr int FADE_SPEED = 32, FADE_FRAMES = 9, OPAQUE = 255;
constexpr int ADMIRE_FRAMES = 51, GAIN_FRAMES = 31;

GOS_GoodsWindow& Window() {
    return *GM->unloadsSOM->goodsCatalogWindow->get<GOS_GoodsWindow>();
}

bool GathersGold(int uid) {
    return uid >= GOODS_GOLD_BOLO_FIRST && uid <= GOODS_GOLD_BOLO_LAST;
}

// Resets the setup window, the buttons and settingGoodsID together. The -1 makes RunCatalog ignore
// BTN_USE, which needs an ID of at least 1.
void ClearChoice() {
    GM->unloadsSOM->goodsSetupWindow->get<GOS_GoodsSetup>()->SetGoodsData(0);
    Window().ChangeDoneButton(DONE_PLACE);
    Hide(GM->unloadsSOM->GoodRemoveButton);
    GM->settingGoodsID = -1;
}

/// Takes the chosen goods off the spot that they stand on, if any.
void PickUp() {
    const SaveData& player = *GM->player;
    // Only the first satonGoodsNumber rows are in use. Goods 0 empties the spot, and returning at
    // the first match ends the walk before the table is read again after that change.
    for (int row = 0; row < player.satonGoodsNumber; ++row)
        if (player.satonSpotGoods[row][SATON_GOODS] == GM->settingGoodsID)
            return GM->SetOnGoods(player.satonSpotGoods[row][SATON_SPOT], 0);
}

void Close() {
    const bool isTutorialStep = IsCollectMode() && GP::gEvt->checkFlag(EF_AT_TT_PHASE_31_SETTING_WAIT);
    // Closing returns to the main menu except at the tutorial step that waits for a placement.
    // There, with goods placed, the tutorial takes over instead; BTN_BACKSCREEN still leads to the
    // menu.
    if (!isTutorialStep || GM->player->satonGoodsNumber == 0 || Pressed(BTN_BACKSCREEN)) return GM->ReturnToMainMenu();
    Hide(Window().node);
    HandBackToTutorial(EF_AT_TT_PHASE_31_SETTING_WAIT, EF_AT_TT_PHASE_40_GOODJOB);
}

void ShowSpots() {
    Hide(Window().node);
    Show(GM->objMG->returnButton);
    GM->RoomView().SetupArea(GM->GetGoodsData(GM->settingGoodsID).areaSize);
    GM->eventPhase = CATALOG_CHOOSE_SPOT;
}

void PutAway() {
    if (IsCollectMode() && !GP::gEvt->checkFlag(EF_AT_TT_FINISHED)) {
        GM->DispSystemMessage(Text{"今はしまえません", "Cannot currently be put away."}, true);
        return;
    }
    PickUp();
    GM->CheckTheGoodIsSetonAll();
    Hide(GM->unloadsSOM->GoodRemoveButton);
}

void AskToTakeOut() {
    const Text question{"{0}から\n金ぼうろを取り出しますか？\n({0}は失われます)",
                        "Collect Gold Bolos from the {0}?\n(The {0} will be lost.)"};
    GM->SetBuyYesNo(question.format(GM->GetGoodsData(GM->settingGoodsID).name));
    GM->objMG->moneyWindow->SetDisp(true);
    GM->eventPhase = CATALOG_CONFIRM_TAKE_OUT;
}

/// A second tap on the chosen goods places them.
void Choose(int uid) {
    // IDs from GOODS_GOLD_BOLO_FIRST up never take this shortcut; a second tap merely selects them
    // again.
    if (uid == GM->settingGoodsID && uid < GOODS_GOLD_BOLO_FIRST) return ShowSpots();
    GM->SetDispGoodsSetup(uid, GM->gBtnObject);
    Window().ChangeDoneButton(GathersGold(uid) ? DONE_TAKE_OUT : DONE_PLACE);
    if (GathersGold(uid)) Hide(GM->unloadsSOM->GoodRemoveButton);
}

void ChangeTab(int tab) {
    Window().ChangeTab(tab);
    Window().SetGoodsData(0, false);
    GM->activeTabNumber = tab;
    GM->ResetGoodsElementSelect();
    // Drops the choice, so that BTN_USE cannot act on goods from the tab just left.
    ClearChoice();
}

void RunCatalog() {
    // Until goods are chosen, Place has nothing to act on, and looks it.
    Window().SetDoneButtonsActive(GM->settingGoodsID >= 1);
    if (ClosePressed()) return Close();
    if (Pressed(BTN_WINDOW_BUTTONS)) return Choose(GM->gBtnValue);
    if (Pressed(BTN_TAB)) return ChangeTab(GM->gBtnValue);
    // Past this line settingGoodsID is at least 1, which ShowSpots, PutAway and AskToTakeOut rely
    // on.
    if (!Pressed(BTN_USE) || GM->settingGoodsID < 1) return;
    switch (GM->gBtnValue) {
    case ACTION_PLACE: return ShowSpots();
    case ACTION_PUT_AWAY: return PutAway();
    case ACTION_TAKE_OUT: return AskToTakeOut();
    }
}

void ChooseSpot() {
    GM->RoomView().isCanMoveRoom = true;
    if (ReturnPressed()) {
        GM->eventPhase = CATALOG_ADMIRE;
        // Starts the count at its end: Admire raises 51 to 52, which is not below ADMIRE_FRAMES,
        // and closes the view on its first frame.
        GM->eventTimer = ADMIRE_FRAMES;
    } else if (Pressed(BTN_YES)) {
        // Kept now, because another tap during the fade replaces the button value.
        GM->settingSpotID = GM->gBtnValue;
        GP::gFad->set(0, OPAQUE, FADE_SPEED);
        GM->SoundIn(SE_STAMP);
        GM->EnterPhase(CATALOG_FADE_OUT);
    }
}

void PlaceInTheDark() {
    // Counting from 0, eight frames return here and the ninth moves the goods, after the fade that
    // ChooseSpot started.
    if (++GM->eventTimer < FADE_FRAMES) return;
    // The goods may already stand on another spot. Without this they would be entered on both.
    PickUp();
    GM->SetOnGoods(GM->settingSpotID, GM->settingGoodsID);
    GM->ResetRoomDogs();
    if (IsDutyMode() && !GP::gEvt->checkFlag(EF_FIRST_SETTING)) {
        GP::gEvt->ms_EV_EF_OFF(EF_TT_GO_SETTING);
        GP::gEvt->ms_EV_EF_ON(EF_TT_SETTING_AFTER);
        GP::gEvt->ms_EV_EF_ON(EF_FIRST_SETTING);
    }
    // Comes after the placement and the flags, so that the save holds both.
    GM->AutoSave();
    Show(GM->unloadsSOM->GoodRemoveButton);
    GP::gFad->set(0, 0, FADE_SPEED);
    GM->EnterPhase(CATALOG_ADMIRE);
}

void Admire() {
    if (!ReturnPressed() && ++GM->eventTimer < ADMIRE_FRAMES) return;
    GM->CheckTheGoodIsSetonAll();
    GM->ResetBlankSpotGoods();
    GM->RoomView().HideAllArea();
    Hide(GM->objMG->returnButton);
    Show(Window().node);
    Show(GM->unloadsSOM->goodsSetupWindow);
    GM->eventPhase = CATALOG_OPEN;
}

void TakeOut(int uid) {
    // The same index serves the yield and both stock arrays, so uid must satisfy GathersGold.
    const int index = uid - GOODS_GOLD_BOLO_FIRST;
    GM->DeleteHaveGoods(uid);
    GM->AddPlayerToku(GOLD_BOLO_YIELD[index], true);
    GM->DispGetGold(GOLD_BOLO_YIELD[index]);
    // Emptied along with the goods, so that the same kind, owned again later, does not start with
    // the old stock.
    GM->player->stockGold[index] = 0;
    GM->player->stockGoldCount[index] = 0;
    GM->SetCatalogItems();
    GM->EnterPhase(CATALOG_SHOW_GAIN);
}

void ConfirmTakeOut() {
    // On a refusal ShowGain does not run, so the money window is hidden here. After a yes it stays
    // up until ShowGain hides it.
    if (IsCancel(GM->gBtnID)) GM->objMG->moneyWindow->SetDisp(false);
    if (Answered(CATALOG_OPEN)) TakeOut(GM->settingGoodsID);
}

void ShowGain() {
    // The tests that follow are skipped while the timer goes from 0 to 30, so the tap that gave
    // the answer cannot dismiss the message at once.
    if (GM->eventTimer++ < GAIN_FRAMES) return;
    if (!GP::gSys->checkClick() && !Pressed(BTN_BACK_KEY)) return;
    GM->objMG->moneyWindow->SetDisp(false);
    GM->RemoveSysMessage();
    // settingGoodsID still names the goods that TakeOut deleted.
    ClearChoice();
    GM->eventPhase = CATALOG_OPEN;
}

const RoomFlow flow{
    {CATALOG_OPEN, RunCatalog}, {CATALOG_CHOOSE_SPOT, ChooseSpot},          {CATALOG_FADE_OUT, PlaceInTheDark},
    {CATALOG_ADMIRE, Admire},   {CATALOG_CONFIRM_TAKE_OUT, ConfirmTakeOut}, {CATALOG_SHOW_GAIN, ShowGain},
};

} // namespace
