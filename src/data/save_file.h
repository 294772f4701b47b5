#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/save_data.h"

/// Why the disk did not take the last save.
enum class SaveProblem { NONE, DISK_FULL, NOT_WRITABLE, FOLDER_IN_PLACE, OTHER };

/// The last save that the disk refused, kept for the rest of the run (a full restart included), so
/// that coming back does not roll the game back to the older file. Empty once a save succeeds.
struct UnsavedGame {
    std::optional<Bytes> image;
    SaveProblem problem = SaveProblem::NONE;
};

/// Keeps the save image in the data folder, so that whatever interrupts a save, one whole image is left.
class SaveDataManager {
public:
    static constexpr const char* fileName = "savedata.bin";
    static constexpr const char* fileNameTemp = "savedata.bin.tmp";
    static constexpr const char* fileNameBackup = "savedata.bin.bak";
    /// A save cut short that gave way to a whole backup: the start of a newer game, kept for the player to look at.
    static constexpr const char* fileNameCut = "savedata.bin.cut";

    /// False when the image could not be stored; the previous save is then still there.
    static bool SaveGamedata(std::span<const std::uint8_t> sdata);
    /// NONE once a save has succeeded.
    static SaveProblem LastProblem();
    /// The saved bytes, from the backup if the file is gone, holds only zeros or ends inside its sections, and the
    /// backup holds more (a file cut short is then moved to `fileNameCut`); nothing when there is no save, or the one
    /// needed cannot be read (see `unreadable`). No more than an image's worth is read.
    static std::optional<Bytes> LoadGamedata();

    /// A save that is there but cannot be read, which must not be taken for a first start.
    struct UnreadableFile {
        std::string path;
        int error = 0; ///< an errno value
    };
    /// Set by LoadGamedata when it found a save that it could not read; an older backup does not stand in for it.
    static inline std::optional<UnreadableFile> unreadable;
};

/// The player's record, and the way it gets to and from the disk.
class SaveKeeping {
public:
    enum SaveOutcome { SAVE_DONE, SAVE_HELD_BACK, SAVE_FAILED };
    /// Saves, unless a script is running or the game has failed. A failed save is kept in memory,
    /// and the loading takes it in place of the older file, until a save succeeds.
    SaveOutcome AutoSave(bool isforce = false);
    /// Loads the save file, or sets `isNoSaveData`.
    void LoadGameSaveData();
    /// In the room, that the game could not be saved and why: once, until a save succeeds or the reason changes.
    void TellSaveProblem();
    /// Two lines, "\n" between them.
    static std::string SaveProblemText(SaveProblem problem);
    /// The last save's problem, as a talk to be read to its end; the room then does not say it again.
    std::string SaveProblemTalk();
    /// Gives a new game its first dog and starts the opening.
    void SetFirstSaveData();

    std::unique_ptr<SaveData> player = std::make_unique<SaveData>();
    bool isNoSaveData = false;
    bool SAVEDATA_RESET = false;                 ///< for development: ignore the save file
    SaveProblem toldProblem = SaveProblem::NONE; ///< said in the room since the last save that succeeded
    bool isQuitWarned = false;                   ///< a quit has been held back since then, to say so
};
