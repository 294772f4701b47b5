/*
 * Defines the constant tables for names, colours and motion values. An entry's position is its
 * key, usually a character number or an enumerator, so inserting or reordering entries silently
 * gives a character another one's data. The names are bare, without the folder they are loaded
 * from. As static objects holding strings, the tables may not be filled yet when initialisers in
 * other source files run.
 */
#include "data/fixed_tables.h"

// clang-format off

const FixedTables::Names<INU_NUMBER_MAX> FixedTables::dogPrefabName{
    "inu_00_siba", "inu_01_rabu", "inu_02_pome", "inu_03_kai",
    "inu_04_samo", "inu_05_masu", "inu_06_papi", "inu_07_puri"};

// Indexed by guest number, without GUEST_ID_BASE: character id 40 is guest 8 and takes
// gst_08_yatsu. The digits in each name equal its index.
const FixedTables::Names<GUEST_DATA_NUMBER> FixedTables::guestPrefabName{
    "gst_00_maneki", "gst_01_w_inu_a", "gst_02_w_inu_b", "gst_03_kappa_a", "gst_04_kappa_b", "gst_05_kappa_c",
    "gst_06_tanuki_a", "gst_07_tanuki_b", "gst_08_yatsu", "gst_09_maneki2", "gst_10_kitsune", "gst_11_warashi",
    "gst_12_wolf", "gst_13_kokuba"};

// Sub dogs are numbered from 1, so the empty entry 0 keeps sinu_01 at index 1.
const FixedTables::Names<18> FixedTables::subDogPrefabName{
    "", "sinu_01", "sinu_02", "sinu_03", "sinu_04", "sinu_05", "sinu_06", "sinu_07", "sinu_08", "sinu_09",
    "sinu_10", "sinu_11", "sinu_12", "sinu_13", "sinu_14", "sinu_15", "sinu_16", "sinu_17"};

// Runs in parallel with dogIconFile and dogBIconFile: dog n has entry n in each, and the file
// names end in the same number.
const FixedTables::Names<INU_NUMBER_MAX> FixedTables::dogFaceFile{
    "icon_face_i00", "icon_face_i01", "icon_face_i02", "icon_face_i03",
    "icon_face_i04", "icon_face_i05", "icon_face_i06", "icon_face_i07"};

const FixedTables::Names<INU_NUMBER_MAX> FixedTables::dogIconFile{
    "icon_face_sq_s_i00", "icon_face_sq_s_i01", "icon_face_sq_s_i02", "icon_face_sq_s_i03",
    "icon_face_sq_s_i04", "icon_face_sq_s_i05", "icon_face_sq_s_i06", "icon_face_sq_s_i07"};

const FixedTables::Names<INU_NUMBER_MAX> FixedTables::dogBIconFile{
    "icon_face_sq_b_i00", "icon_face_sq_b_i01", "icon_face_sq_b_i02", "icon_face_sq_b_i03",
    "icon_face_sq_b_i04", "icon_face_sq_b_i05", "icon_face_sq_b_i06", "icon_face_sq_b_i07"};

// The extra entry is index 0, which has a picture of its own; sub dogs 1 to 12 follow as gk001 to
// gk012.
const FixedTables::Names<SUB_DOG_DATA_NUMBER + 1> FixedTables::subDogFaceFile{
    "icon_sd_face_i00",
    "icon_face_gk001", "icon_face_gk002", "icon_face_gk003", "icon_face_gk004", "icon_face_gk005", "icon_face_gk006",
    "icon_face_gk007", "icon_face_gk008", "icon_face_gk009", "icon_face_gk010", "icon_face_gk011", "icon_face_gk012"};

// Dogs 4-7 never join, and have no puppet of their own.
const FixedTables::Names<INU_NUMBER_MAX> FixedTables::pptDogName{
    "inu_ppt_i00", "inu_ppt_i01", "inu_ppt_i02", "inu_ppt_i03",
    "inu_ppt_i02", "inu_ppt_i02", "inu_ppt_i02", "inu_ppt_i02"};

// The order does not follow the names: ppt_mbs00 is 3 and ppt_bs00 is 7. Look an index up by
// position, not by the digits in the name.
const FixedTables::Names<18> FixedTables::ppEnemyName{
    "ppt_e00", "ppt_e01", "ppt_e02", "ppt_mbs00", "ppt_e00a", "ppt_e01a", "ppt_e02a", "ppt_bs00", "ppt_bs00a",
    "ppt_ex02", "ppt_ex01", "ppt_ex00", "ppt_bs01", "ppt_bs01a", "ppt_e00b", "ppt_e01b", "ppt_e02b", "ppt_mbs01"};

const FixedTables::Names<2> FixedTables::ppTreasureName{"ppt_obj00a", "ppt_obj00b"};

// The three Help_HowToUtsushimi pages sit side by side, so page p is at index 4 + p.
const FixedTables::Names<10> FixedTables::helpWindowName{
    "Help_Itsumono", "Help_Goshop", "Help_Gosetting", "Help_TTmatome",
    "Help_HowToUtsushimi_0", "Help_HowToUtsushimi_1", "Help_HowToUtsushimi_2",
    "Help_HowAboutOmakase", "Help_HowAboutInubue", "Help_IS_Transfering"};

// The empty entries 0, 9 and 10 hold their places so that later indices do not shift. Each boost
// lies four after its debuff: Debuff Speed is 3 and Boost Speed 7. Entries 13 and 14 share one
// name.
const Table<Text, 24> FixedTables::statusBuffName{{
    {},
    {"攻撃力低下", "Debuff Attack"},
    {"防御力低下", "Debuff Defense"},
    {"素早さ低下", "Debuff Speed"},
    {"霊力低下", "Debuff Magic"},
    {"攻撃力上昇", "Boost Attack"},
    {"防御力上昇", "Boost Defense"},
    {"素早さ上昇", "Boost Speed"},
    {"霊力上昇", "Boost Magic"},
    {},
    {},
    {"命中率低下", "Debuff Accuracy"},
    {"命中率上昇", "Boost Accuracy"},
    {"霊玉の加護", "Bead Blessing"},
    {"霊玉の加護", "Bead Blessing"},
}};

// A flat list in which pair n starts at 2 * n: pair 1 has ALLY_SUSUMU_L at index 2 and its period,
// 33, at index 3.
const Table<int, 16> FixedTables::dogWorkAction{
    ALLY_SUSUMU, 30,  ALLY_SUSUMU_L, 33,  ALLY_SUSUMU_S, 25,  ALLY_SUSUMU, 30,
    ALLY_SUSUMU, 30,  ALLY_SUSUMU, 30,    ALLY_SUSUMU, 30,    ALLY_SUSUMU, 30};

// Has four rows where most dog tables have eight, and row 3 repeats the voices of row 0.
const Table<Table<SE, 2>, 4> FixedTables::dogVoice{{
    {SE_DOG_00_A, SE_DOG_00_B}, {SE_DOG_01_A, SE_DOG_01_B}, {SE_DOG_02_A, SE_DOG_02_B}, {SE_DOG_00_A, SE_DOG_00_B},
}};

// The lists differ in length: dog 0 has genres 1 and 2, dog 1 only 4. The {0} of dog 4 is genre
// number 0, not an empty list.
const Table<List<int>, INU_NUMBER_MAX> FixedTables::dogGoodAtData{{{1, 2}, {4}, {1, 3}, {3, 4}, {0}, {2, 6}, {5}, {7}}};

// The rows must keep the order of EColor; e_color_heal, 12, picks the last one. A new colour needs
// its enumerator, its row and a larger table size together.
const Table<Table<int, 3>, 13> FixedTables::e_colorData{{
    {255, 48, 0},     // fire
    {0, 51, 255},     // water
    {255, 239, 69},   // thunder
    {86, 243, 161},   // wind
    {253, 184, 80},   // earth
    {136, 235, 239},  // ice
    {133, 86, 200},   // specter
    {253, 140, 199},  // heart
    {255, 255, 255},  // light
    {0, 0, 0},        // darkness
    {171, 36, 36},    // attack
    {42, 137, 201},   // defense
    {170, 255, 170},  // heal
}};

// Level 3 reads row 2: x range 20, x step 17, y range 18, y step 3, over 10 frames. Levels run
// from 1 to 5; level 0 would give index -1, so it must not reach the lookup.
const Table<Table<int, 6>, 5> FixedTables::quakeData{{
    {10, 7, 10, 2, 6, 0},
    {15, 13, 14, 4, 8, 0},
    {20, 17, 18, 3, 10, 0},
    {26, 21, 22, 5, 14, 0},
    {32, 24, 24, 7, 18, 0},
}};

const Table<int, 2> FixedTables::baseGold{63, 24};

// clang-format on
