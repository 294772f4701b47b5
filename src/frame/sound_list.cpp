/*
 * Holds one table with the clip and default volume of each sound effect, and derives from it the
 * two public lookup tables, which are indexed by effect number. SetFileName hands the same volumes
 * to the audio player that GameInit has just created, so it runs again on each boot.
 */
#include "frame/sound_list.h"

#include "frame/gp.h"
#include "tamlib/audio_player.h"

namespace {

struct SoundRow {
    // The index into both lookup tables; the position of the row does not count.
    SoundList::SE sound;
    // Must not be a null pointer, because a std::string is built from it, which is undefined for
    // null.
    const char* clip;
    int volume = TamLib_AudioPlayer::FULL_VOLUME;
};

// The number in a clip's name is not the effect number: "se15_Cat" belongs to effect 17, and
// "se19" to 39 while "se19_stamp" belongs to 21. A row without a third value plays at full volume.
constexpr SoundRow SOUNDS[] = {
    {SoundList::NONE, "none"},
    {SoundList::SELECT, "se01_select"},
    {SoundList::CANCEL, "se02_cancel", 80},
    {SoundList::CURSOR, "se03_cursor"},
    {SoundList::POPUP, "se04_pupup"},
    {SoundList::COIN, "se05_coin"},
    {SoundList::PAGE, "se06_page"},
    {SoundList::REGISTER, "se07_register"},
    {SoundList::CAMERA, "se08_camera"},
    {SoundList::MOVE, "se09_move"},
    {SoundList::SHOP, "se10_shop", 40},
    {SoundList::SAISEN, "se11_saisen"},
    {SoundList::WHISTLE, "se12_whistle"},
    {SoundList::DOG_1, ""},
    {SoundList::DOG_2, ""},
    {SoundList::DOG_1J, ""},
    {SoundList::DOG_2J, ""},
    {SoundList::CAT, "se15_Cat"},
    {SoundList::STAY, "se16_stay"},
    {SoundList::OPEN, "se17_open"},
    {SoundList::BELL, "se18_bell"},
    {SoundList::STAMP_OLD, "se19_stamp"},
    {SoundList::JINGLE, ""},
    {SoundList::EXPLODE, "se_explode", 70},
    {SoundList::ZAN1, "se_zan1"},
    {SoundList::ZAN2, "se_zan2"},
    {SoundList::BOIN, "se_boin"},
    {SoundList::DAGEKI1, "se_dageki1"},
    {SoundList::ZAN3, "se_zan3"},
    {SoundList::GEKIRIN, "se_gekirin"},
    {SoundList::SUIDAN, "se_suidan", 90},
    {SoundList::SYUPA, "se_syupa"},
    {SoundList::ST_DOWN, "se_st_down"},
    {SoundList::HOWL, "se_howl", 70},
    {SoundList::SYUUIN, "se_syuuin"},
    {SoundList::KIIRARIN, "se_kiirarin"},
    {SoundList::FUOU, "se_fuou"},
    {SoundList::HIT_S, "se_hit_s", 70},
    {SoundList::WATER_FALL, "se_water_fall"},
    {SoundList::STAMP, "se19"},
    {SoundList::BIRIBIRI, "se20"},
    {SoundList::NOISE, "se21"},
    {SoundList::BREAK, "se22"},
    {SoundList::STARTUP, "se23"},
    {SoundList::DOOR, "se24"},
    {SoundList::CHARGE, "se25"},
    {SoundList::SEIRYU, "voice_boss00"},
    {SoundList::WIND_FAST, "se_kl_windfast"},
    {SoundList::WIND_SMASH, "se_kl_windsmash"},
    {SoundList::FIRE_MAGIC_1, "se_kl_firemagic1"},
    {SoundList::FIRE_MAGIC_3, "se_kl_firemagic3"},
    {SoundList::EXPLOSION_4, "se_kl_explosion4"},
    {SoundList::PRESEN, "se_presen"},
    {SoundList::WATER_POCHA, "se_water_pocha"},
    {SoundList::TAIKO_SUZU, "se_taiko_suzu"},
    {SoundList::DOG_00_A, "se03_dog02_01", 60},
    {SoundList::DOG_00_B, "se04_dog02_02", 60},
    {SoundList::DOG_01_A, "se05_dog03_01", 60},
    {SoundList::DOG_01_B, "se06_dog03_02", 60},
    {SoundList::DOG_02_A, "se01_dog01_01", 60},
    {SoundList::DOG_02_B, "se02_dog01_02", 60},
};
// SE_LENGTH is written by hand. A new effect 61 with its row makes 62 rows against 61, and the
// build stops until SE_LENGTH is 62. Only the count is checked: two rows with one number would
// pass and leave another number without its data.
static_assert(std::size(SOUNDS) == SE_LENGTH);

// T is the element type wanted and Field the type of the member, so the const char* clips can fill
// a table of std::string. For volume, the row of effect 2 puts 80 at index 2.
template <class T, class Field> Table<T, SE_LENGTH> Column(Field SoundRow::*field) {
    Table<T, SE_LENGTH> column;
    for (const SoundRow& row : SOUNDS) column[row.sound] = row.*field;
    return column;
}

} // namespace

// Filled during static initialisation, so the static initialisers of other source files cannot
// count on either table being ready.
const Table<std::string, SE_LENGTH> SoundList::soundName = Column<std::string>(&SoundRow::clip);
const Table<int, SE_LENGTH> SoundList::soundValume = Column<int>(&SoundRow::volume);

void SoundList::SetFileName() {
    // Volumes are registered by clip name, not by effect number, and GP::gAp must already exist.
    for (const SoundRow& row : SOUNDS) GP::gAp->setSoundDefValume(row.clip, row.volume);
}
