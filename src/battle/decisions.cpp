/*
 * Chooses everybody's skill and target for the turn, and auto battle's beads. ThinkBattleSkill
 * asks PatternThink first; without a scripted step, ChooseFreely lists each usable pair of skill
 * and target, scores them and keeps the best. EntryAutoCommand writes its choice into the fight's
 * beads, from a pending guard command or from the plan for the felt health.
 */
#include "battle/decisions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/skills.h"
#include "data/master_records.h"
#include "platform/random.h"

namespace {

constexpr int POT_LUCK_SKILLS = 3;

void AddCandidates(const Fight& fight, const BattleCharaData& who, const TargetLists& lists, int skillID,
                   List<SkillChoice>& candidates) {
    const SkillData& skill = fight.Skill(skillID);
    if (skill.target == AIM_EVERYBODY) return candidates.push_back({skillID, SIGNAL_EVERYBODY});
    if (skill.target == AIM_SELF) return candidates.push_back({skillID, who.signal});
    for (int signal : skill.target == AIM_OTHER_SIDE ? lists.enemyTarget : lists.allyTarget) {
        candidates.push_back({skillID, signal});
        // A skill that covers an area needs just one candidate, with the first signal on the list
        // as its target.
        if (skill.area != AREA_ONE) return;
    }
}

int Score(const Fight& fight, const BattleCharaData& who, const SkillChoice& choice) {
    if (!who.IsDog()) return Random(100, 1000);
    const int worth = ScoreSkill(fight, who, choice.skill, choice.target);
    // With simKenjitsu at 150, a worth of 200 ends up between 200 and about 300, so a slightly
    // weaker option can still win.
    return worth * Random(100, who.temper.simKenjitsu) / 100;
}

SkillChoice ChooseFreely(const Fight& fight, BattleCharaData& who) {
    const TargetLists lists = SetTarget(fight, who);
    // Read and cleared together, so a charge forces a single choice.
    const int forced = std::exchange(who.nextUseSkill, SKILL_NONE);
    List<SkillChoice> candidates;
    // A forced skill stands in for each skill in the list. The list must not be empty even then,
    // or there would be no candidates.
    for (int skill : who.skill) AddCandidates(fight, who, lists, forced > SKILL_NONE ? forced : skill, candidates);

    SkillChoice best;
    // Starting at the lowest int lets a candidate with a negative score win when nothing is
    // better. Without candidates the answer stays SKILL_NONE.
    int bestScore = std::numeric_limits<int>::min();
    for (const SkillChoice& candidate : candidates) {
        const int score = Score(fight, who, candidate);
        // Equal scores go on to replace the best, so the later candidate wins a tie.
        if (score < bestScore) continue;
        best = candidate;
        bestScore = score;
    }
    return best;
}

int GuardBeads(yCommand command) {
    if (command == FullGuard) return BEADS_SPENT_MAX;
    return command == Guard_2 ? 2 : 1;
}

/// With weakened healing every wound is harder to make good, so it counts for more.
int FeltHealth(const Fight& fight) {
    const int health = fight.dogsHp * 100 / fight.dogsHpMax;
    // Health 80 is felt as 100 - 35 = 65, and 40 as -5. A value below 0 is fine for the plans,
    // which only compare it with upper limits.
    return fight.isHealDown ? 100 - 175 * (100 - health) / 100 : health;
}

void AutoUsePower(Fight& fight, const BeadChoice& wish) {
    PowerBeads& beads = fight.beads;
    // The wish may exceed what is held: a wish for 3 with 2 held chooses 2.
    beads.usePower = std::min(beads.gyokuPower, wish.count);
    beads.useGyokuNumber = wish.kind;
    // Marks from the end of the held row, the order in which SpendOne pays: with 5 held and 2
    // chosen, places 4 and 3.
    for (int i = 1; i <= beads.usePower; ++i) fight.view.ShowBeadChosen(beads.gyokuPower - i, wish.kind);
}

} // namespace

TargetLists SetTarget(const Fight& fight, const BattleCharaData& who) {
    TargetLists lists;
    for (const BattleCharaData* other : fight.btChara) {
        const bool isAlly = SideOfSignal(other->signal) == SideOfSignal(who.signal);
        (isAlly ? lists.allyTarget : lists.enemyTarget).push_back(other->signal);
    }
    return lists;
}

void ThinkBattleSkill(Fight& fight) {
    for (BattleCharaData* who : fight.btChara) {
        const std::optional<SkillChoice> scripted = PatternThink(fight, *who);
        SkillChoice choice = scripted ? *scripted : ChooseFreely(fight, *who);
        // Settled here by adding the roll to the id, so the possible outcomes need consecutive
        // ids.
        if (choice.skill == SKILL_POT_LUCK) choice.skill += Random(0, POT_LUCK_SKILLS);
        who->turnUseSkill = choice.skill;
        who->turnUseTarget = choice.target;
    }
}

void EntryAutoCommand(Fight& fight, bool isFullAuto) {
    // Leaves before the guard command is taken, so without beads that command stays pending.
    if (fight.beads.gyokuPower == 0) return;
    if (isFullAuto && fight.yNextCommand != yCommand_None) {
        return AutoUsePower(fight, {BEAD_DEFENSE, GuardBeads(std::exchange(fight.yNextCommand, yCommand_None))});
    }
    const BeadChoice wish = PlanBeads(fight.autoBattlePlan, FeltHealth(fight), fight.beads.gyokuPower);
    if (wish.count > 0) AutoUsePower(fight, wish);
}
