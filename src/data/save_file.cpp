#include "data/save_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

namespace {

constexpr int SAVED_MARK_FRAMES = 30;

/// How far the loading of the save has come, for the error report.
enum LoadStep : int { LOAD_FILE_READ = 32, LOAD_DECODING, LOAD_STEPPING_UP, LOAD_APPLYING };

/// The loading screen counts on: reading the save again, once the count has passed these steps, leaves it there.
void ReachLoadStep(LoadStep step) {
    GM->loadProgress = std::max<int>(GM->loadProgress, step);
}

UnsavedGame& Unsaved() {
    return engine().service<UnsavedGame>();
}

SaveProblem ProblemOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return SaveProblem::DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS: return SaveProblem::NOT_WRITABLE;
    case EISDIR: return SaveProblem::FOLDER_IN_PLACE;
    default: return SaveProblem::OTHER;
    }
}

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

/// How much of a game a save file holds, from less to more.
enum class Content { NONE, CUT_SHORT, WHOLE };

/// No game ever wrote an image without a byte set: the first save of a new game already holds its first dog, and
/// every save the version of its layout. A file of zeros is what a disk leaves where a write never reached it, and one
/// that ends inside its sections what a save leaves that was cut off.
Content ContentOf(const std::optional<Bytes>& bytes) {
    if (!bytes || std::ranges::all_of(*bytes, [](std::uint8_t byte) { return byte == 0; })) return Content::NONE;
    return bytes->size() < SaveData::SECTIONS_END ? Content::CUT_SHORT : Content::WHOLE;
}

} // namespace

bool SaveDataManager::SaveGamedata(std::span<const std::uint8_t> sdata) {
    Log("File Pass name:{}  >>{}", fileName, sdata.size());
    DataFolder& files = engine().files;
    // The rename replaces the old save in one step, so there is no moment without a whole one.
    if (!files.write(fileNameTemp, sdata) || !files.move(fileNameTemp, fileName)) {
        Log("File Write Error ");
        Unsaved().problem = ProblemOf(files.lastError());
        files.remove(fileNameTemp);
        return false;
    }
    files.remove(fileNameBackup);
    Unsaved() = {};
    return true;
}

SaveProblem SaveDataManager::LastProblem() {
    return Unsaved().problem;
}

std::optional<Bytes> SaveDataManager::LoadGamedata() {
    Log("Load file {}", fileName);
    unreadable.reset();
    // A file that cannot be read is the player's to put right. A backup beside it is older, and the first save of its
    // game would replace the newer one unread.
    std::optional<Bytes> bytes = ReadSave(fileName);
    if (unreadable) return std::nullopt;
    const Content mainHolds = ContentOf(bytes);
    if (bytes && mainHolds == Content::NONE) Log("{} holds nothing but zeros", fileName);
    if (mainHolds == Content::CUT_SHORT) Log("{} ends inside its sections, after {} bytes", fileName, bytes->size());
    if (mainHolds != Content::WHOLE) {
        std::optional<Bytes> backup = ReadSave(fileNameBackup);
        if (unreadable) return std::nullopt;
        // The newer file, unless the backup holds more of a game.
        if (ContentOf(backup) > mainHolds) {
            Log("file restore from backup ");
            DataFolder& files = engine().files;
            // One cut short holds the start of a newer game than the backup's, and the first save of the backup's
            // game, at the end of this loading, would replace it: it is kept under a name of its own. A file of zeros
            // holds nothing, and stays as it is until that save. Should a move fail, the backup is still there for
            // the next start.
            if (mainHolds == Content::CUT_SHORT && files.move(fileName, fileNameCut)) {
                Log("{} kept as {}", fileName, fileNameCut);
                bytes.reset();
            }
            if (!bytes) files.move(fileNameBackup, fileName);
            bytes = std::move(backup);
        } else if (mainHolds == Content::NONE) {
            Log("file not found ");
            return std::nullopt;
        }
    }
    Log("Load OK");
    return bytes;
}

SaveKeeping::SaveOutcome SaveKeeping::AutoSave(bool) {
    if (GM->isErrorMainProc || GP::gEvt->activeEventCount > 0) return SAVE_HELD_BACK;
    player->setSaveData();
    if (!SaveDataManager::SaveGamedata(player->savedata)) {
        Unsaved().image = player->savedata;
        return SAVE_FAILED;
    }
    isNoSaveData = false;
    toldProblem = SaveProblem::NONE;
    isQuitWarned = false;
    GM->autoSaveDispTimer = SAVED_MARK_FRAMES;
    return SAVE_DONE;
}

void SaveKeeping::LoadGameSaveData() {
    Log("loadGame SaveData");
    // Coming back after a save that the disk refused must not roll the game back to the file.
    const std::optional<Bytes> image = Unsaved().image ? Unsaved().image : SaveDataManager::LoadGamedata();
    ReachLoadStep(LOAD_FILE_READ);
    isNoSaveData = !image || SAVEDATA_RESET;
    if (isNoSaveData) {
        Log(" sdata null ");
    } else {
        ReachLoadStep(LOAD_DECODING);
        player->BinaryToData(*image, false);
        ReachLoadStep(LOAD_STEPPING_UP);
        player->CheckSDataVersion();
        ReachLoadStep(LOAD_APPLYING);
        player->setLoadData();
        GM->CheckQuestCleared();
    }
    Log("last time = {}", player->lastTime);
}

std::string SaveKeeping::SaveProblemText(SaveProblem reason) {
    const Text couldNot{"セーブできませんでした", "The game could not be saved."};
    switch (reason) {
    case SaveProblem::DISK_FULL:
        return couldNot.str() + Text{"\nディスクの空きがありません", "\nThe disk is full."}.str();
    case SaveProblem::NOT_WRITABLE:
        return couldNot.str() + Text{"\nデータのフォルダに書きこめません", "\nIts folder cannot be written to."}.str();
    case SaveProblem::FOLDER_IN_PLACE:
        return couldNot.str() +
               Text{"\nファイルの場所にフォルダがあります", "\nA folder is in its file's place."}.str();
    default:
        return couldNot.str() + Text{"\nディスクが書きこみをうけつけません", "\nThe disk refused to write it."}.str();
    }
}

std::string SaveKeeping::SaveProblemTalk() {
    toldProblem = SaveDataManager::LastProblem();
    return replaceAll(SaveProblemText(toldProblem), "\n", "%r") + "%w";
}

void SaveKeeping::TellSaveProblem() {
    const SaveProblem reason = SaveDataManager::LastProblem();
    if (reason == SaveProblem::NONE || reason == toldProblem) return;
    // In the room once it has settled, where the banner lasts; and not over another one before its time.
    if (GM->nowGameEvent != MAINROOM || GM->isNonReset || !GM->unloadsSOM || GM->systemMesTimer > 0) return;
    GM->DispSystemMessage(SaveProblemText(reason), true, 2);
    toldProblem = reason;
}

void SaveKeeping::SetFirstSaveData() {
    DogStatus::EntryNewDog(GM->dogStatus[DOG_SHIBA], DOG_SHIBA);
    GM->DebugPrint("DogStatus", DOG_SHIBA);
    player->haveMoney = 0;
    GP::gEvt->ms_EV_EF_ON(EF_OPENING);
}
