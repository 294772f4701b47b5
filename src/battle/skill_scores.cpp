/*
 * Estimates what a skill would be worth, as a number that can be compared between skills.
 * ScoreSkill adds up one Estimate for each target the skill would reach, and Estimate picks its
 * formula by genre and then by kind. A skill's added effect is scored by calling ScoreSkill again.
 * Random draws are part of many scores, so the same question may get different answers.
 */
#include "battle/skill_terms.h"
#include "battle/skills.h"
#include "platform/random.h"

namespace {

constexpr int REGENERATION_SCORE = 1000;
constexpr int TAUNT_SCORE_PER_FRIEND = 30;

/// What one skill would be worth on one target.
class Estimate {
public:
    Estimate(const Fight& fight, const SkillData& skill, const BattleCharaData& user, const BattleCharaData& target)
        : fight(fight), skill(skill), user(user), target(target) {}

    int Score() const {
        const int genre = GenreOf(skill);
        if (genre == GENRE_DAMAGE) return Damage(PlainBlow(skill));
        if (IsBuff(genre) || IsDebuff(genre)) return Buff(genre);
        if (genre == GENRE_CHARGE) return Charge();
        switch (skill.kind) {
        case KIND_HEAL: return target.IsDog() ? HealAmount(fight, skill) : 0;
        case KIND_REGENERATION: return Regeneration();
        // The range grows with the other dogs: up to 90 with four in the party, and 0 for a dog
        // alone.
        case KIND_TAUNT: return Random(0, TAUNT_SCORE_PER_FRIEND * (fight.battleDogNumber - 1));
        default: return 0;
        }
    }

private:
    int Damage(Blow blow) const {
        // A simPower of 1 or more replaces the real power, in this estimate only; the blow is a
        // copy.
        if (skill.simPower >= 1) blow.power = skill.simPower;
        int score = GetDamageMath(user, target, blow).damage;
        if (fight.beads.useGyokuNumber == BEAD_ATTACK) score *= 2;
        score = Doubted(score, skill.acc);

        // Tested after the doubt about accuracy. A dog's finishing blow gains the target's full HP
        // instead of the critical bonus.
        const bool finishesOff = user.IsDog() && target.st_hp <= score;
        // With simAddCrit 150 and crit 20 the weight is 30, so a score of 100 gains 15. The cap
        // keeps the bonus to half the score.
        const int criticalWeight = std::min(user.temper.simAddCrit * skill.crit / 100, 100);
        return score + (finishesOff ? target.st_hpMax : criticalWeight * (score / 2) / 100) + AddedEffect();
    }

    int Buff(int buff) const {
        const int gain = target.BuffGain(buff, skill.power, TurnsOf(skill));
        // A buff that gains nothing may still be worth its added effect; one with a negative gain
        // is worth nothing at all.
        if (gain == 0) return AddedEffect();
        if (gain < 0) return 0;
        return Doubted(IsDebuff(buff) ? Debuff(buff, gain) : user.GetAtk() * gain / 100, skill.acc);
    }

    int Debuff(int buff, int gain) const {
        // Lowered defence pays off once for every dog that hits.
        static const Table<int, PARTY_SLOTS + 1> partyWeight{{100, 100, 150, 240, 330}};
        const int hp = target.st_hp;
        switch (buff) {
        case BUFF_ATTACK_DOWN: return gain * (hp / 2) / 100;
        // With three dogs, a gain of 20 and 300 HP: 240 * 20 / 100 is 48, and 48 * 150 / 100 gives
        // 72.
        case BUFF_DEFENSE_DOWN: return partyWeight[fight.battleDogNumber] * gain / 100 * (hp / 2) / 100;
        case BUFF_SPEED_DOWN: return gain * (hp / 4) / 100;
        case BUFF_MAGIC_DOWN: return gain * (hp / 2 * 3 / 2) / 100;
        default: return 0;
        }
    }

    int Regeneration() const {
        const bool isWanted = Random(0, 100) >= user.temper.simAddCure / 2;
        return isWanted && fight.regeneration.turnsLeft == 0 ? REGENERATION_SCORE : 0;
    }

    int Charge() const {
        // This shortcut leaves out the bead, accuracy, criticals and added effect that Damage
        // would count.
        if (skill.simPower >= 1) return GetDamageMath(user, target, {.power = skill.simPower}).damage;
        if (skill.kind != KIND_CHARGE) return 0;
        return Damage({.power = skill.power, .withMagic = true, .element = skill.element});
    }

    int AddedEffect() const {
        if (skill.addEffect < 1) return 0;
        const BattleCharaData& bearer = skill.target == AIM_OWN_SIDE ? user : target;
        // The effect is scored as if its bearer used it on its own signal. The recursion ends at a
        // skill whose addEffect is below 1.
        const int score = Doubted(ScoreSkill(fight, bearer, skill.addEffect, bearer.signal), skill.addRate);
        return score * Random(100, 150) / 100;
    }

    /// Marks down what may not come off; an optimist's guess lies between the chance and certainty.
    int Doubted(int score, int chance) const {
        // With a chance of 80, a simAddAcc of 125 just reaches certainty. Below that, a score of
        // 200 becomes something from 160 to 200.
        const bool isCertain = user.temper.simAddAcc * chance >= 100 * 100;
        return isCertain ? score : score * Random(chance, 100) / 100;
    }

    const Fight& fight;
    const SkillData& skill;
    const BattleCharaData& user;
    const BattleCharaData& target;
};

} // namespace

int ScoreSkill(const Fight& fight, const BattleCharaData& user, int skillID, int targetSignal) {
    const SkillData& skill = fight.Skill(skillID);
    int score = 0;
    // Scores add up over the targets, so a skill that reaches several gains by it, and one without
    // targets is worth 0.
    for (const BattleCharaData* target : SkillTargets(fight, skill, user, targetSignal)) {
        score += Estimate(fight, skill, user, *target).Score();
    }
    return score;
}
