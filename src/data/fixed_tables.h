#pragma once

#include <string>

#include "data/game_enums.h"
#include "frame/sound_list.h"
#include "platform/table.h"
#include "platform/text.h"

/// Names and numbers that are built into the game instead of loaded.
class FixedTables {
public:
    template <int N> using Names = Table<std::string, N>;

    // Room figures, under "Prefabs/Inus/"
    static const Names<INU_NUMBER_MAX> dogPrefabName;
    static const Names<GUEST_DATA_NUMBER> guestPrefabName;
    static const Names<18> subDogPrefabName;

    // Faces and icons, under "Images/Inus/"
    static const Names<INU_NUMBER_MAX> dogFaceFile;
    static const Names<INU_NUMBER_MAX> dogIconFile;
    static const Names<INU_NUMBER_MAX> dogBIconFile;
    static const Names<SUB_DOG_DATA_NUMBER + 1> subDogFaceFile;

    // Battle puppets, under "Prefabs/BattlePpt/"
    static const Names<INU_NUMBER_MAX> pptDogName;
    static const Names<18> ppEnemyName;
    static const Names<2> ppTreasureName;

    static const Names<10> helpWindowName;
    static const Table<Text, 24> statusBuffName;

    /// Pairs of a walking action and its period in frames.
    static const Table<int, 16> dogWorkAction;
    static const Table<Table<SE, 2>, 4> dogVoice;
    /// Per main dog, the weapon genres that it is good at.
    static const Table<List<int>, INU_NUMBER_MAX> dogGoodAtData;
    /// Red, green and blue (0-255) by EColor.
    static const Table<Table<int, 3>, 13> e_colorData;
    /// By quake level - 1: x range, x step, y range, y step, frames, 0.
    static const Table<Table<int, 6>, 5> quakeData;
    /// How fast each of the two Gold Bolo goods fills.
    static const Table<int, 2> baseGold;
};
