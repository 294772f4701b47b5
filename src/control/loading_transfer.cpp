// Both ends of a move to another device, as far as they happen while loading.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/loading_displays.h"
#include "control/loading_phases.h"
#include "frame/gp.h"
#include "online/transfer_windows.h"
#include "platform/platform.h"
#include "room/flow.h"

namespace loading {
namespace {

// The least waits keep the connecting sign from flashing. The download's limit counts on from the look-up.
constexpr int LOOKUP_MIN_FRAMES = 60, PENDING_CHECK_MIN_FRAMES = 180, DOWNLOAD_MAX_FRAMES = 480;

// Valid only between StartTransfer, which fills exObj[WINDOW], and the cancel in EnterCode, which
// destroys it.
Ref<GOS_Savedata_Download_Window> CodeWindow() {
    return GM->exObj[WINDOW]->get<GOS_Savedata_Download_Window>();
}

void ShowConnecting(bool shown) {
    GM->loadSceneObject->connectLoadingDisp->setActive(shown);
}

// The look-up, both removals and the pending check report through this one state, so each has to
// end before the next request starts. The download has a state of its own, isSavedataDownloading.
bool IsRequestRunning() {
    return GM->savedataUploadState == REQUEST_RUNNING;
}

// SendCode only hid the window, so it can be shown again without being built anew. A look-up or
// download that fails after the code was sent ends here.
void BackToCodeEntry() {
    ShowConnecting(false);
    GM->exObj[WINDOW]->setActive(true);
    GM->eventPhase = LOAD_TRANSFER_CODE;
}

void FailToConnect() {
    GM->SetTalk_ConnectError(true);
    BackToCodeEntry();
}

/// The download came, but this disk would not take it: saying that the connection failed would send the player
/// looking in the wrong place.
void FailToStore() {
    GP::gEvt->ms_EV_SYSTEM_TALK(GM->SaveProblemTalk() + "%F");
    BackToCodeEntry();
}

void SendCode() {
    // After a wrong code the phase stays LOAD_TRANSFER_CODE. EnterCode ignores the buttons while a
    // message is open, and then the player can try again.
    if (!GM->CheckSavedataCode(GM->exObj[WINDOW])) return GM->SetTalk_WrongCode();
    ShowConnecting(true);
    GM->exObj[WINDOW]->setActive(false);
    GM->EnterPhase(LOAD_TRANSFER_LOOKUP);
}

void EnterCode() {
    if (IsMessageOpen()) return;
    if (Pressed(BTN_USE)) {
        GM->isNonReset = true;
        CodeWindow()->StartInput(GM->gBtnValue);
        GM->eventPhase = LOAD_TRANSFER_TYPING;
    } else if (Pressed(BTN_SELECT)) {
        SendCode();
    } else if (CancelPressed()) {
        Destroy(GM->exObj[WINDOW]);
        GM->eventPhase = LOAD_SEARCH_AGAIN;
    }
}

// EnterCode raised isNonReset when typing began. It is lowered here, once the window has stopped
// taking input, and the buttons count again from the next call.
void WaitForTyping() {
    if (CodeWindow()->isInputing) return;
    GM->isNonReset = false;
    GM->eventPhase = LOAD_TRANSFER_CODE;
}

void WaitForLookup() {
    // The timer is on the left of the || so that it counts on every call, even while the request
    // runs. However fast the answer comes, it is not read before the timer reaches 60.
    if (++GM->eventTimer < LOOKUP_MIN_FRAMES || IsRequestRunning()) return;
    switch (GM->savedataUploadState) {
    case REQUEST_SUCCEEDED:
        ShowConnecting(false);
        return TalkThen(Text{"引継ぎ用データが見つかりました%r引継ぎを行います%w%F",
                             "Transfer data found.%rYour save data will be transferred.%w%F"},
                        LOAD_TRANSFER_FOUND);
    case REQUEST_NOT_FOUND: GM->SetTalk_TransferNotFound(); return BackToCodeEntry();
    default: return FailToConnect();
    }
}

void StartDownload() {
    if (IsMessageOpen()) return;
    GM->isNonReset = true;
    ShowConnecting(true);
    GM->DownloadBinaryData(GM->userSavedataName, true);
    GM->eventPhase = LOAD_TRANSFER_DOWNLOAD;
}

void WaitForDownload() {
    if (GM->isSavedataDownloading == REQUEST_RUNNING) {
        // If the timer stands at 100 when the download starts, 380 calls return here and the next
        // one gives up. Setting the state to idle then sends it into the failure branch below.
        if (++GM->eventTimer <= DOWNLOAD_MAX_FRAMES) return;
        GM->isSavedataDownloading = REQUEST_IDLE;
    }
    if (GM->isSavedataDownloading != REQUEST_SUCCEEDED) return FailToConnect();
    // The server's copy is the only one until ours is safely on disk.
    if (!SaveDataManager::SaveGamedata(GM->player->savedata)) return FailToStore();

    GM->RemoveUserDataBase(GM->transferIDNow, GM->transferNameNow);
    GM->eventPhase = LOAD_TRANSFER_FORGET_RECORD;
}

// The two removals run one after the other because both report through savedataUploadState.
// Neither result is looked at: a removal that failed moves on like one that succeeded, as the save
// is already on disk.
void WaitForRecordRemoval() {
    if (IsRequestRunning()) return;
    GM->RemoveUserSaveFileData(GM->userSavedataName);
    GM->eventPhase = LOAD_TRANSFER_FORGET_FILE;
}

void WaitForFileRemoval() {
    if (IsRequestRunning()) return;
    ShowConnecting(false);
    GM->LoadGameSaveData();
    GM->eventPhase = LOAD_CHECK_SAVE;
}

// A record that is still found means the other device has not fetched the save yet, so loading
// finishes and trasferPhase stays as it is. A connection error leaves it alone too, and the
// transfer still counts as pending.
void WaitForPendingCheck() {
    if (++GM->eventTimer < PENDING_CHECK_MIN_FRAMES || IsRequestRunning()) return;
    SceneNode::findActive("SystemMessage")->setActive(false);
    switch (GM->savedataUploadState) {
    case REQUEST_SUCCEEDED: GM->eventPhase = LOAD_FINISH; return;
    case REQUEST_NOT_FOUND: // the other device has taken the save, and the record with it
        // Cleared before AutoSave, so that the save no longer holds a pending transfer.
        GM->player->trasferPhase = TRANSFER_NONE;
        GM->AutoSave();
        return TalkThen(Text{"引継ぎは完了しました%r本セーブデータは削除されません%r引き続き遊んでいただけます%w%F",
                             "Data transfer successful.%w%cYour original save data will not be erased.%rYou may now "
                             "continue playing.%w%F"},
                        LOAD_LAST_MESSAGE);
    default:
        return TalkThen(Text{"通信エラーが発生しました。%r引継ぎ状態を確認できませんでした%w%c通信環境をご確認後%"
                             "r時間をおいてお試しください。%w%F",
                             "A connection error has occurred.%w%cUnable to check transfer status.%rPlease check your "
                             "connection and wait a little while before trying again.%w%F"},
                        LOAD_LAST_MESSAGE);
    }
}

} // namespace

void StartTransfer() {
    GM->exObj[WINDOW] = GM->CreatePrefabObject("System/SaveDataDownloadWindow", 0, 0, -30);
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->eventPhase = LOAD_TRANSFER_CODE;
}

void StartPendingTransferCheck() {
    GM->GetUserSaveFileName(GM->player->transferDataID, GM->player->transferDataName, false);
    SceneNode::findActive("SystemMessage")
        ->get<DD_SystemMessageWindow>()
        ->DispMessage(Text{"引継ぎ処理の状態を確認中", "Checking data transfer status..."}, true, 1);
    GM->EnterPhase(LOAD_CHECK_PENDING_TRANSFER);
}

// Runs one step of the given phase. A step that changes eventPhase takes effect on the next call,
// as the phase is passed by value. False means that the phase is none of the transfer's and
// nothing was done.
bool RunTransferPhase(int phase) {
    switch (phase) {
    case LOAD_TRANSFER_CODE: EnterCode(); break;
    case LOAD_TRANSFER_TYPING: WaitForTyping(); break;
    case LOAD_TRANSFER_LOOKUP: WaitForLookup(); break;
    case LOAD_TRANSFER_FOUND: StartDownload(); break;
    case LOAD_TRANSFER_DOWNLOAD: WaitForDownload(); break;
    case LOAD_TRANSFER_FORGET_RECORD: WaitForRecordRemoval(); break;
    case LOAD_TRANSFER_FORGET_FILE: WaitForFileRemoval(); break;
    case LOAD_CHECK_PENDING_TRANSFER: WaitForPendingCheck(); break;
    default: return false;
    }
    return true;
}

} // namespace loading
