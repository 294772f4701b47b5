/*
 * Decides what a scripted enemy does on its turn, or returns an empty Step when its routine has no
 * move. PatternThink builds a Pattern for a single call and Next picks the routine by
 * thinkPattern, so progress has to live elsewhere: in the combatant's routine, reached through the
 * turn and phase references, and in the fight's bScriptePhase for Suzaku. Besides choosing a skill
 * and a target signal, a routine may queue reinforcements, set yNextCommand or change the
 * auto-battle plan.
 */
#include <utility>

#include "battle/decisions.h"

namespace {

using Step = std::optional<SkillChoice>;

/// The routine of one enemy, consulted once a turn.
class Pattern {
public:
    Pattern(Fight& fight, BattleCharaData& self)
        : fight(fight), self(self), turn(self.routine.thinkTurn), phase(self.routine.thinkPhase) {}

    Step Next() {
        switch (self.routine.thinkPattern) {
        case ENEMY_SEIRYU: return Seiryu();
        case ENEMY_POT: return Pot();
        case ENEMY_CHAMPION: return Champion();
        // Claps on the first call and on every second one after it, since turn is tested before it
        // is raised.
        case ENEMY_CLAPPER_FROG: return turn++ % 2 == 0 ? OnAnyDog(SKILL_CLAP) : Step{};
        case ENEMY_SALT_FROG: return {};
        case ENEMY_DRUM_FROG: return turn++ % 5 == 4 ? OnItself(SKILL_WAR_CRY) : Step{};
        case ENEMY_SUZAKU_CALM: return CalmSuzaku();
        case ENEMY_SUZAKU: return Suzaku();
        case ENEMY_BOILING_POT: return BoilingPot();
        default: return ReleaseCharge();
        }
    }

private:
    enum ChampionPhase {
        BOUT_OPENS = 0,
        CROUCHES = 1,
        CALLS_CLAPPER = 2,
        CALLS_SALT = 3,
        HOLDS_OUT = 4,
        GOES_ALL_OUT = 5,
        ALL_OUT = 6,
    };
    enum DrummerCall { DRUMMER_NOT_YET = 0, DRUMMER_WAITING = 1, DRUMMER_CALLED = 2 };
    static constexpr int FRONT_SLOT = 0;
    static constexpr int BACK_SLOT = 2;
    static constexpr int SUZAKU_WARNINGS = 4;

    Step OnItself(int skill) const { return SkillChoice{skill, self.signal}; }
    int AnyDog() const { return fight.DrawBattler(SIGNAL_PARTY, self).signal; }
    Step OnAnyDog(int skill) const { return SkillChoice{skill, AnyDog()}; }

    Step ReleaseCharge() {
        if (self.IsDog() || self.nextUseSkill < 1) return {};
        return OnAnyDog(std::exchange(self.nextUseSkill, SKILL_NONE));
    }

    /// Once hurt, it glares and then sends the great wave, every eighth turn.
    Step Seiryu() {
        if (turn == 0) {
            turn = 1;
            return OnItself(SKILL_DRAGON_DANCE);
        }
        // The health test stands before the count, so the cycle is frozen while Seiryu is above
        // the mark. The first call that passes raises turn from 1 to 2 and glares, the next sends
        // the wave at 3, and the pair returns at 10 and 11.
        if (!self.IsHpAtMost(60)) return {};
        const int beat = ++turn % 8;
        if (beat == 3) return SkillChoice{SKILL_DRAGON_WRATH, SIGNAL_PARTY};
        if (beat != 2) return {};
        fight.battleEventFlag[FLAG_SEIRYU_GLARED] = true;
        fight.yNextCommand = FullGuard;
        return OnItself(SKILL_DRAGON_GLARE);
    }

    Step Pot() {
        if (turn != 0 || !self.IsHpAtMost(60)) return {};
        turn = 1;
        return OnItself(SKILL_WAR_CRY);
    }

    Step BoilingPot() {
        static const Table<int, 3> round{{SKILL_POT_LUCK, SKILL_FLURRY, SKILL_BODY_SLAM}};
        return OnAnyDog(round[turn++ % round.size()]);
    }

    Step Champion() {
        // Runs before the phase tests so that a drummer called on this turn lets HOLDS_OUT go over
        // to the all-out stance at once.
        CallDrummer();
        int& drummer = self.routine.thinkSwitch;
        if (phase > ALL_OUT) return {};
        if (phase == CROUCHES || (phase == BOUT_OPENS && self.nextUseSkill < 1 && self.IsHpAtMost(70))) {
            phase = CALLS_CLAPPER;
            return OnItself(SKILL_LOW_STANCE);
        }
        if (phase == GOES_ALL_OUT || (phase == HOLDS_OUT && (self.IsHpAtMost(40) || drummer == DRUMMER_CALLED))) {
            phase = ALL_OUT;
            return OnItself(SKILL_ALL_OUT_STANCE);
        }
        // These two steps only queue a frog and then go on to the rotation, so the champion still
        // moves on the same turn. The salt frog has no health test and follows on the next call.
        if (phase == CALLS_CLAPPER && self.IsHpAtMost(60)) {
            phase = CALLS_SALT;
            fight.ChangeEntryEnemy(FRONT_SLOT, ENEMY_CLAPPER_FROG);
        } else if (phase == CALLS_SALT) {
            phase = HOLDS_OUT;
            fight.ChangeEntryEnemy(BACK_SLOT, ENEMY_SALT_FROG);
            drummer = DRUMMER_WAITING;
        }
        return ChampionRotation();
    }

    /// The drummer takes the place of a fallen frog, while the champion is on the attack.
    void CallDrummer() {
        int& drummer = self.routine.thinkSwitch;
        if (drummer != DRUMMER_WAITING || turn % 4 < 2) return;
        for (int slot : {FRONT_SLOT, BACK_SLOT}) {
            if (fight.battleCEnemy[slot].isLive) continue;
            fight.ChangeEntryEnemy(slot, ENEMY_DRUM_FROG);
            drummer = DRUMMER_CALLED;
            // Puts the rotation on its last beat, so its next move is the body slam unless a
            // charge is pending.
            turn = 3;
            return;
        }
    }

    Step ChampionRotation() {
        if (turn == 0) {
            // Starting at 4 gives beat 0 just as 0 would, but keeps the crouch from being chosen
            // again.
            turn = 4;
            return OnItself(SKILL_CROUCH);
        }
        // Two dogs are drawn on every turn, whether or not the move needs them: every later draw of the fight follows
        // from it.
        const int first = AnyDog(), second = AnyDog();
        const int beat = turn++ % 4;
        // A pending charge uses up its beat: released right after the crouch, at turn 4, it
        // replaces the first stomp and leaves one before the throw.
        if (std::exchange(self.nextUseSkill, SKILL_NONE) > SKILL_NONE) return OnAnyDog(SKILL_OPENING_CHARGE);
        if (beat < 2) return OnItself(SKILL_STOMP);
        return beat == 2 ? SkillChoice{SKILL_THROW, first} : SkillChoice{SKILL_BODY_SLAM, second};
    }

    Step CalmSuzaku() {
        if (fight.bScriptePhase != SUZAKU_PROVOKED || phase != 0) return {};
        if (turn++ == 0) return OnAnyDog(SKILL_HOT_WIND);
        fight.bScriptePhase = SUZAKU_KINDLING;
        return OnItself(SKILL_FLAME_DANCE);
    }

    Step Suzaku() {
        if (fight.bScriptePhase == SUZAKU_SPENT) return SpentSuzaku();
        if (fight.bScriptePhase < SUZAKU_ABLAZE || fight.bScriptePhase > SUZAKU_GEM_LIT) return {};
        if (phase < SUZAKU_WARNINGS) return BlazingSuzaku();
        if (phase > SUZAKU_WARNINGS) return {};
        turn = 0;
        fight.bScriptePhase = SUZAKU_SPENT;
        return OnAnyDog(SKILL_GEM_BLAZE);
    }

    /// Four rounds of three attacks and a warning, each graver than the last.
    Step BlazingSuzaku() {
        static const Table<int, 3> attacks{{SKILL_SWOOP, SKILL_ASH_CLOUD, SKILL_HOT_WIND}};
        static const Table<yCommand, SUZAKU_WARNINGS> guards{{Guard_1, Guard_2, Guard_2, FullGuard}};
        fight.autoBattlePlan = phase == SUZAKU_WARNINGS - 1 ? Safe : Normal;
        if (turn < attacks.size()) return OnAnyDog(attacks[turn++]);
        if (turn > attacks.size()) return {};

        turn = 0;
        // The guard is looked up before phase rises on the return. In the second round phase is 1:
        // Guard_2 is set, the skill is SKILL_FIRST_WARNING + 1 and phase becomes 2, so the warning
        // skills need consecutive ids. After the fourth, phase is 4 and Suzaku goes on to the gem
        // blaze.
        fight.yNextCommand = guards[phase];
        if (phase == 1) fight.bScriptePhase = SUZAKU_GEM_RISING;
        return OnItself(SKILL_FIRST_WARNING + phase++);
    }

    /// The party's chance: five turns before she flares up again.
    Step SpentSuzaku() {
        if (phase >= SUZAKU_WARNINGS - 1) fight.autoBattlePlan = Burst;
        // Calls with turn at 0, 1 and 2 pass idle, 3 brings the hot wind and 4 rekindles her, with
        // turn back at 0 for the attack table.
        if (turn < 3) {
            ++turn;
            return {};
        }
        if (turn > 4) return {};
        if (turn++ == 3) return OnAnyDog(SKILL_HOT_WIND);
        turn = 0;
        fight.bScriptePhase = SUZAKU_ABLAZE;
        return OnItself(SKILL_REKINDLE);
    }

    Fight& fight;
    BattleCharaData& self;
    int& turn;
    int& phase;
};

} // namespace

std::optional<SkillChoice> PatternThink(Fight& fight, BattleCharaData& who) {
    return Pattern(fight, who).Next();
}
