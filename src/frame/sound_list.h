#pragma once

#include <string>

#include "platform/table.h"

/// The sound effects. Event scripts store these numbers.
enum SE : int {
    SE_NONE = 0,
    SE_SELECT = 1,
    SE_CANCEL = 2,
    SE_CURSOR = 3,
    SE_POPUP = 4,
    SE_COIN = 5,
    SE_PAGE = 6,
    SE_REGISTER = 7,
    SE_CAMERA = 8,
    SE_MOVE = 9,
    SE_SHOP = 10,
    SE_SAISEN = 11,
    SE_WHISTLE = 12,
    SE_DOG_1 = 13,
    SE_DOG_2 = 14,
    SE_DOG_1J = 15,
    SE_DOG_2J = 16,
    SE_CAT = 17,
    SE_STAY = 18,
    SE_OPEN = 19,
    SE_BELL = 20,
    SE_STAMP_OLD = 21,
    SE_JINGLE = 22,
    SE_EXPLODE = 23,
    SE_ZAN1 = 24,
    SE_ZAN2 = 25,
    SE_BOIN = 26,
    SE_DAGEKI1 = 27,
    SE_ZAN3 = 28,
    SE_GEKIRIN = 29,
    SE_SUIDAN = 30,
    SE_SYUPA = 31,
    SE_ST_DOWN = 32,
    SE_HOWL = 33,
    SE_SYUUIN = 34,
    SE_KIIRARIN = 35,
    SE_FUOU = 36,
    SE_HIT_S = 37,
    SE_WATER_FALL = 38,
    SE_STAMP = 39,
    SE_BIRIBIRI = 40,
    SE_NOISE = 41,
    SE_BREAK = 42,
    SE_STARTUP = 43,
    SE_DOOR = 44,
    SE_CHARGE = 45,
    SE_SEIRYU = 46,
    SE_WIND_FAST = 47,
    SE_WIND_SMASH = 48,
    SE_FIRE_MAGIC_1 = 49,
    SE_FIRE_MAGIC_3 = 50,
    SE_EXPLOSION_4 = 51,
    SE_PRESEN = 52,
    SE_WATER_POCHA = 53,
    SE_TAIKO_SUZU = 54,
    SE_DOG_00_A = 55,
    SE_DOG_00_B = 56,
    SE_DOG_01_A = 57,
    SE_DOG_01_B = 58,
    SE_DOG_02_A = 59,
    SE_DOG_02_B = 60,
    SE_LENGTH = 61,
};

/// The clip file and default volume of every sound effect.
class SoundList {
public:
    using SE = ::SE;

    /// Registers the default volumes with the audio player of this boot.
    static void SetFileName();

    /// Empty for an effect that has no clip.
    static const Table<std::string, SE_LENGTH> soundName;
    /// In percent.
    static const Table<int, SE_LENGTH> soundValume;
};
