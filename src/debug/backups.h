#pragma once

#include "online/server_records.h"

enum BackupMode : int { BACKUP_UPLOAD = 0, BACKUP_LOAD = 1 };

/// Nothing when the list is cut short or a number in it is malformed.
std::optional<List<ServerSaveData>> ParseBackups(std::string_view list);

/// The testers' backups on the server. Each is a file and a record that describes it.
class ServerBackups {
public:
    static constexpr int NEW_BACKUP = -1;

    /// Reports in `isSavedataDownloading`.
    void GetSaveFileList();
    // These report in `savedataUploadState`.
    /// Uploads the game as it is now, under that name or a generated one.
    void SavedataUpload(const std::optional<std::string>& fileName) const;
    void PostFileData(const ServerSaveData& record) const;
    void RemoveSaveFileData(const std::string& fileName) const;
    void RemoveDataBase(int dbID) const;

    /// Reads `savefileListaData` into `dbSaveFile` and `lastSaveID`.
    void ConvertServerSaveData();

    int savefileAccessMode = BACKUP_UPLOAD;
    std::optional<std::string> savefileListaData;
    std::optional<List<ServerSaveData>> dbSaveFile;
    int lastSaveID = 0;
    int overrideSaveFileNumber = NEW_BACKUP; ///< else the place in `dbSaveFile` of the chosen backup
};
