#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "data/save_data.h"

/// Keeps the save image in the data folder, so that whatever interrupts a save, one whole image is left.
class SaveDataManager {
public:
    static constexpr const char* fileName = "savedata.bin";
    static constexpr const char* fileNameTemp = "savedata.bin.tmp";
    static constexpr const char* fileNameBackup = "savedata.bin.bak";

    /// False when the image could not be stored; the previous save is then still there.
    static bool SaveGamedata(std::span<const std::uint8_t> sdata);
    /// The saved bytes, from a backup if only that is left; nothing when there is no save.
    /// Throws when there is one that cannot be read.
    static std::optional<Bytes> LoadGamedata();
};

/// The player's record, and the way it gets to and from the disk.
class SaveKeeping {
public:
    /// Saves, unless a script is running or the game has failed.
    void AutoSave(bool isforce = false);
    /// Loads the save file, or sets `isNoSaveData`.
    void LoadGameSaveData();
    /// Gives a new game its first dog and starts the opening.
    void SetFirstSaveData();

    std::unique_ptr<SaveData> player = std::make_unique<SaveData>();
    bool isNoSaveData = false;
    bool SAVEDATA_RESET = false; ///< for development: ignore the save file
};
