// The numbers that the battle's code and its master data agree on.
#pragma once

constexpr int PARTY_SLOTS = 4;
constexpr int ENEMY_SLOTS = 3;

enum BattleSide : int { SIDE_PARTY = 0, SIDE_ENEMY = 1 };

/// A battler's signal is its place in the unsorted turn list, plus 10 for an enemy. Two signals name groups.
enum BattlerSignal : int {
    SIGNAL_NONE = -1,
    SIGNAL_PARTY = 0,
    SIGNAL_ENEMY = 10,
    SIGNAL_OTHERS = 98,
    SIGNAL_EVERYBODY = 99,
};

constexpr int SideOfSignal(int signal) {
    return signal / SIGNAL_ENEMY;
}

enum BattleElement : int { ELEMENT_NONE = 0, ELEMENT_FIRE, ELEMENT_WATER, ELEMENT_BOLT, ELEMENT_COUNT = 12 };

enum BuffId : int {
    BUFF_ATTACK_DOWN = 1,
    BUFF_DEFENSE_DOWN = 2,
    BUFF_SPEED_DOWN = 3,
    BUFF_MAGIC_DOWN = 4,
    BUFF_ATTACK_UP = 5,
    BUFF_DEFENSE_UP = 6,
    BUFF_SPEED_UP = 7,
    BUFF_MAGIC_UP = 8,
    BUFF_ACCURACY_DOWN = 11,
    BUFF_ACCURACY_UP = 12,
    BUFF_BEAD_ATTACK = 13,
    BUFF_BEAD_DEFENSE = 14,
    BUFF_EVASION_DOWN = 15,
    BUFF_EVASION_UP = 16,
    BUFF_ID_COUNT = 20,
};

/// A skill's kind is genre x 10 + variant. The genre of a buff or debuff is its BuffId.
enum SkillGenre : int { GENRE_DAMAGE = 0, GENRE_HEAL = 10, GENRE_SPECIAL = 20, GENRE_STANCE = 21, GENRE_CHARGE = 25 };

enum SkillKind : int {
    KIND_HEAL = 100,
    KIND_REGENERATION = 101,
    KIND_COUNTER_STANCE = 161,
    KIND_DRAGON_DANCE = 200,
    KIND_SHOW = 201,
    KIND_STUN = 202,
    KIND_TAUNT = 204,
    KIND_GEM_GLEAM = 205,
    KIND_GEM_SPENT = 206,
    KIND_STANCE_ATTACK = 210,
    KIND_STANCE_DEFENSE = 211,
    KIND_STANCE_RESTORED = 212,
    KIND_STANCE_TIRED = 213,
    KIND_CHARGE = 250,
};

enum SkillArea : int { AREA_ONE = 0, AREA_SIDE = 1, AREA_EVERYBODY = 2, AREA_RANDOM = 3 };
enum SkillAim : int { AIM_OWN_SIDE = 0, AIM_OTHER_SIDE = 1, AIM_EVERYBODY = 2, AIM_SELF = 3 };

enum SkillId : int {
    SKILL_NONE = 0,
    SKILL_NIP = 16,
    SKILL_TACKLE = 17,
    SKILL_COUNTER = 30,
    SKILL_BODY_SLAM = 55,
    SKILL_DRAGON_DANCE = 58,
    SKILL_DRAGON_WRATH = 61,
    SKILL_DRAGON_GLARE = 62,
    SKILL_FLURRY = 64,
    SKILL_STOMP = 66,
    SKILL_WAR_CRY = 67,
    SKILL_CLAP = 68,
    SKILL_DOG_STUNNED = 69,
    SKILL_ENEMY_STUNNED = 70,
    SKILL_THROW = 71,
    SKILL_LOW_STANCE = 72,
    SKILL_ALL_OUT_STANCE = 73,
    SKILL_CROUCH = 74,
    SKILL_OPENING_CHARGE = 75,
    SKILL_HOT_WIND = 77,
    SKILL_FLAME_DANCE = 78,
    SKILL_FIRST_WARNING = 79, ///< Followed by three graver ones.
    SKILL_REKINDLE = 83,
    SKILL_SWOOP = 84,
    SKILL_GEM_BLAZE = 85,
    SKILL_ASH_CLOUD = 86,
    SKILL_POT_LUCK = 87, ///< Stands for one of three, drawn when it is chosen.
    SKILL_REVIVAL = 105,
    SKILL_FIRST_BEAD = 150, ///< Three strengths of each BeadKind.
};

/// Enemies that the code treats specially. One with a scripted pattern has the pattern of its own id.
enum EnemyId : int {
    ENEMY_SEIRYU_DROWSY = 9,
    ENEMY_SEIRYU = 10,
    ENEMY_POT = 15,
    ENEMY_CHAMPION = 17,
    ENEMY_CLAPPER_FROG = 18,
    ENEMY_SALT_FROG = 19,
    ENEMY_DRUM_FROG = 20,
    ENEMY_SUZAKU_CALM = 21,
    ENEMY_SUZAKU = 22,
    ENEMY_BOILING_POT = 26,
};

/// Columns of `enemyStatusData`.
enum EnemyColumn : int {
    ENEMY_HP = 0,
    ENEMY_ATTACK,
    ENEMY_DEFENSE,
    ENEMY_SPEED,
    ENEMY_MAGIC,
    ENEMY_PICTURE,
    ENEMY_FIRST_SKILL,
    ENEMY_STUN = 9,
};

enum BossScript : int { BOSS_NONE = 0, BOSS_SEIRYU = 10, BOSS_SUZAKU = 21 };
constexpr int BOSS_SLOT = 1;

/// Values of `bScriptePhase` in the two boss fights.
enum BossPhase : int {
    BOSS_OPENING = 0,
    SEIRYU_AWAKE = 1,
    SEIRYU_ENRAGED = 2,
    SUZAKU_PROVOKED = 1,
    SUZAKU_KINDLING = 2,
    SUZAKU_ABLAZE = 3,
    SUZAKU_GEM_RISING = 4,
    SUZAKU_GEM_LIT = 5,
    SUZAKU_SPENT = 6,
};

/// The entry of `battleEventFlag` that tells Seiryu's script that the great wave is coming.
constexpr int FLAG_SEIRYU_GLARED = 0;

enum BeadKind : int { BEAD_NONE = -1, BEAD_ATTACK = 0, BEAD_DEFENSE = 1, BEAD_HEAL = 2, BEAD_KINDS = 3 };
constexpr int BEADS_HELD_MAX = 5;
constexpr int BEADS_SPENT_MAX = 3;

/// Puppet motions from these values up are marks in an action, not movements.
enum MotionMark : int {
    MOTION_ID_END = 1000,
    MOTION_IMPACT = 2000,
    MOTION_HALF_TURN = 5000,
    MOTION_FULL_TURN = 5001,
};

constexpr char BATTLE_EVENT_FILE[] = "Events/evt03_btevent";
