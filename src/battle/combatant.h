#pragma once

#include <string>

#include "battle/battle_ids.h"
#include "data/game_enums.h"
#include "platform/table.h"

struct ArmorData;

struct BattlerStats {
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;
    int magic = 0;
};

/// One participant of a fight. The records are refilled in place, so a pointer to one is good for the whole battle.
class BattleCharaData {
public:
    static constexpr int NO_BUFF = -1;

    /// Fills the record anew. Its signal and this turn's choice stay: a boss can be swapped in mid-turn.
    void InitStatus(int id, int slot, std::string logName, const BattlerStats& stats, int side, int stunRate);
    /// Takes over everything but the hit points.
    void SetStats(const BattlerStats& stats);
    void Wear(const ArmorData& armor);
    void Carry(int tool);
    /// Ignores SKILL_NONE.
    void SetSkill(int id);
    void ResetSkill() { skill.clear(); }

    /// What a buff would add in power x turns: 0 when it would have no effect, -5 when it would be worth just as
    /// much as the weaker one that it replaces.
    int BuffGain(int id, int power, int turns) const;
    /// Adds a buff or replaces a weaker one, and answers its BuffGain; 0 leaves the slots as they were, except that
    /// a buff of no turns that was not held takes a slot until the turn ends.
    int AddBuffer(int id, int power, int turns);
    /// False when the buff has just run out.
    bool CountDownBuffer(int id, int downValue = 1);
    /// The buff's slot, or NO_BUFF. A slot of that buff whose turns are over is given up on the way.
    int CheckBuffer(int id);
    void RemoveBuffer(int id);
    /// The later slots move up.
    void RemoveBuffer_Number(int slot);
    /// Reads the buffs' powers anew from the slots; a later slot of an id wins.
    void ReCheckBuffStatus();
    /// The live buffs as "id:power t(turns)", for the debug log.
    std::string debug_checkBuff() const;
    int BuffPower(int id) const { return addStatus.has(id) ? addStatus[id] : 0; }

    int GetAtk() const;
    int GetDef() const;
    int GetMDef() const;
    int GetSpd() const;
    int GetMag() const;
    int GetAcc() const;
    int GetEva() const;
    /// The value that the buff of this id acts on; 0 is the maximum HP and 10 the current.
    int GetIndexStatus(int index) const;

    bool IsDog() const { return pos_side == SIDE_PARTY; }
    bool IsHpAtMost(int percent) const { return st_hp <= st_hpMax * percent / 100; }

    bool isLive = false;
    int kind = 0; ///< Dog id or enemy id.
    int cID = 0;  ///< Slot on its side.
    int pos_side = SIDE_PARTY;
    int signal = 0;
    std::string name; ///< As markup, ready for the log.

    int st_hpMax = 0;
    int st_hp = 0; ///< Enemies only: the dogs share one pool.
    int st_atk = 0;
    int st_def = 0;
    int st_spd = 0;
    int st_mag = 0;
    int st_mdef = 0;
    int st_eva = 0;
    int weaponPower = 100;
    Table<int, ELEMENT_COUNT> registPower; ///< Damage taken per element, in percent.
    int registStan = 100;
    List<int> skill;

    int turnUseSkill = SKILL_NONE; ///< Chosen for this turn.
    int turnUseTarget = 0;
    int useSkill = SKILL_NONE; ///< Resolved at the puppet's next impact.
    int useTarget = 0;
    int nextUseSkill = SKILL_NONE; ///< Forced on the next choice by a charge.

    // These three last until the turn ends.
    bool isGurad = false;
    bool isCounter = false;
    int provNumber = SIGNAL_NONE; ///< The taunter that it must aim at.

    bool isUnDead = false;
    int deadCount = 0;
    int downMotion = ENEMY_DOWN; ///< Negative for a boss that stays on its feet.

    /// How a dog weighs its options.
    struct Temper {
        int simAddAcc = 100;
        int simAddCrit = 100;
        int simBuffRate = 30;  ///< Kept with the others, though no score asks for it.
        int simKenjitsu = 150; ///< A score is multiplied by a whim of 100 up to this, in percent.
        int simAddCure = 100;
    } temper;
    /// A weight below 0 stays as it is.
    void SetSimRate(int acc, int crt, int buff, int kenjitsu, int cure);

    /// Where a scripted enemy stands in its routine.
    struct Routine {
        int thinkPattern = 0;
        int thinkTurn = 0;
        int thinkPhase = 0;
        int thinkSwitch = 0;
    } routine;

private:
    struct Buff {
        int id = 0;
        int power = 0;
        int turns = 0;
    };

    static constexpr int BUFF_SLOTS = 16;

    /// All zero when it is not held, or its turns are over.
    Buff HeldBuff(int id) const;
    int Buffed(int value, int raise, int lower) const { return value * (100 + raise) / 100 * (100 - lower) / 100; }

    List<Buff> buffs;                         ///< Oldest first.
    Table<int, BUFF_ID_COUNT> addStatus = {}; ///< The power of each buff id, as ReCheckBuffStatus read it.
};
