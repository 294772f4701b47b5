/*
 * Brings the player into the main room and runs it while nothing else is open. EnterRoom resets
 * the state of the visit, sets up the screens and hands over to PrepareRoom, which ends in a
 * fade-in or a starting event. RunIdle then starts whatever is due, such as a mode reload or a
 * talisman gift, and passes input to the buttons and the room. The other phases wait for a
 * question, an event or a message and then move on. Control passes between them through
 * GM->eventPhase, which other flows set to come back here.
 */
#include "room/flows/hub.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/fader.h"
#include "frame/gp.h"
#include "platform/engine.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "tamlib/audio_player.h"
#include "ui/money_window.h"

namespace {

constexpr int FADE_IN_SPEED = 26;
constexpr int FADE_IN_FRAMES = 10;
constexpr int TALISMAN_LIGHT = -223;
constexpr int TEST_OLD_MAP = 0; ///< a value of BTN_EVENT_TEST

// Clears what an earlier visit may have left behind. enableCheckArrival is raised here and lowered
// by RunIdle, so new items are looked for once in each visit.
void ResetVisit() {
    GM->itsChildLockCount = 0;
    GM->reSetOnMenu = false;
    GM->isTTNow = false;
    GM->isOnBattle = false;
    GM->checkedStockGold = false;
    GM->isHairChanging = false;
    GM->isTapDogStatus = false; // a reload may have taken the status screen away
    GM->enableCheckArrival = true;
    GM->isEnableKisyuSend = true;
    GM->isNoticedataDownloading = REQUEST_IDLE;
    GM->dogListPage = 0;
    GM->nowMenuScreen = MENU_NONE;
    GM->player->dogListMode = 1;
    GM->player->ResetTransferEvent();
}

void SetUpScreens() {
    // Everything else reaches the screens through GM->objMG, so it has to be found before any
    // other step here.
    GM->objMG = SceneNode::findActive("SceneObjectManager")->get<SceneObjectManager_MainRoom>();
    SceneObjectManager_MainRoom& screens = *GM->objMG;
    screens.SetGameMode(GM->player->gameMode);
    screens.initStartObject();
    Show(screens.roomObject);
    screens.SetMoney(GM->player->haveMoney, 0);
    screens.SetToku(GM->player->haveToku, 0);
    screens.moneyWindow->SetDisp(false);
}

// Scripts name the currencies through these two replacements, so they are set on each entry to
// match the mode being played.
void NameCurrencies() {
    const bool isCollect = IsCollectMode();
    GP::gEvt->SetReplaceString(REPLACE_ZENI, isCollect ? Text{"ぼうろ", "Bolos"} : Text{"お金", "money"});
    GP::gEvt->SetReplaceString(REPLACE_TOKU, isCollect ? Text{"金ぼうろ", "Gold Bolos"} : Text{"徳", "Merits"});
}

/// Drawing the whole room at once for its first frame would hold that frame up for long, so its pictures are made
/// ready a few a frame while the loading's black still covers it.
void PrepareRoom() {
    // Stays in ROOM_PREPARE, and is called again each frame, until the drawing is ready.
    if (!engine().prepareDrawing(PREPARED_PIXELS_PER_FRAME)) return;
    GM->EnterPhase(ROOM_FADE_IN);
    if (GM->CheckStartRoomEvent()) {
        GM->isNonReset = false;
        // Replaces the fade-in phase set just above. No fade is started here in this case.
        GM->eventPhase = ROOM_EVENT_WAIT;
    } else {
        GP::gFad->set(0, 0, FADE_IN_SPEED);
    }
}

void EnterRoom() {
    GM->SetUserID();
    ResetVisit();
    SetUpScreens();
    NameCurrencies();
    // The room outlives a battle, so only a loading leaves it to be filled.
    if (std::exchange(GM->isLoadGoodsDog, false)) GM->PlaceGoodsAndCharacters();
    // In duty mode the music is not started here once EF_OPENING is set.
    if (IsCollectMode() || !GP::gEvt->checkFlag(EF_OPENING)) GP::gAp->playBGM("bgm01", 0);
    GM->isAutoSaveOK = true;
    GM->eventPhase = ROOM_PREPARE;
    // Called at once rather than on the next frame. The phase is set first because PrepareRoom may
    // already move it on.
    PrepareRoom();
}

void WaitForFadeIn() {
    if (++GM->eventTimer <= FADE_IN_FRAMES) return;
    GM->isNonReset = false;
    GM->eventPhase = ROOM_IDLE;
    // The battle flag is cleared even when no event follows, so a later entry does not mistake
    // itself for a return from battle. The phase is set to idle first, so that StartNextEvent can
    // replace it.
    if (std::exchange(GM->isReturnFromBattle, false) && GM->player->nextEventOn != 0) GM->StartNextEvent();
}

/// A mode's tutorial is played in a borrowed room; the player's own comes back when it is over.
bool StartModeReload() {
    // isGoodsBackupMode marks the borrowed room. Without it there is nothing to give back, even if
    // the tutorial's flag is set.
    if (!GM->player->isGoodsBackupMode) return false;
    const bool isDutyOver = IsDutyMode() && GP::gEvt->checkFlag(EF_ENEABLE_WORK);
    const bool isCollectOver = IsCollectMode() && GP::gEvt->checkFlag(EF_AT_TT_FINISHED);
    if (!isDutyOver && !isCollectOver) return false;

    const char* eventName = isDutyOver ? "X_EV_RELOAD_TO_FENWOL" : "X_EV_RELOAD_TO_ATSUME";
    GM->SetGameEventer("evt02at_event", eventName, EVENT_DISPLAY_NONE, false);
    GM->eventPhase = ROOM_RELOAD_MODE;
    return true;
}

bool StartTalismanGift() {
    // A gift waits until gettingFuda is no longer zero, and in collect mode it is left alone.
    if (!IsDutyMode() || GM->player->gettingFuda == 0) return false;
    GM->SetBGLight(TALISMAN_LIGHT, 2);
    GM->EnterPhase(TALISMAN_ARRIVE);
    GM->HideMenuButton();
    return true;
}

void QueueMirrorTalk() {
    // The second flag records that the talk was queued and is set together with the first, so the
    // talk is queued once even if the first flag is later turned off. It needs both the mirror and
    // the cleared quest.
    if (!IsDutyMode() || GP::gEvt->checkFlag(EF_BUOGHT_MIRROR_TALK_ENTRIED)) return;
    if (GM->CheckItemHaveValue(ITEM_MIRROR) == 0 || !GM->checkQuestFlag(QC_01)) return;
    GP::gEvt->ms_EV_EF_ON(EF_BUOGHT_MIRROR_TALK);
    GP::gEvt->ms_EV_EF_ON(EF_BUOGHT_MIRROR_TALK_ENTRIED);
}

void AskToQuit() {
    GM->SoundIn(SE_SELECT);
    if (!GM->isEnableQuitApp()) return;
    GM->SetBuyYesNo(Text{"「いぬのぬらぺこ」を\n終了しますか？", "Would you like to close\nFenwol: Barkwise?"});
    GM->eventPhase = ROOM_ASK_QUIT;
}

void RunIdle() {
    // A running event holds back reloads, gifts and checks, but the buttons, taps and back key
    // below are handled either way.
    if (!IsEventRunning()) {
        // Returns at once when either has started, so that this frame's input cannot replace the
        // phase it has just set.
        if (StartModeReload() || StartTalismanGift()) return;
        GM->isOnBattle = false;
        // A debug window can lie over the idle room.
        GM->RoomView().isCanMoveRoom = GM->mostUpperBackScreenZ == GM->NO_BACKSCREEN_Z;
        if (std::exchange(GM->enableCheckArrival, false)) GM->CheckNewItemArrival();
        QueueMirrorTalk();
        if (std::exchange(GM->reSetOnMenu, false)) GM->SetonMenuButton();
    }
    GM->CheckRoomMainButtons();
    HandleRoomTap();
    if (Pressed(BTN_BACK_KEY)) AskToQuit();
    if (Pressed(BTN_EVENT_TEST, TEST_OLD_MAP)) GM->eventPhase = OLD_MAP_ASK_AD;
}

void RunQuitQuestion() {
    if (Pressed(BTN_YES)) return engine().requestQuit();
    if (!CancelPressed()) return;
    GM->RemoveBuyYesNo();
    GM->eventPhase = ROOM_IDLE;
}

void WaitForEvent() {
    if (!IsEventRunning()) GM->eventPhase = ROOM_IDLE;
}

void ReloadAfterEvent() {
    if (IsEventRunning()) return;
    // The dogs are taken off the goods before the save, so the saved room has none of them in
    // place.
    GM->RemoveAllDogFromGoods();
    GM->AutoSave();
    GM->ResetGameNow();
    GM->eventPhase = PHASE_SCENE_CHANGE;
}

// Whoever opened the message chose the phase to come back to, which must be set in
// messageReturnPhase before this one is entered.
void WaitForMessage() {
    if (!IsMessageOpen()) GM->eventPhase = GM->messageReturnPhase;
}

const RoomFlow flow{
    {ROOM_ENTER, EnterRoom},
    {ROOM_PREPARE, PrepareRoom},
    {ROOM_FADE_IN, WaitForFadeIn},
    {ROOM_IDLE, RunIdle},
    {ROOM_ASK_QUIT, RunQuitQuestion},
    {ROOM_EVENT_WAIT, WaitForEvent},
    {ROOM_RELOAD_MODE, ReloadAfterEvent},
    {ROOM_MESSAGE_WAIT, WaitForMessage},
};

} // namespace
