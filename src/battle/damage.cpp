/*
 * Works out one blow. HitChance gives the percentage that the caller can put into a Blow;
 * GetDamageMath then turns the attacker's stat into a force, and DifenseBattler rolls the hit, the
 * critical and the damage against the target's defence.
 */
#include "battle/damage.h"

#include <algorithm>

#include "battle/combatant.h"
#include "platform/random.h"

namespace {

constexpr int MISS = -1;

BlowResult DifenseBattler(int force, const BattleCharaData& target, const Blow& blow) {
    if (Random(0, 100) >= blow.hitChance) return {MISS, false};

    int defense = blow.againstMagic ? target.GetMDef() : target.GetDef();
    const bool isCritical = Random(0, 100) < blow.criticalChance;
    // A critical lowers the defence instead of multiplying the damage, and it cuts an enemy's
    // deeper than a dog's.
    if (isCritical) defense = defense * (target.IsDog() ? 75 : 65) / 100;

    // No defence counts as less than 4, or the weakest would divide by zero.
    const int quarter = std::max(defense / 4, 1);
    // Force 100 against defence 40 has a quarter of 10, so base is 50 * 110 / 20 = 275. Half of
    // that, 137, plus luck goes on to the element's rate.
    const int base = force / 2 * (force + quarter) / (2 * quarter);
    const int luck = Random(0, base / 20 + 2);
    return {(luck + base / 2) * target.registPower[blow.element] / 100, isCritical};
}

} // namespace

int HitChance(const BattleCharaData& attacker, const BattleCharaData& target, int skillAccuracy) {
    if (skillAccuracy >= SURE_HIT) return 100;
    // Evasion 10 against accuracy 100 and a skill of 90 gives 90 * 90 / 100 = 81.
    return (100 - target.GetEva() - target.st_eva) * (attacker.GetAcc() * skillAccuracy / 100) / 100;
}

BlowResult GetDamageMath(const BattleCharaData& attacker, const BattleCharaData& target, const Blow& blow) {
    const int force = blow.withMagic ? attacker.GetMag() * blow.power / Random(90, 110)
                                     : attacker.GetAtk() * blow.power / Random(95, 105);
    BlowResult result = DifenseBattler(force, target, blow);
    result.damage = result.damage * attacker.weaponPower / 100;
    // Halves upwards: 5 becomes 3, and 1 stays 1.
    if (target.isGurad) result.damage = (result.damage + 1) / 2;
    return result;
}
