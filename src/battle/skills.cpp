/*
 * Resolves a skill on everyone it reaches and reports the outcome to the fight's view. impactSkill
 * takes the skill and aim from the user, SkillTargets turns them into a list of combatants, and a
 * short-lived Impact for each target picks a handler by genre first, then by exact kind. Added
 * effects and counters are not resolved on the spot but handed to Fight, to be played later as
 * actions of their own. CheckFinishBuff is the matching clean-up, which counts down the buffs and
 * drops the stances and taunts set here.
 */
#include "battle/skills.h"

#include "battle/skill_terms.h"
#include "data/fixed_tables.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

constexpr int ADDED_EFFECT_DELAY = 30;
constexpr int COUNTERABLE = 1;
constexpr int TIRED_PERCENT = 70;

// Hit points pass unscaled. The rest is integer arithmetic that rounds down: at 70 percent an
// attack of 45 becomes 31.
BattlerStats Scaled(const BattlerStats& stats, int percent) {
    return {stats.hp, stats.attack * percent / 100, stats.defense * percent / 100, stats.speed * percent / 100,
            stats.magic * percent / 100};
}

/// One skill landing on one target.
class Impact {
public:
    Impact(Fight& fight, int skillID, BattleCharaData& user, BattleCharaData& target)
        : fight(fight), view(fight.view), skillID(skillID), skill(fight.Skill(skillID)), user(user), target(target) {}

    // Genre is kind / 10, so whole ranges of kinds are caught before the switch looks at single
    // ones. A kind that matches nothing ends without effect or log line.
    void Resolve() {
        const int genre = GenreOf(skill);
        if (genre == GENRE_DAMAGE) return Strike();
        if (IsBuff(genre) || IsDebuff(genre)) return ApplyBuff(genre);
        if (genre == GENRE_STANCE) return TakeStance();
        switch (skill.kind) {
        case KIND_HEAL: return Heal();
        case KIND_REGENERATION: return StartRegeneration();
        case KIND_DRAGON_DANCE: return view.StartScript("X_EV_RYUMAI");
        case KIND_SHOW: return ShowHit();
        case KIND_STUN: return Stun();
        case KIND_TAUNT: return Taunt();
        case KIND_GEM_GLEAM:
            return view.ShowBanner(Text{"朱雀の神珠が眩く光だした！", "Suzaku's Divine Gem gleams brightly!"});
        case KIND_GEM_SPENT: return SpendGem();
        // For this kind `power` is no strength but the ID of the skill to use next.
        case KIND_CHARGE: user.nextUseSkill = skill.power; return;
        }
    }

private:
    // The sign of the damage tells the outcome: above zero is a wound, zero a deflected blow,
    // below zero a miss. PlainBlow lands for sure and is never critical, so both chances must be
    // set before GetDamageMath rolls.
    void Strike() {
        Blow blow = PlainBlow(skill);
        blow.hitChance = HitChance(user, target, skill.acc);
        blow.criticalChance = skill.crit;
        const BlowResult result = GetDamageMath(user, target, blow);
        // A deflected blow may still carry its added effect; a miss may not.
        if (result.damage >= 0) CheckAddtionalEffect();

        // A skill without power shows its effect and a reaction but costs no hit points and logs
        // no damage, whatever was rolled above.
        if (skill.power < 1) {
            PlayHitEffect();
            return React(1);
        }
        if (result.damage > 0) {
            Wound(result);
        } else if (result.damage == 0) {
            view.EntryBattleLog(Text{target.name + "は攻撃を受け流した", target.name + " deflects the attack."});
        } else {
            Evade();
        }
        React(result.damage);
    }

    void Wound(const BlowResult& result) {
        // Hit points go down before React runs, because React gives the heavy knock to a target
        // whose st_hp is below 1.
        fight.DamageBattleHp(target, result.damage);
        if (result.isCritical) view.EntryBattleLog(Text{"必殺の一撃！", "A critical hit!"});
        view.EntryBattleLog(Text{"{}へ{}ダメージ!", "{} takes {} damage!"}.format(target.name, result.damage));
        PlayHitEffect();
    }

    void Evade() {
        view.EntryBattleLog(
            Text{"ミス！" + target.name + "は攻撃を回避した", "Miss! " + target.name + " evades the attack."});
        // A counter needs the stance, a counterable skill and an opponent from the other side.
        // Clearing the flag below lets one stance answer a single evaded blow.
        if (!target.isCounter || skill.counterGenre != COUNTERABLE || target.pos_side == user.pos_side) return;
        fight.EntryCounter(target, SKILL_COUNTER, user);
        target.isCounter = false;
    }

    void React(int damage) {
        if (skill.hitAction != 0) return view.SetBattleAction(target, target.IsDog() ? ALLY_THROWING : ENEMY_NOCKBACK);
        // With st_hpMax 800 the limit is 50: 50 damage gives the small recoil, 51 the full one.
        if (damage > target.st_hpMax / 16 || target.st_hp < 1) {
            return view.SetBattleAction(target, target.IsDog() ? ALLY_NOCKBACK : ENEMY_NOCKBACK);
        }
        view.SetBattleAction(target, target.IsDog() ? ALLY_NOCKBACK_S : ENEMY_NOCKBACK_S);
    }

    void ApplyBuff(int buff) {
        // A draw equal to acc already counts as resisted, so an acc of 0 never lands.
        if (Random(0, 100) >= skill.acc) return LogResisted();
        if (target.AddBuffer(buff, skill.power, TurnsOf(skill)) == 0) {
            view.EntryBattleLog(Text{skill.name + "の効果がなかった", skill.name + " has no effect."});
        } else {
            ShowHit();
            if (skill.kind == KIND_COUNTER_STANCE) user.isCounter = true;
        }
        // Rolled even when the buff itself had no effect; a resisted one has returned before this.
        CheckAddtionalEffect();
    }

    void Heal() {
        // The dogs share one pool of hit points, and HealAmount measures that pool: of 500 at
        // most, power 30 offers 150, or 75 under heal-down, and no more than is missing.
        if (!target.IsDog()) return;
        fight.HealBattleHp(target, HealAmount(fight, skill));
        CheckAddtionalEffect();
        PlayHitEffect();
    }

    void StartRegeneration() {
        // Replaces a regeneration that is still running instead of adding to it. `power` is the ID
        // of the skill that TurnEngine::FinishAction queues once a turn while turnsLeft lasts.
        fight.regeneration = {.user = &user, .skill = skill.power, .turnsLeft = TurnsOf(skill)};
        PlayHitEffect();
    }

    void Stun() {
        // A higher registStan makes the stun likelier: 50 with an acc of 80 gives 40, so draws
        // from 0 to 39 stun.
        if (Random(0, 100) >= target.registStan * skill.acc / 100) return LogResisted();
        LogHit();
        // Overwrites the skill planned for this turn, which is read when the target's place in the
        // turn list comes up. It cannot undo an action already begun.
        target.turnUseSkill = target.IsDog() ? SKILL_DOG_STUNNED : SKILL_ENEMY_STUNNED;
    }

    void Taunt() {
        user.isGurad = true;
        target.provNumber = user.signal;
        PlayHitEffect();
    }

    /// Borne by the dog that the gem's blaze struck, but it is the boss who is left exhausted.
    void SpendGem() {
        if (view.IsScriptRunning()) return;
        view.StartScript("X_EV_SUZAKU_BATTLE_STAGE4");
        // Relies on the boss still being the one whose action is running. The cut is taken from
        // its EnemyStats, not from its present stats, so it does not compound.
        BattleCharaData& boss = *fight.activeBattler;
        boss.SetStats(Scaled(fight.EnemyStats(boss.kind), TIRED_PERCENT));
        fight.ResetHealPower();
    }

    void TakeStance() {
        const BattlerStats stats = fight.EnemyStats(user.kind);
        if (skill.kind == KIND_STANCE_ATTACK || skill.kind == KIND_STANCE_DEFENSE) {
            // From a base attack of 80 and defense of 60, the attack stance gives 100 and 45, the
            // defense stance 60 and 75. Speed and magic stay as they are.
            const int shift = skill.kind == KIND_STANCE_ATTACK ? 25 : -25;
            user.st_atk = stats.attack * (100 + shift) / 100;
            user.st_def = stats.defense * (100 - shift) / 100;
        } else if (skill.kind == KIND_STANCE_RESTORED) {
            user.SetStats(stats);
            if (skill.power == ENEMY_SUZAKU) view.StartScript("X_EV_SUZAKU_BATTLE_STAGE5");
        } else if (skill.kind == KIND_STANCE_TIRED) {
            user.SetStats(Scaled(stats, TIRED_PERCENT));
        }
        ShowHit();
    }

    /// The bearer performs the added skill on itself a little later.
    void CheckAddtionalEffect() {
        if (skill.addEffect < 1 || Random(0, 100) >= skill.addRate) return;
        BattleCharaData& bearer = skill.target == AIM_OWN_SIDE ? user : target;
        bearer.useSkill = skill.addEffect;
        bearer.useTarget = bearer.signal;
        // When the timer runs out the bearer's puppet starts the action, and its impact brings the
        // skill set above back through impactSkill.
        fight.SetTimerBattelActon(ADDED_EFFECT_DELAY, bearer, fight.Skill(skill.addEffect).action);
    }

    void LogResisted() {
        view.EntryBattleLog(
            Text{"ミス！" + target.name + "に効かなかった", "Miss! It has no effect on " + target.name + "."});
    }

    void LogHit() { fight.EntrySkillHitLog(skillID, user, target); }
    void PlayHitEffect() { view.SetSkillEffect(skill.hitEffect, user, target); }

    void ShowHit() {
        LogHit();
        PlayHitEffect();
    }

    Fight& fight;
    FightView& view;
    const int skillID; ///< The user's `useSkill` may change meanwhile, to an added effect of its own.
    const SkillData& skill;
    BattleCharaData& user;
    BattleCharaData& target;
};

} // namespace

// A signal that names nobody yields an empty list, so the skill then does nothing.
Battlers SkillTargets(const Fight& fight, const SkillData& skill, const BattleCharaData& user, int targetSignal) {
    switch (skill.area) {
    case AREA_RANDOM: return {&fight.DrawBattler(skill.target == AIM_EVERYBODY ? SIGNAL_OTHERS : targetSignal, user)};
    case AREA_EVERYBODY: return fight.GetTargetSideBattler(SIGNAL_EVERYBODY, user);
    case AREA_SIDE: return fight.GetTargetSideBattler(targetSignal, user);
    }
    BattleCharaData* target = fight.GetTargetBattler(targetSignal);
    return target ? Battlers{target} : Battlers{};
}

void impactSkill(Fight& fight, BattleCharaData& user) {
    // Copied before the loop, since an added effect may write a new `useSkill` into the user while
    // later targets still wait for this one.
    const int skillID = user.useSkill;
    for (BattleCharaData* target : SkillTargets(fight, fight.Skill(skillID), user, user.useTarget)) {
        Impact(fight, skillID, user, *target).Resolve();
    }
}

int AddBattleStatus(int buff, BattleCharaData& target, int power, int turns, bool isSim) {
    return isSim ? target.BuffGain(buff, power, turns) : target.AddBuffer(buff, power, turns);
}

bool CheckFinishBuff(Fight& fight) {
    bool woreOff = false;
    for (BattleCharaData* who : fight.btChara) {
        if (!who->isLive) continue;
        for (int buff = BUFF_ATTACK_DOWN; buff < BUFF_ID_COUNT; ++buff) {
            if (who->CountDownBuffer(buff)) continue;
            woreOff = true;
            const std::string name = FixedTables::statusBuffName[buff];
            // A buff without a name wears off silently but still counts in the answer.
            if (name.empty()) continue;
            fight.view.EntryBattleLog(
                Text{who->name + "の" + name + "が切れた", who->name + "'s " + name + " wears off."});
        }
        who->isGurad = false;
        who->isCounter = false;
        who->provNumber = SIGNAL_NONE;
    }
    return woreOff;
}
