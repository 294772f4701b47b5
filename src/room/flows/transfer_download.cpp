// The destination's side of a transfer, for a device that already has a game. A first start has its own, in
// control/loading_transfer.cpp.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "online/connect_screen.h"
#include "online/transfer_windows.h"
#include "room/flow.h"
#include "room/flows/connect.h"

namespace {

// The least wait keeps the connecting sign from flashing. The download's limit counts on from the lookup.
constexpr int LOOKUP_MIN_FRAMES = 180, DOWNLOAD_MAX_FRAMES = 480;

GOS_Savedata_Download_Window& CodeWindow() {
    return *ConnectScreen().downloadWindow->get<GOS_Savedata_Download_Window>();
}

void SendCode() {
    if (GM->CheckSavedataCode(CodeWindow().node)) {
        GM->eventTimer = 0;
        return AwaitRequest(TRANSFER_LOOKUP);
    }
    GM->SetTalk_WrongCode();
    GM->WhileInMessage(TRANSFER_CODE);
}

void RunCodeWindow() {
    if (ClosePressed()) {
        Hide(CodeWindow().node);
        GM->eventPhase = TRANSFER_MENU;
    } else if (Pressed(BTN_USE)) {
        GM->isNonReset = true;
        CodeWindow().StartInput(GM->gBtnValue);
        GM->eventPhase = TRANSFER_TYPING;
    } else if (Pressed(BTN_SELECT)) {
        SendCode();
    }
}

void WaitForTyping() {
    if (CodeWindow().isInputing) return;
    GM->isNonReset = false;
    GM->eventPhase = TRANSFER_CODE;
}

void WaitForLookup() {
    if (++GM->eventTimer < LOOKUP_MIN_FRAMES || !HasRequestEnded()) return;
    switch (GM->savedataUploadState) {
    case REQUEST_SUCCEEDED:
        return TalkThenEnter(Text{"引継ぎ用データが見つかりました%r引継ぎを行うと現在のデータは%r消えてしまいます%w%F",
                                  "Transfer data found.%rTransferring data will delete your local data.%w%F"},
                             TRANSFER_OFFER);
    case REQUEST_NOT_FOUND:
        GM->player->SetNowSavedataTransfer(TRANSFER_NONE);
        GM->AutoSave();
        GM->SetTalk_TransferNotFound();
        return GM->WhileInMessage(TRANSFER_CODE);
    default: return TellConnectError(true, TRANSFER_CODE);
    }
}

void OfferTransfer() {
    GM->SetBuyYesNo(Text{"引継ぎを行いますか？", "Would you like to transfer your data?"});
    GM->eventPhase = TRANSFER_ASK;
}

void AskTransfer() {
    if (!Answered(TRANSFER_CODE)) return;
    GM->isNonReset = true;
    GM->DownloadBinaryData(GM->userSavedataName, true);
    AwaitRequest(TRANSFER_DOWNLOAD);
}

void WaitForDownload() {
    if (GM->isSavedataDownloading == REQUEST_RUNNING) {
        if (++GM->eventTimer <= DOWNLOAD_MAX_FRAMES) return;
        GM->isSavedataDownloading = REQUEST_IDLE;
    }
    // The server keeps its copy until ours is safely on disk.
    const bool isDownloaded = GM->isSavedataDownloading == REQUEST_SUCCEEDED;
    if (!isDownloaded || !SaveDataManager::SaveGamedata(GM->player->savedata)) {
        Hide(GM->unloadsSOM->connectLoadingDisp);
        GM->isNonReset = false;
        if (!isDownloaded) return TellConnectError(true, TRANSFER_CODE);
        // It is this disk that refused, not the connection.
        return TalkThenEnter(GM->SaveProblemTalk() + "%F", TRANSFER_CODE);
    }
    GM->isAutoSaveOK = false; // the game that is still running must not overwrite it
    GM->RemoveUserDataBase(GM->transferIDNow, GM->transferNameNow);
    AwaitRequest(TRANSFER_FORGET_RECORD);
}

// Whether the server forgets makes no difference here.
void WaitForRecordRemoval() {
    if (!HasRequestEnded()) return;
    GM->RemoveUserSaveFileData(GM->userSavedataName);
    AwaitRequest(TRANSFER_FORGET_FILE);
}

void WaitForFileRemoval() {
    if (!HasRequestEnded()) return;
    TalkThenEnter(Text{"引継ぎデータをダウンロードしました%rアプリを再起動します%w%F",
                       "Transfer data successfully downloaded.%rThe application will now restart.%w%F"},
                  TRANSFER_RESTART);
}

void Restart() {
    GM->ResetApp();
    GM->eventPhase = TRANSFER_RESTARTING;
}

const RoomFlow flow{
    {TRANSFER_CODE, RunCodeWindow},
    {TRANSFER_TYPING, WaitForTyping},
    {TRANSFER_LOOKUP, WaitForLookup},
    {TRANSFER_OFFER, OfferTransfer},
    {TRANSFER_ASK, AskTransfer},
    {TRANSFER_DOWNLOAD, WaitForDownload},
    {TRANSFER_FORGET_RECORD, WaitForRecordRemoval},
    {TRANSFER_FORGET_FILE, WaitForFileRemoval},
    {TRANSFER_RESTART, Restart},
};

} // namespace
