/*
 * Turns the server's backup records into rows on a scrolling board. The mode decides which title
 * and buttons appear, both on the board and in each row. A row's buttons send the record's place
 * in the list, so that list must keep its order while the board is open.
 */
#include "debug/save_board.h"

#include "debug/backups.h"
#include "debug/rows.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_SaveDataManager, NodeScript) {
    STORED(boardObj, upload_title, download_title, newButton);
}
SCRIPT_TYPE(GOS_SaveDataList, NodeScript) {
    STORED(fileName, playerName, versionText, dataDate, haveMoney, haveToku, onDogs, defeatBoss, overWriteButton,
           loaddataButton, deleteButton);
}

namespace {

/// A large pack moves closer together.
int DogIconStep(int count) {
    constexpr int STEP = 62, CROWD = 6;
    // Five dogs stand 62 apart; six stand 62 - 1 - 62 / 5 = 49 apart. Small packs return early, so
    // a pack of one never divides by zero.
    return count < CROWD ? STEP : STEP - 1 - STEP / (count - 1);
}

} // namespace

void GOS_SaveDataManager::SetBoard(const List<ServerSaveData>& records, int mode) {
    Show(upload_title, mode == BACKUP_UPLOAD);
    Show(newButton, mode == BACKUP_UPLOAD);
    Show(download_title, mode == BACKUP_LOAD);

    GOS_ScrollBoard& board = *boardObj->get<GOS_ScrollBoard>();
    ClearForRows(board, std::ssize(records));
    // Runs backwards, so the last record is added first, yet `place` is still its index in
    // `records`.
    for (int place = std::ssize(records) - 1; place >= 0; --place)
        board.AddRow("SavedataList")->get<GOS_SaveDataList>()->SetDispData(records[place], place, mode);
    board.Finish();
}

void GOS_SaveDataList::SetDispData(const ServerSaveData& record, int dataID, int mode) {
    fileName->text = record.dataName;
    playerName->text = record.playerName;
    versionText->text = record.version;
    dataDate->text = record.date;
    haveMoney->text = record.money;
    haveToku->text = record.toku;
    ShowDogs(record.dogs);
    // Each bit is one boss: a value of 5 shows marks 0 and 2.
    for (int boss = 0; boss < std::ssize(defeatBoss); ++boss) Show(defeatBoss[boss], record.boss >> boss & 1);

    overWriteButton->gBtnValue = loaddataButton->gBtnValue = deleteButton->gBtnValue = dataID;
    Show(overWriteButton, mode == BACKUP_UPLOAD);
    Show(loaddataButton, mode == BACKUP_LOAD);
}

void GOS_SaveDataList::ShowDogs(int dogBits) {
    int count = 0;
    // Packs the dogs to the front: bits 1 and 3 fill places 0 and 1.
    for (int dog = 0; dog < std::ssize(onDogs); ++dog)
        if (dogBits >> dog & 1) onDogs[count++]->SetActiveIcon(dog, 0);
    for (int place = 0; place < std::ssize(onDogs); ++place) {
        Show(onDogs[place], place < count);
        // Place 0 is the anchor and gets its own position back, so filling the row again does not
        // make it drift.
        onDogs[place]->node->localPosition.x = onDogs[0]->node->localPosition.x + place * DogIconStep(count);
    }
}
