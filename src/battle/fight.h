#pragma once

#include <string>

#include "battle/battle_switches.h"
#include "battle/beads.h"
#include "battle/combatant.h"
#include "battle/fight_view.h"

class MasterTables;
struct SkillData;

/// A dog as it joins the party.
struct PartyMember {
    int dogID = 0;
    std::string name;
    BattlerStats stats;
    int weapon = 0;
    int armor = 0;
    Table<int, 2> skills;
};

using Battlers = List<BattleCharaData*>;

/// The combatants of one battle and the state that its rules share, from the first fight to the last.
/// The rules themselves are in turn_engine.h, skills.h and decisions.h.
class Fight {
public:
    Fight(const MasterTables& data, const BattleSwitches& switches, FightView& view)
        : data(data), switches(switches), view(view) {}
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    /// Fills the dogs' records and the party's pool of hit points.
    void EntryParty(const List<PartyMember>& party, int tool);
    /// Sets up a fight. A negative id leaves its slot empty.
    void EntryEnemies(const Table<int, ENEMY_SLOTS>& enemyIDs, int bossScript);
    /// Fills the slot's record and puts the enemy on stage.
    void EntryEnemy(int slot, int enemyID);
    /// Fills the slot's record from the enemy tables.
    void EntryEnemyData(int slot, int enemyID);
    /// Empties every enemy slot.
    void ResetEnemyData();
    /// The enemy's values as the master table has them.
    BattlerStats EnemyStats(int enemyID) const;

    /// Lists the live combatants, the party first, and gives them their signals.
    void ListBattlers();
    /// The listed combatant with that signal, live or not; null when there is none.
    BattleCharaData* GetTargetBattler(int signal) const;
    /// The live combatants of a group signal, or of the signal's side.
    Battlers GetTargetSideBattler(int signal, const BattleCharaData& user) const;
    /// One of those by lot.
    BattleCharaData& DrawBattler(int signal, const BattleCharaData& user) const;
    /// Stage scripts number the party's slots from 0 and the enemies' from 10.
    BattleCharaData& BattlerByNumber(int number);

    const SkillData& Skill(int id) const;
    // Log a skill's line as it is cast, or as it takes effect on a target, with "<act>", "<tar>" and "<skill>"
    // filled in. A skill without such a line logs nothing.
    void EntrySkillLog(int skillNumber, const BattleCharaData& actor, const BattleCharaData& target);
    void EntrySkillHitLog(int skillNumber, const BattleCharaData& actor, const BattleCharaData& target);

    void DamageBattleHp(BattleCharaData& who, int damage);
    /// Starts the death countdown, unless the combatant cannot fall.
    static void DeadBattler(BattleCharaData& who);
    void HealBattleHp(BattleCharaData& who, int heal);
    /// Weakens the party's healing until ResetHealPower.
    void DownHealPower();
    void ResetHealPower();
    /// Grants a bead, unless the row is full.
    void GetGyokuPower();

    // Each queue refuses an entry that it has no room for.
    void EntryCounter(BattleCharaData& actor, int skill, BattleCharaData& target);
    /// True when the counter queue has an entry `num` whose target is still standing.
    bool CheckTargetLive(int num) const;
    void RemoveCounterData(int num);
    void ChangeEntryEnemy(int slot, int enemyID);
    void SetTimerBattelActon(int frames, BattleCharaData& who, int action);

    const MasterTables& data;
    const BattleSwitches& switches;
    FightView& view;

    Table<BattleCharaData, PARTY_SLOTS> battleCDog;
    Table<BattleCharaData, ENEMY_SLOTS> battleCEnemy;
    int battleDogNumber = 0;
    int dogsHp = 0;
    int dogsHpMax = 0;
    bool isHealDown = false;

    /// The turn list. Whoever falls keeps place and signal until the next turn.
    Battlers btChara;
    BattleCharaData* activeBattler = nullptr;

    struct ExtraAction {
        BattleCharaData* actor;
        int skill;
        BattleCharaData* target;
    };
    List<ExtraAction> counterQueue;

    struct Reinforcement {
        int slot;
        int enemyID;
    };
    List<Reinforcement> reinforcements;

    struct TimedAction {
        BattleCharaData* who = nullptr;
        int action = 0;
        int framesLeft = 0;
    };
    Table<TimedAction, 8> timedActions;

    struct Regeneration {
        BattleCharaData* user = nullptr;
        int skill = SKILL_NONE;
        int turnsLeft = 0;
    } regeneration;

    PowerBeads beads;
    BattlePlan autoBattlePlan = Normal;
    yCommand yNextCommand = yCommand_None;

    int battleEventID = BOSS_NONE;
    int bScriptePhase = BOSS_OPENING;
    Table<bool, 10> battleEventFlag;
    bool notEnemyRemove = false; ///< A beaten boss stays for the closing talk.

private:
    void EntryDog(int slot, const PartyMember& member, int tool);
    void Arm(BattleCharaData& who, int weapon) const;
    void AddEnemyABCName();
    void EntrySkillText(const std::string& text, const SkillData& skill, const BattleCharaData& actor,
                        const BattleCharaData& target);
};
