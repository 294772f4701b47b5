// The room's buttons and the open menu. What its entries open is in menu_screens.cpp.

#include "album/photo_camera.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/gp.h"
#include "online/modem.h"
#include "room/flow.h"
#include "room/menu_screen.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "ui/money_window.h"

namespace {

// The phase is set before the early return below, so the menu opens whether or not there is a find
// to tell. `checkedStockGold` stays false while the banner is busy, which leaves the check to a
// later opening.
void OpenMenu() {
    GM->SetModemConnect(false);
    GM->objMG->MenuScreen->get<GOS_MenuScreen>()->SetUp(GM->CheckChirashiEnable());
    GM->objMG->moneyWindow->SetDisp(true);
    GM->HideMenuButton();
    if (IsCollectMode() && GP::gEvt->checkFlag(EF_AT_TT_PHASE_45_DO_RESTART))
        GP::gEvt->ms_EV_EF_ON(EF_AT_TT_PHASE_46_DO_RESTART);
    GM->eventPhase = MENU_OPEN;

    // The find is told in the banner, so it waits for an opening at which the banner is free.
    if (GM->checkedStockGold || GM->unloadsSOM->sysMesObject->activeSelf()) return;
    GM->checkedStockGold = true;
    GM->CheckGetStockGold();
}

void CloseMenu() {
    GM->objMG->MenuScreen->get<GOS_MenuScreen>()->SetDown();
    GM->objMG->moneyWindow->SetDisp(false);
    GM->player->ResetTransferEvent();
    ReturnToRoom();
}

// The question names the dog in `chirashiDogNumber`; the answer is handled under `FLYER_ASK`,
// outside this flow.
void OfferFlyer() {
    const Text question{"{}が引き札\n(広告)をくわえてきました\n見てみますか？",
                        "{} brought you a flyer (ad).\nTake a look ? "};
    GM->SetBuyYesNo(question.format(GM->dogStatus[GM->chirashiDogNumber].name), GM->player->isAdsButtonHold);
    GM->eventPhase = FLYER_ASK;
}

/// The Kai keeps out of battles until the dragon is beaten.
void UpdateKaiBattleBar() {
    // The old value of `isDisableBattle` is compared before it is overwritten, so the news is told
    // only on the change: barred and now allowed gives one message, and the next call finds him
    // already allowed and says nothing.
    DogStatus& kai = GM->dogStatus[DOG_KAI];
    if (!kai.isJoin) return;
    const bool mayFight = GM->checkQuestClearedFlag3000(DUTY_SEIRYU_BATTLE);
    if (kai.isDisableBattle && mayFight) {
        const Text news{"{}が戦いに参加するようになりました", "{} can now participate in battles."};
        GM->DispSystemMessage(news.format(kai.name), true);
    }
    kai.isDisableBattle = !mayFight;
}

// Reached from the idle room and from the open menu alike. A waiting event goes before the duties,
// and `CheckWorkButtonEvent` may then take the press for itself; only if neither does is the duty
// screen opened.
void OpenDutiesOrDueEvent() {
    if (GM->player->nextEventOn != 0) {
        // The event ends in the idle room, where nothing would close the menu.
        if (GM->eventPhase == MENU_OPEN) CloseMenu();
        return GM->StartNextEvent();
    }
    if (GM->CheckWorkButtonEvent()) return;
    UpdateKaiBattleBar();
    GM->ChangeRoomScreen(MENU_DUTIES);
    GM->HideMenuButton();
}

// The range test relies on the order of the menu values: one placed between `MENU_ITEM_BOX` and
// `MENU_OPTIONS` is let through without being named here, and one outside has to be added by name.
bool IsMenuEntry(int value) {
    return (value >= MENU_ITEM_BOX && value <= MENU_OPTIONS) || value == MENU_POST_BOX || value == MENU_HOW_TO_PLAY ||
           value == MENU_WHISTLE;
}

// The menu shares its button handling with the idle room; only closing is its own.
void RunMenu() {
    ClosePressed() ? CloseMenu() : GM->CheckRoomMainButtons();
}

const RoomFlow flow{{MENU_OPEN, RunMenu}};

} // namespace

// The tests for one certain value come before the plain `Pressed(BTN_MENU)`, which matches any
// value. Moved up, that last branch could take the duties and skip the check for a due event.
void RoomMenu::CheckRoomMainButtons() {
    if (Pressed(BTN_DOG_ICON)) {
        OfferFlyer();
    } else if (Pressed(BTN_CAMERA)) {
        EntryPhotoCamera();
        GM->eventPhase = CAMERA_OPEN;
    } else if (Pressed(BTN_MENU, MENU_ITSELF)) {
        OpenMenu();
    } else if (Pressed(BTN_MENU, MENU_DUTIES)) {
        OpenDutiesOrDueEvent();
    } else if (Pressed(BTN_MENU) && IsMenuEntry(GM->gBtnValue)) {
        ChangeRoomScreen(GM->gBtnValue);
    }
}

// The duty button needs both duty mode and its flag, and the camera button its own check, so
// calling this again brings each button in line with the present state.
void RoomMenu::SetonMenuButton() {
    Show(GM->objMG->menuButton);
    Show(GM->objMG->workButton, IsDutyMode() && GP::gEvt->checkFlag(EF_ENEABLE_WORK));
    Show(GM->objMG->cameraButton, GM->CheckCameraEnable());
}

void RoomMenu::HideMenuButton() {
    Hide(GM->objMG->menuButton, GM->objMG->workButton, GM->objMG->cameraButton);
}

void RoomMenu::SetModemConnect(bool isConnect) {
    // A room without a modem gives an empty reference, and the call then does nothing.
    if (const Ref<GOS_Modem> modem = GM->RoomView().modem) modem->isConnect(isConnect);
}

// Always starts in the same state: `cameraModeFull` at 0, with only the F button of the two mode
// buttons shown. The camera keeps the address of the room view, not a copy, so the view has to
// outlive its use.
void RoomMenu::EntryPhotoCamera() {
    const SceneObjectManager_MainRoom& screens = *GM->objMG;
    Show(screens.fCamera);
    screens.fCamera->roomObj = &GM->RoomView();
    screens.fCamera->SetShutterButton(0);
    HideMenuButton();
    Show(screens.returnButton);
    Show(screens.cameraModeButtonF);
    Hide(screens.cameraModeButtonN);
    GM->cameraModeFull = 0;
}
