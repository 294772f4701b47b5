/*
 * Keeps the roster of a battle and carries out the basic changes to it: filling records from the
 * master tables, numbering the living for targeting, moving hit points and queueing later events.
 * The dogs share one pool in dogsHp while enemies have their own st_hp, and damage and healing
 * branch on that. Counters and timed actions are only stored here, as pointers to the combatants.
 * ListBattlers has to run before a lookup by signal, because those search btChara.
 */
#include "battle/fight.h"

#include <algorithm>

#include "data/ids.h"
#include "data/master_tables.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tamlib/markup.h"

namespace {

constexpr int COUNTER_QUEUE_MAX = 6;
constexpr int DEATH_FRAMES = 120;
constexpr int ENEMY_SKILLS = 3;

/// Each of the pack weighs its options in its own way; other dogs keep the usual weights.
void SetTemper(BattleCharaData& dog) {
    constexpr int KEEP = -1;
    switch (dog.kind) {
    case 0: return dog.SetSimRate(KEEP, KEEP, KEEP, 170, KEEP);
    case 1: return dog.SetSimRate(KEEP, KEEP, 70, 150, 130);
    case 2: return dog.SetSimRate(KEEP, KEEP, KEEP, 180, 80);
    case 3: return dog.SetSimRate(KEEP, 120, 50, 220, 50);
    }
}

int PoolPercent(int tool) {
    if (tool == ITEM_BOOST_SECOND_ROLL) return 125;
    return tool == ITEM_BOOST_SURE_SUCCESS ? 150 : 100;
}

} // namespace

void Fight::EntryParty(const List<PartyMember>& party, int tool) {
    battleDogNumber = party.count();
    dogsHpMax = 0;
    for (int slot = 0; slot < party.count(); ++slot) {
        EntryDog(slot, party[slot], tool);
        dogsHpMax += battleCDog[slot].st_hpMax;
    }
    // The tool's bonus is applied once, to the sum, so the dogs' own st_hpMax does not show it:
    // 400 becomes 500 at 125 percent. Integer division drops any fraction.
    dogsHp = dogsHpMax = dogsHpMax * PoolPercent(tool) / 100;
}

void Fight::EntryDog(int slot, const PartyMember& member, int tool) {
    BattleCharaData& dog = battleCDog[slot];
    dog.InitStatus(member.dogID, slot, EscapeMarkup(member.name), member.stats, SIDE_PARTY, 100);
    Arm(dog, member.weapon);
    if (member.armor > 0) dog.Wear(data.armorData[member.armor]);
    dog.Carry(tool);
    SetTemper(dog);

    if (switches.debugCheckDogSkill > 0) return dog.SetSkill(switches.debugCheckDogSkill);
    dog.SetSkill(member.skills[0] > 0 ? member.skills[0] : SKILL_NIP);
    dog.SetSkill(member.skills[1] > 0 ? member.skills[1] : SKILL_TACKLE);
}

void Fight::Arm(BattleCharaData& who, int weapon) const {
    // The debug weapon goes to whoever is armed here, enemies included, though they are passed
    // weapon 0 and otherwise keep the power they were set up with.
    if (switches.debugWeapon > 0) weapon = switches.debugWeapon;
    if (weapon > 0) who.weaponPower = 100 + data.weaponData[weapon].basePower;
}

void Fight::EntryEnemies(const Table<int, ENEMY_SLOTS>& enemyIDs, int bossScript) {
    // Has to be cleared before the slots are filled, since EntryEnemyData raises it for some
    // bosses.
    notEnemyRemove = false;
    reinforcements.clear();
    battleEventID = bossScript;
    bScriptePhase = BOSS_OPENING;
    ResetEnemyData();
    for (int slot = 0; slot < ENEMY_SLOTS; ++slot)
        if (enemyIDs[slot] >= 0) EntryEnemy(slot, enemyIDs[slot]);
    AddEnemyABCName();
}

void Fight::ResetEnemyData() {
    // Records are overwritten in place, so pointers to these slots stay valid but now show blank
    // combatants.
    for (BattleCharaData& enemy : battleCEnemy) enemy = {};
}

BattlerStats Fight::EnemyStats(int enemyID) const {
    const auto& row = data.enemyStatusData[enemyID];
    return {row[ENEMY_HP], row[ENEMY_ATTACK], row[ENEMY_DEFENSE], row[ENEMY_SPEED], row[ENEMY_MAGIC]};
}

void Fight::EntryEnemy(int slot, int enemyID) {
    EntryEnemyData(slot, enemyID);
    view.ShowEnemy(battleCEnemy[slot]);
}

void Fight::EntryEnemyData(int slot, int enemyID) {
    const auto& row = data.enemyStatusData[enemyID];
    BattleCharaData& enemy = battleCEnemy[slot];
    enemy.InitStatus(enemyID, slot, data.enemyName[enemyID], EnemyStats(enemyID), SIDE_ENEMY, row[ENEMY_STUN]);
    Arm(enemy, 0);
    enemy.registPower = data.enemyStatusRegElement[enemyID];
    enemy.routine.thinkPattern = enemyID;

    // A boss's first form cannot fall; its script swaps in the second, which falls without leaving the stage.
    enemy.isUnDead = enemyID == ENEMY_SEIRYU_DROWSY || enemyID == ENEMY_SUZAKU_CALM;
    if (enemyID == ENEMY_SEIRYU || enemyID == ENEMY_SUZAKU) {
        enemy.downMotion = -1;
        notEnemyRemove = true;
    }

    if (switches.debugCheckEnemySkill > 0) {
        enemy.SetSkill(switches.debugCheckEnemySkill);
    } else {
        for (int i = 0; i < ENEMY_SKILLS; ++i) enemy.SetSkill(row[ENEMY_FIRST_SKILL + i]);
    }
}

void Fight::AddEnemyABCName() {
    for (const BattleCharaData& first : battleCEnemy) {
        // Namesakes are gathered before any is renamed, because first may be one of them and its
        // name changes too. Two live Frogs become Frog(A) and Frog(B); when the loop comes to the
        // second, it matches only itself and is left alone.
        Battlers namesakes;
        for (BattleCharaData& enemy : battleCEnemy) {
            if (enemy.isLive && enemy.name == first.name) namesakes.push_back(&enemy);
        }
        if (namesakes.count() < 2) continue;
        char letter = 'A';
        for (BattleCharaData* enemy : namesakes) {
            enemy->name += {'(', letter++, ')'};
            view.ShowEnemyName(*enemy);
        }
    }
}

void Fight::ListBattlers() {
    btChara.clear();
    const auto list = [this](BattleCharaData& who) {
        if (!who.isLive) return;
        // The count runs on across both sides: with three dogs standing, the first live enemy is
        // given 3, not 0, on top of its side's share. Signals are thus not slot numbers, and may
        // change at each listing.
        who.signal = who.pos_side * SIGNAL_ENEMY + btChara.count();
        btChara.push_back(&who);
    };
    for (BattleCharaData& dog : battleCDog) list(dog);
    for (BattleCharaData& enemy : battleCEnemy) list(enemy);
}

BattleCharaData* Fight::GetTargetBattler(int signal) const {
    const auto found = std::ranges::find(btChara, signal, &BattleCharaData::signal);
    return found == btChara.end() ? nullptr : *found;
}

Battlers Fight::GetTargetSideBattler(int signal, const BattleCharaData& user) const {
    const auto isNamed = [&](const BattleCharaData& who) {
        if (signal == SIGNAL_EVERYBODY) return true;
        // By slot number alone, so the foe in the user's own slot is spared too.
        if (signal == SIGNAL_OTHERS) return who.cID != user.cID;
        return SideOfSignal(who.signal) == SideOfSignal(signal);
    };
    Battlers named;
    for (BattleCharaData* who : btChara) {
        if (who->isLive && isNamed(*who)) named.push_back(who);
    }
    return named;
}

BattleCharaData& Fight::DrawBattler(int signal, const BattleCharaData& user) const {
    const Battlers named = GetTargetSideBattler(signal, user);
    // With nobody to choose from, the first listed combatant is returned, whatever its side or
    // state, so btChara must not be empty.
    return named.empty() ? *btChara[0] : *named[Random(0, named.count())];
}

BattleCharaData& Fight::BattlerByNumber(int number) {
    return number < SIGNAL_ENEMY ? battleCDog[number] : battleCEnemy[number % SIGNAL_ENEMY];
}

const SkillData& Fight::Skill(int id) const {
    return data.skillData[id];
}

void Fight::EntrySkillLog(int skillNumber, const BattleCharaData& actor, const BattleCharaData& target) {
    EntrySkillText(Skill(skillNumber).log, Skill(skillNumber), actor, target);
}

void Fight::EntrySkillHitLog(int skillNumber, const BattleCharaData& actor, const BattleCharaData& target) {
    EntrySkillText(Skill(skillNumber).hitlog, Skill(skillNumber), actor, target);
}

void Fight::EntrySkillText(const std::string& text, const SkillData& skill, const BattleCharaData& actor,
                           const BattleCharaData& target) {
    if (text.empty()) return;
    view.EntryBattleLog(
        replaceAll(replaceAll(replaceAll(text, "<skill>", skill.name), "<act>", actor.name), "<tar>", target.name));
}

void Fight::DamageBattleHp(BattleCharaData& who, int damage) {
    if (switches.isSkillDebug) damage = 0;
    if (who.IsDog()) {
        dogsHp -= damage;
        // Under isMuteking an emptied pool springs back to full instead of staying at 0.
        if (dogsHp <= 0) dogsHp = switches.isMuteking ? dogsHpMax : 0;
    } else {
        who.st_hp = std::max(who.st_hp - damage, 0);
        if (who.st_hp == 0) DeadBattler(who);
    }
    view.ShowHp(who);
    if (!switches.isSkillDebug) view.ShowDamage(who, damage);
}

void Fight::DeadBattler(BattleCharaData& who) {
    // Only sets the countdown; isLive is left as it was, so the fallen still count as targets for
    // now. An isUnDead enemy simply stays at 0 hit points.
    if (!who.isUnDead) who.deadCount = DEATH_FRAMES;
}

void Fight::HealBattleHp(BattleCharaData& who, int heal) {
    // isHealDown is not looked at here: a weakened amount must be worked out before the call.
    if (switches.isSkillDebug) heal = 0;
    if (who.IsDog()) {
        dogsHp = std::min(dogsHp + heal, dogsHpMax);
    } else {
        who.st_hp = std::min(who.st_hp + heal, who.st_hpMax);
    }
    view.ShowHp(who);
}

void Fight::DownHealPower() {
    isHealDown = true;
    view.ShowHealDown(true);
}

void Fight::ResetHealPower() {
    isHealDown = false;
    view.ShowHealDown(false);
}

void Fight::GetGyokuPower() {
    // The view gets the index from before the rise: with 2 beads held it is passed 2, and 3 are
    // held afterwards.
    if (beads.gyokuPower < BEADS_HELD_MAX) view.ShowBeadGranted(beads.gyokuPower++);
}

void Fight::EntryCounter(BattleCharaData& actor, int skill, BattleCharaData& target) {
    if (counterQueue.count() < COUNTER_QUEUE_MAX) counterQueue.push_back({&actor, skill, &target});
}

bool Fight::CheckTargetLive(int num) const {
    return counterQueue.has(num) && counterQueue[num].target->isLive;
}

void Fight::RemoveCounterData(int num) {
    // Later entries move down by one, so an index kept from before the call names another entry.
    if (counterQueue.has(num)) counterQueue.erase(counterQueue.begin() + num);
}

void Fight::ChangeEntryEnemy(int slot, int enemyID) {
    if (reinforcements.count() < ENEMY_SLOTS) reinforcements.push_back({slot, enemyID});
}

void Fight::SetTimerBattelActon(int frames, BattleCharaData& who, int action) {
    // A slot with framesLeft at 0 is free, so an action entered with 0 frames would not hold its
    // place. The fields are filled in the struct's order, not that of the parameters.
    const auto free = std::ranges::find(timedActions, 0, &TimedAction::framesLeft);
    if (free != timedActions.end()) *free = {&who, action, frames};
}
