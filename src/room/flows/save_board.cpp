// The testers' board of backups on the server. Every change ends with a fresh list.

#include "debug/save_board.h"

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "room/flow.h"
#include "room/flows/connect.h"

namespace {

// A copy to the server goes from 31 through 32 to 33, a deletion from 35 through 36 to 37, and a
// load from 31 through 40 to the restart. SAVE_BOARD_WAIT_LIST, where a change ends, is not
// declared in this enum.
enum ServerSaveBoardPhases : int {
    SAVE_BOARD = 30,
    SAVE_BOARD_ASK_COPY = 31,
    SAVE_BOARD_UPLOAD_FILE = 32,
    SAVE_BOARD_WRITE_RECORD = 33,
    SAVE_BOARD_ASK_DELETE = 35,
    SAVE_BOARD_DELETE_FILE = 36,
    SAVE_BOARD_DELETE_RECORD = 37,
    SAVE_BOARD_DOWNLOAD = 40,
    SAVE_BOARD_RESTART = 41,
    SAVE_BOARD_RESTARTING = 42,
};

constexpr int DOWNLOAD_MAX_FRAMES = 360, RESTART_DELAY_FRAMES = 120;

bool IsLoadMode() {
    return GM->savefileAccessMode == BACKUP_LOAD;
}

// overrideSaveFileNumber holds either a place in the list or this marker, so it must be tested
// before the number is used as an index.
bool IsNewBackup() {
    return GM->overrideSaveFileNumber == ServerBackups::NEW_BACKUP;
}

// Needs a fetched list and a choice that is not NEW_BACKUP. The reference points into that list,
// so it must not be kept across a new fetch.
const ServerSaveData& ChosenBackup() {
    return GM->dbSaveFile.value()[GM->overrideSaveFileNumber];
}

void CloseBoard() {
    Hide(GM->unloadsSOM->savedataMag);
    ReturnToRoom();
}

// Goes back to the board with the list as it was, so the tester can choose again.
void Fail(const std::string& banner, int rows = 1) {
    Hide(GM->unloadsSOM->connectLoadingDisp);
    GM->DispSystemMessage(banner, true, rows);
    GM->eventPhase = SAVE_BOARD;
}

/// False while the request runs, and when it has failed, which has then been told.
bool HasSucceeded(const std::string& failure, int rows = 1) {
    if (!HasRequestEnded()) return false;
    // On failure Fail has already set the next phase, so a caller that gets false only has to
    // return.
    if (GM->savedataUploadState == REQUEST_SUCCEEDED) return true;
    Fail(failure, rows);
    return false;
}

// The board waits for the new list, since the one in memory does not show the change.
void FinishChange(const std::string& banner) {
    GM->DispSystemMessage(banner, true, 2);
    GM->GetSaveFileList();
    AwaitRequest(SAVE_BOARD_WAIT_LIST);
}

void WaitForList() {
    // Lists and downloads report through isSavedataDownloading, while uploads and deletions report
    // through savedataUploadState.
    if (GM->isSavedataDownloading == REQUEST_RUNNING) return;
    Hide(GM->unloadsSOM->connectLoadingDisp);
    const bool hasReply = GM->isSavedataDownloading == REQUEST_SUCCEEDED;
    if (hasReply) GM->ConvertServerSaveData();
    // A reply can arrive and still leave no list after the conversion; that closes the board just
    // as a failed request does.
    if (!hasReply || !GM->dbSaveFile) {
        GM->DispSystemMessage(Text{"データベースへのアクセスに失敗", "Failed to access database."}, true);
        return CloseBoard();
    }
    Show(GM->unloadsSOM->savedataMag);
    GM->unloadsSOM->savedataMag->SetBoard(*GM->dbSaveFile, GM->savefileAccessMode);
    GM->eventPhase = SAVE_BOARD;
}

const char* CopyQuestion() {
    // Asked first, since a new backup has no entry in the list that could be loaded or
    // overwritten.
    if (IsNewBackup()) return "現在のゲーム状況を\n新規に保存しますか？";
    return IsLoadMode() ? "このデータを読み込み\nロードしなおしますか？" : "現在のゲーム状況を\n上書きしますか？";
}

void RunBoard() {
    if (CancelPressed()) return CloseBoard();
    if (!Pressed(BTN_SELECT) && !Pressed(BTN_TAB)) return;
    const bool isDelete = Pressed(BTN_TAB);
    // Stored before the question is chosen, because CopyQuestion reads it.
    GM->overrideSaveFileNumber = GM->gBtnValue;
    GM->SetBuyYesNo(isDelete ? "この保存データを\n削除しますか？" : CopyQuestion());
    GM->eventPhase = isDelete ? SAVE_BOARD_ASK_DELETE : SAVE_BOARD_ASK_COPY;
}

void AskCopy() {
    if (!Answered(SAVE_BOARD)) return;
    GM->AutoSave();
    if (IsLoadMode()) {
        GM->DownloadBinaryData(ChosenBackup().fileName, false);
        // WaitForDownload measures its time limit on this timer.
        GM->eventTimer = 0;
        return AwaitRequest(SAVE_BOARD_DOWNLOAD);
    }
    // Without a name the upload makes a new backup; with one it is aimed at the chosen backup's
    // file.
    GM->SavedataUpload(IsNewBackup() ? std::nullopt : std::optional(ChosenBackup().fileName));
    AwaitRequest(SAVE_BOARD_UPLOAD_FILE);
}

void WaitForUpload() {
    if (!HasSucceeded("アップロードに失敗しました")) return;
    // After a lastSaveID of 41 a new backup is named DATA_0042. An overwritten one starts as a
    // copy of its record and so keeps its name and dbID.
    ServerSaveData record = IsNewBackup() ? ServerSaveData{.dataName = fmt::format("DATA_{:04}", GM->lastSaveID + 1),
                                                           .dbID = ServerSaveData::NEW_RECORD}
                                          : ChosenBackup();
    record.CreateNow();
    record.fileName = GM->uploadFileName;
    GM->PostFileData(record);
    AwaitRequest(SAVE_BOARD_WRITE_RECORD);
}

void WaitForRecord() {
    // The file is on the server by now, so a failure here has its own message, which says that
    // only the record is out of date.
    if (HasSucceeded("アップロードに成功しましたが\nデータベースの更新に失敗", 2))
        FinishChange("アップロードに成功しました\nデータベースを更新しました");
}

void AskDelete() {
    if (!Answered(SAVE_BOARD)) return;
    GM->AutoSave();
    GM->RemoveSaveFileData(ChosenBackup().fileName);
    AwaitRequest(SAVE_BOARD_DELETE_FILE);
}

void WaitForFileRemoval() {
    if (!HasSucceeded("削除に失敗しました")) return;
    // The list is not fetched again until both steps are done, so the same choice still finds the
    // record of the deleted file.
    GM->RemoveDataBase(ChosenBackup().dbID);
    AwaitRequest(SAVE_BOARD_DELETE_RECORD);
}

void WaitForRecordRemoval() {
    if (HasSucceeded("データの削除に成功しましたが\nデータベースの更新に失敗", 2))
        FinishChange("データの削除に成功しました\nデータベースを更新しました");
}

void WaitForDownload() {
    if (GM->isSavedataDownloading == REQUEST_RUNNING) {
        // The first 360 calls wait, and the next one gives up if the request is still running.
        if (++GM->eventTimer <= DOWNLOAD_MAX_FRAMES) return;
        GM->isSavedataDownloading = REQUEST_IDLE;
        return Fail("タイムアウト");
    }
    // SaveGamedata runs only after a successful download; if it fails, the same message is shown
    // and no restart follows.
    if (GM->isSavedataDownloading != REQUEST_SUCCEEDED || !SaveDataManager::SaveGamedata(GM->player->savedata))
        return Fail("データのダウンロードに失敗");

    Hide(GM->unloadsSOM->savedataMag);
    GM->player->SetTimeNow();
    GM->DispSystemMessage("ダウンロード成功\nアプリを再起動します", true, 2);
    GM->isAutoSaveOK = false; // the game that is still running must not overwrite the new file
    GM->isNonReset = true;
    GM->EnterPhase(SAVE_BOARD_RESTART);
}

void Restart() {
    if (++GM->eventTimer <= RESTART_DELAY_FRAMES) return;
    // This phase has no handler in the table below, so the restart is asked for only once.
    GM->eventPhase = SAVE_BOARD_RESTARTING;
    GM->ResetApp();
}

const RoomFlow flow{
    {SAVE_BOARD_WAIT_LIST, WaitForList},
    {SAVE_BOARD, RunBoard},
    {SAVE_BOARD_ASK_COPY, AskCopy},
    {SAVE_BOARD_UPLOAD_FILE, WaitForUpload},
    {SAVE_BOARD_WRITE_RECORD, WaitForRecord},
    {SAVE_BOARD_ASK_DELETE, AskDelete},
    {SAVE_BOARD_DELETE_FILE, WaitForFileRemoval},
    {SAVE_BOARD_DELETE_RECORD, WaitForRecordRemoval},
    {SAVE_BOARD_DOWNLOAD, WaitForDownload},
    {SAVE_BOARD_RESTART, Restart},
};

} // namespace
