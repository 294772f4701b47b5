#pragma once

#include "online/server_records.h"
#include "ui/button.h"
#include "ui/icons.h"

/// The board of the backups on the server. room/flows/save_board.cpp runs it.
class GOS_SaveDataManager : public NodeScript {
public:
    /// Newest first. `mode` is a BackupMode.
    void SetBoard(const List<ServerSaveData>& records, int mode);

    NodeRef boardObj, upload_title, download_title, newButton;
};

/// One backup.
class GOS_SaveDataList : public NodeScript {
public:
    void SetDispData(const ServerSaveData& record, int dataID, int mode);

    Ref<Label> fileName, playerName, versionText, dataDate, haveMoney, haveToku;
    List<Ref<GOS_DogIcon>> onDogs;
    List<NodeRef> defeatBoss;
    Ref<buttonAction> overWriteButton, loaddataButton, deleteButton;

private:
    void ShowDogs(int dogBits);
};
