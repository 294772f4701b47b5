/*
 * Tracks how many beads are held, chosen and committed, and plans what auto battle spends from the
 * health in percent and the beads held. PlanBeads hands over to one of three ladders of
 * thresholds, which are read from the top, so the first match wins and the order of the lines
 * matters.
 */
#include "battle/beads.h"

namespace {

constexpr BeadChoice Heal(int count) {
    return {BEAD_HEAL, count};
}
constexpr BeadChoice Attack(int count) {
    return {BEAD_ATTACK, count};
}

BeadChoice PlanNormal(int health, int held) {
    if (health <= 20) return Heal(3);
    if (health <= 40) return Heal(2);
    if (held <= 3) return {};
    if (health <= 50) return Heal(2);
    if (health <= 60) return Heal(1);
    if (held < BEADS_HELD_MAX) return {};
    if (health <= 70) return Heal(1);
    return Attack(health < 90 ? 1 : 2);
}

BeadChoice PlanSafe(int health, int held) {
    if (health <= 10) return Heal(3);
    if (health <= 35) return Heal(2);
    if (held <= 3) return {};
    if (health <= 45) return Heal(2);
    if (health <= 50) return Heal(1);
    if (health <= 70 && held == BEADS_HELD_MAX) return Heal(1);
    return {};
}

BeadChoice PlanBurst(int health, int held) {
    if (health <= 35) return Heal(2);
    if (held <= 2) return Attack(1);
    return Attack(held == 3 ? 2 : 3);
}

} // namespace

bool PowerBeads::Choose(int kind) {
    if (usePower == BEADS_SPENT_MAX || usePower == gyokuPower) return false;
    // The latest kind is stored for the whole choice, so beads of two kinds cannot be mixed in it.
    useGyokuNumber = kind;
    ++usePower;
    return true;
}

void PowerBeads::Cancel() {
    usePower = 0;
    useGyokuNumber = BEAD_NONE;
}

int PowerBeads::SpendOne() {
    --usePower;
    // The lowered count is also the place of the bead just paid for, counted from 0: with 5 held
    // it answers 4.
    return --gyokuPower;
}

int PowerBeads::TakeSkill() {
    // Skill ids come in runs of BEADS_SPENT_MAX per kind, ordered by count. Two beads of kind 1
    // give SKILL_FIRST_BEAD + 3 + 2 - 1.
    const int skill = SKILL_FIRST_BEAD + BEADS_SPENT_MAX * useGyokuNumber + useGyokuPower - 1;
    useGyokuPower = 0;
    return skill;
}

BeadChoice PlanBeads(BattlePlan plan, int health, int held) {
    if (plan == Safe) return PlanSafe(health, held);
    if (plan == Burst) return PlanBurst(health, held);
    return PlanNormal(health, held);
}
