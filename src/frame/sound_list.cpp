#include "frame/sound_list.h"

#include "frame/gp.h"
#include "tamlib/audio_player.h"

namespace {

struct SoundRow {
    SE sound;
    const char* clip;
    int volume = TamLib_AudioPlayer::FULL_VOLUME;
};

constexpr SoundRow SOUNDS[] = {
    {SE_NONE, "none"},
    {SE_SELECT, "se01_select"},
    {SE_CANCEL, "se02_cancel", 80},
    {SE_CURSOR, "se03_cursor"},
    {SE_POPUP, "se04_pupup"},
    {SE_COIN, "se05_coin"},
    {SE_PAGE, "se06_page"},
    {SE_REGISTER, "se07_register"},
    {SE_CAMERA, "se08_camera"},
    {SE_MOVE, "se09_move"},
    {SE_SHOP, "se10_shop", 40},
    {SE_SAISEN, "se11_saisen"},
    {SE_WHISTLE, "se12_whistle"},
    {SE_DOG_1, ""},
    {SE_DOG_2, ""},
    {SE_DOG_1J, ""},
    {SE_DOG_2J, ""},
    {SE_CAT, "se15_Cat"},
    {SE_STAY, "se16_stay"},
    {SE_OPEN, "se17_open"},
    {SE_BELL, "se18_bell"},
    {SE_STAMP_OLD, "se19_stamp"},
    {SE_JINGLE, ""},
    {SE_EXPLODE, "se_explode", 70},
    {SE_ZAN1, "se_zan1"},
    {SE_ZAN2, "se_zan2"},
    {SE_BOIN, "se_boin"},
    {SE_DAGEKI1, "se_dageki1"},
    {SE_ZAN3, "se_zan3"},
    {SE_GEKIRIN, "se_gekirin"},
    {SE_SUIDAN, "se_suidan", 90},
    {SE_SYUPA, "se_syupa"},
    {SE_ST_DOWN, "se_st_down"},
    {SE_HOWL, "se_howl", 70},
    {SE_SYUUIN, "se_syuuin"},
    {SE_KIIRARIN, "se_kiirarin"},
    {SE_FUOU, "se_fuou"},
    {SE_HIT_S, "se_hit_s", 70},
    {SE_WATER_FALL, "se_water_fall"},
    {SE_STAMP, "se19"},
    {SE_BIRIBIRI, "se20"},
    {SE_NOISE, "se21"},
    {SE_BREAK, "se22"},
    {SE_STARTUP, "se23"},
    {SE_DOOR, "se24"},
    {SE_CHARGE, "se25"},
    {SE_SEIRYU, "voice_boss00"},
    {SE_WIND_FAST, "se_kl_windfast"},
    {SE_WIND_SMASH, "se_kl_windsmash"},
    {SE_FIRE_MAGIC_1, "se_kl_firemagic1"},
    {SE_FIRE_MAGIC_3, "se_kl_firemagic3"},
    {SE_EXPLOSION_4, "se_kl_explosion4"},
    {SE_PRESEN, "se_presen"},
    {SE_WATER_POCHA, "se_water_pocha"},
    {SE_TAIKO_SUZU, "se_taiko_suzu"},
    {SE_DOG_00_A, "se03_dog02_01", 60},
    {SE_DOG_00_B, "se04_dog02_02", 60},
    {SE_DOG_01_A, "se05_dog03_01", 60},
    {SE_DOG_01_B, "se06_dog03_02", 60},
    {SE_DOG_02_A, "se01_dog01_01", 60},
    {SE_DOG_02_B, "se02_dog01_02", 60},
};
static_assert(std::size(SOUNDS) == SE_LENGTH);

template <class T, class Field> Table<T, SE_LENGTH> Column(Field SoundRow::*field) {
    Table<T, SE_LENGTH> column;
    for (const SoundRow& row : SOUNDS) column[row.sound] = row.*field;
    return column;
}

} // namespace

const Table<std::string, SE_LENGTH> SoundList::soundName = Column<std::string>(&SoundRow::clip);
const Table<int, SE_LENGTH> SoundList::soundValume = Column<int>(&SoundRow::volume);

void SoundList::SetFileName() {
    for (const SoundRow& row : SOUNDS) GP::gAp->setSoundDefValume(row.clip, row.volume);
}
