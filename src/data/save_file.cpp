#include "data/save_file.h"

#include <cstring>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

namespace {

constexpr int SAVED_MARK_FRAMES = 30;

/// How far the loading of the save has come, for the error report.
enum LoadStep : int { LOAD_FILE_READ = 32, LOAD_DECODING, LOAD_STEPPING_UP, LOAD_APPLYING };

/// An empty file is what an interrupted write leaves on some file systems, and counts as none.
std::optional<Bytes> ReadSave(const char* name) {
    const DataFolder& files = engine().files;
    if (!files.exists(name)) return std::nullopt;
    int error = 0;
    // A file longer than an image is not one of ours; its start is all of it that could be a save.
    std::optional<Bytes> bytes = files.readStart(name, SaveData::IMAGE_SIZE, &error);
    if (!bytes) {
        Log("Cannot read {}: {}", name, std::strerror(error));
        if (!SaveDataManager::unreadable) SaveDataManager::unreadable = {files.pathOf(name), error};
        return std::nullopt;
    }
    if (bytes->empty()) return std::nullopt;
    return bytes;
}

} // namespace

bool SaveDataManager::SaveGamedata(std::span<const std::uint8_t> sdata) {
    Log("File Pass name:{}  >>{}", fileName, sdata.size());
    DataFolder& files = engine().files;
    // The rename replaces the old save in one step, so there is no moment without a whole one.
    if (!files.write(fileNameTemp, sdata) || !files.move(fileNameTemp, fileName)) {
        Log("File Write Error ");
        files.remove(fileNameTemp);
        return false;
    }
    files.remove(fileNameBackup);
    return true;
}

std::optional<Bytes> SaveDataManager::LoadGamedata() {
    Log("Load file {}", fileName);
    unreadable.reset();
    std::optional<Bytes> bytes = ReadSave(fileName);
    if (!bytes) {
        const bool isMainUnreadable = unreadable.has_value();
        bytes = ReadSave(fileNameBackup);
        if (!bytes) {
            Log("file not found ");
            return std::nullopt;
        }
        unreadable.reset();
        Log("file restore from backup ");
        // A file that cannot be read stays as it is, for the player to look at; the next save replaces it.
        // Should the move fail, the backup is still there for the next start.
        if (!isMainUnreadable) engine().files.move(fileNameBackup, fileName);
    }
    Log("Load OK");
    return bytes;
}

void SaveKeeping::AutoSave(bool) {
    if (GM->isErrorMainProc || GP::gEvt->activeEventCount > 0) return;
    player->setSaveData();
    if (!SaveDataManager::SaveGamedata(player->savedata)) return;
    isNoSaveData = false;
    GM->autoSaveDispTimer = SAVED_MARK_FRAMES;
}

void SaveKeeping::LoadGameSaveData() {
    Log("loadGame SaveData");
    const std::optional<Bytes> image = SaveDataManager::LoadGamedata();
    GM->loadProgress = LOAD_FILE_READ;
    isNoSaveData = !image || SAVEDATA_RESET;
    if (isNoSaveData) {
        Log(" sdata null ");
    } else {
        GM->loadProgress = LOAD_DECODING;
        player->BinaryToData(*image, false);
        GM->loadProgress = LOAD_STEPPING_UP;
        player->CheckSDataVersion();
        GM->loadProgress = LOAD_APPLYING;
        player->setLoadData();
        GM->CheckQuestCleared();
    }
    Log("last time = {}", player->lastTime);
}

void SaveKeeping::SetFirstSaveData() {
    DogStatus::EntryNewDog(GM->dogStatus[DOG_SHIBA], DOG_SHIBA);
    GM->DebugPrint("DogStatus", DOG_SHIBA);
    player->haveMoney = 0;
    GP::gEvt->ms_EV_EF_ON(EF_OPENING);
}
