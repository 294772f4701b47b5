#pragma once

#include "battle/fight.h"

/// Steps of a turn. The numbers reach the error code.
enum TurnStep : int {
    TURN_PICK_ACTOR = 0,
    TURN_REVIVE = 5,
    TURN_ACTION = 10,
    TURN_REINFORCEMENTS_ENTER = 100,
    TURN_REINFORCEMENTS_NAMED = 110,
    TURN_REINFORCEMENTS_PAUSE = 120,
    TURN_WEAR_OFF_PAUSE = 800,
    TURN_END = 900,
    TURN_BOSS_SCRIPT = 950,
    TURN_FINAL_PAUSE = 990,
    TURN_IDLE = 1000,
};

enum class TurnOutcome { Running, NextTurn, Won, Lost };

/// Where a combatant stands in the turn order: its speed, a lot, and the quickness of the skill that it has chosen.
int SpeedKey(const BattleCharaData& who, const SkillData& skill);
/// Sorts the fastest to the front. Combatants with equal keys change places.
void SortBySpeedKey(Battlers& battlers, List<int> keys);

/// Runs one turn, frame by frame: who acts, when a blow lands, and how the turn and the fight end.
class TurnEngine {
public:
    explicit TurnEngine(Fight& fight) : fight(fight), view(fight.view) {}

    /// Lets everybody choose, and puts them in order.
    void SetTurnStart();
    TurnOutcome BattleMainProc();

    TurnStep Step() const { return step; }

private:
    enum class Standing { Undecided, Won, Lost, Reviving };
    static constexpr int COUNTER_FRONT = 100, NO_ACTOR = -1;

    void GoTo(TurnStep next);
    void Conclude(TurnOutcome how);

    void PickActor();
    void StartListedAction(BattleCharaData& actor);
    void StartAction(BattleCharaData& actor, int skillID, int targetSignal);
    void StartRevival();
    int SkillTargetRecheck(int signal) const;
    void SetEffectToTarget(const SkillData& skill, const BattleCharaData& actor, const BattleCharaData& target);

    void RunAction();
    bool SetTimerProc();
    bool RunDeathCountdowns();
    /// The place in the turn list of who acts next: COUNTER_FRONT for the counter queue, NO_ACTOR when the turn is
    /// over.
    int GetNextBattlerNumber();
    void FinishAction();

    void EnterReinforcements();
    void NameReinforcements();
    bool HasPausedForLog();
    void EndTurn();
    Standing CheckBattleFinish();
    void EndFight(Standing standing);

    Fight& fight;
    FightView& view;
    TurnStep step = TURN_IDLE;
    TurnOutcome outcome = TurnOutcome::Running;
    TurnOutcome result = TurnOutcome::Running; ///< How the fight ended, held back during the final pause.
    int timer = 0;
    int nextInList = 0; ///< Place in the turn list of the first who has not acted yet.
    int quietFrames = 0;
    bool isFinishAction = false;
    bool isDoneRegene = false;
};
