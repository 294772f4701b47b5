// The transfer menu, and the source's side of a transfer: handing the save to the server, and taking it back.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "online/connect_screen.h"
#include "room/flow.h"
#include "room/flows/connect.h"
#include "room/room_registry.h"
#include "ui/money_window.h"

namespace {

/// The values of BTN_SELECT on the menu.
enum Direction : int { DIRECTION_UPLOAD = 20, DIRECTION_DOWNLOAD = 21 };

/// Why this device can neither send nor take a save now.
std::optional<Text> Refusal() {
    const Text tooSoon{"引継ぎは１日に１度までです。%r時間をおいてもう一度行ってください。%w%F",
                       "Data transfer is limited to once every X days.%rPlease try again later.%w%F"};
    switch (GM->player->trasferPhase) {
    case TRANSFER_UPLOADING: return tooSoon;
    case TRANSFER_CANCELLED:
        return Text{"引継ぎは中断されました。%r" + tooSoon.ja, "Transfer has been suspended.%w%c" + tooSoon.en};
    case TRANSFER_CODE_ISSUED:
        return Text{"現在引継ぎ中です%w%c引継ぎ先のアプリの%r「引継ぎデータを読み込む」%r"
                    "で引継ぎコードを入力してください%w%F",
                    "Data transfer is in progress.%w%cPlease go to \"Load Transfer Data\" in the application on the "
                    "destination device and enter your transfer code.%w%F"};
    default: return std::nullopt;
    }
}

void RunMenu() {
    const DD_ConnectNotice& screen = ConnectScreen();
    if (ClosePressed()) {
        Hide(screen.uploadWindow);
        Show(screen.mainWindow);
        GM->eventPhase = CONNECT_OPEN;
    }
    if (!Pressed(BTN_SELECT)) return;

    if (const std::optional<Text> refusal = Refusal()) {
        TalkThenEnter(*refusal, TRANSFER_MENU);
    } else if (GM->gBtnValue == DIRECTION_DOWNLOAD) {
        Show(screen.downloadWindow);
        GM->eventPhase = TRANSFER_CODE;
    } else if (GM->gBtnValue == DIRECTION_UPLOAD) {
        Hide(screen.uploadWindow);
        GM->OpenHelpPage("InfoUploadSavedata");
        GM->eventPhase = TRANSFER_UPLOAD_TERMS;
    }
}

void AskUpload() {
    if (ClosePressed()) {
        GM->RemoveHelpWindow();
        Show(ConnectScreen().uploadWindow);
        GM->eventPhase = TRANSFER_MENU;
    } else if (Pressed(BTN_CLOSE_HELP)) {
        GM->RemoveHelpWindow();
        // The image carries this phase, so the destination has to wait before it can pass the save on.
        GM->player->SetNowSavedataTransfer(TRANSFER_UPLOADING);
        GM->isNonReset = true;
        GM->UserSavedataUpload(std::nullopt);
        AwaitRequest(TRANSFER_UPLOAD);
    }
}

void FailUpload(bool isFinish) {
    GM->player->SetNowSavedataTransfer(TRANSFER_NONE);
    GM->isNonReset = false;
    Show(ConnectScreen().uploadWindow);
    TellConnectError(isFinish, TRANSFER_MENU);
}

void WaitForUpload() {
    if (!HasRequestEnded()) return;
    if (GM->savedataUploadState != REQUEST_SUCCEEDED) return FailUpload(true);
    ServerSaveData record{
        .fileName = GM->uploadFileName, .dataName = GM->dispUserID, .dbID = ServerSaveData::NEW_RECORD};
    record.CreateNow();
    GM->PostUserFileData(record);
    AwaitRequest(TRANSFER_REGISTER);
}

/// Leaves the screen as it is to be found next time.
void CloseConnectScreen() {
    const DD_ConnectNotice& screen = ConnectScreen();
    Hide(screen.node, screen.uploadWindow);
    Show(screen.mainWindow);
    GM->SetModemConnect(false);
    GM->objMG->moneyWindow->SetDisp(false);
}

void WaitForRegister() {
    if (!HasRequestEnded()) return;
    if (GM->savedataUploadState != REQUEST_SUCCEEDED) return FailUpload(false);
    SaveData& player = *GM->player;
    player.SetNowSavedataTransfer(TRANSFER_CODE_ISSUED);
    player.ResetTransferEvent();
    player.transferDataName = GM->dispUserID;
    player.transferDataID = GM->uploadedSaveDataID;
    GM->isNonReset = false;
    GM->AutoSave();
    CloseConnectScreen();
    TalkThenEnter(Text{"アップロードが正常に完了しました%w%F", "Upload complete.%w%F"}, TRANSFER_BACK_TO_ROOM);
}

void AskCancel() {
    if (!Answered(ROOM_IDLE)) return;
    // A reset would lose the reply to the delete, and the next loading would take the missing record for a transfer.
    GM->isNonReset = true;
    GM->GetUserSaveFileName(GM->player->transferDataID, GM->player->transferDataName, true);
    AwaitRequest(TRANSFER_CANCEL_LOOKUP);
}

/// True when the cancel may go on; a failed request has then been told.
bool HasCancelStepSucceeded() {
    if (!HasRequestEnded()) return false;
    if (GM->savedataUploadState == REQUEST_SUCCEEDED) return true;
    GM->isNonReset = false;
    if (GM->savedataUploadState != REQUEST_NOT_FOUND) {
        TellConnectError(true, ROOM_IDLE);
        return false;
    }
    GM->player->SetNowSavedataTransfer(TRANSFER_NONE);
    GM->AutoSave();
    TalkThenEnter(Text{"引継ぎデータがみつかりません%r引継ぎ処理を中断しました%w%F",
                       "No transfer data found.%rThe data transfer has been suspended.%w%F"},
                  ROOM_IDLE);
    return false;
}

void WaitForCancelLookup() {
    if (!HasCancelStepSucceeded()) return;
    GM->RemoveUserDataBase(GM->player->transferDataID, GM->player->transferDataName);
    AwaitRequest(TRANSFER_CANCEL_RECORD);
}

void WaitForCancelRecord() {
    if (!HasCancelStepSucceeded()) return;
    // The code is dead from here on. Were it still waiting, the next start would take that for a finished transfer.
    GM->player->SetNowSavedataTransfer(TRANSFER_CANCELLED);
    GM->AutoSave();
    GM->RemoveUserSaveFileData(GM->userSavedataName);
    AwaitRequest(TRANSFER_CANCEL_FILE);
}

void WaitForCancelFile() {
    if (!HasCancelStepSucceeded()) return;
    GM->isNonReset = false;
    // This end has one text, which English players read too.
    TalkThenEnter("引継ぎ処理を中断しました%w%F", ROOM_IDLE);
}

const RoomFlow flow{
    {TRANSFER_MENU, RunMenu},
    {TRANSFER_UPLOAD_TERMS, AskUpload},
    {TRANSFER_UPLOAD, WaitForUpload},
    {TRANSFER_REGISTER, WaitForRegister},
    {TRANSFER_BACK_TO_ROOM, ReturnToRoom},
    {TRANSFER_CANCEL_ASK, AskCancel},
    {TRANSFER_CANCEL_LOOKUP, WaitForCancelLookup},
    {TRANSFER_CANCEL_RECORD, WaitForCancelRecord},
    {TRANSFER_CANCEL_FILE, WaitForCancelFile},
};

} // namespace
