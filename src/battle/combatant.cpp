/*
 * Holds one fighter's values, gear bonuses and buffs, and answers its effective stats. InitStatus
 * must come first, since Wear and Carry add to what it sets. Buffs live in slots, while the
 * getters read only addStatus, a copy of the powers by id, so a change to the slots has to be
 * followed by ReCheckBuffStatus.
 */
#include "battle/combatant.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "data/ids.h"
#include "data/master_records.h"

namespace {

/// Armour effects from this one on lower the rates of the elements, starting with fire.
constexpr int FIRST_WARD_EFFECT = 50;
constexpr int WARD_TOOL_POWER = 50;

/// Stands for "applied" when a stronger buff happens to be worth just as much as the one that it replaces.
constexpr int EVEN_TRADE = -5;

} // namespace

void BattleCharaData::InitStatus(int id, int slot, std::string logName, const BattlerStats& stats, int side,
                                 int stunRate) {
    // Starting from a fresh record also drops the old buffs, skills, temper and routine, which a
    // field by field refill could leave behind.
    BattleCharaData fresh;
    fresh.signal = signal;
    fresh.turnUseSkill = turnUseSkill;
    fresh.turnUseTarget = turnUseTarget;
    *this = std::move(fresh);

    isLive = true;
    kind = id;
    cID = slot;
    name = std::move(logName);
    pos_side = side;
    st_hp = st_hpMax = stats.hp;
    SetStats(stats);
    registStan = stunRate;
    // Armour and amulets subtract from this 100, so putting them on before this point would have
    // no lasting effect.
    for (int& rate : registPower) rate = 100;
    ReCheckBuffStatus();
}

void BattleCharaData::SetStats(const BattlerStats& stats) {
    st_atk = stats.attack;
    st_def = stats.defense;
    st_spd = stats.speed;
    st_mag = stats.magic;
    st_mdef = (stats.defense + stats.magic) / 2;
}

void BattleCharaData::Wear(const ArmorData& armor) {
    st_hpMax += armor.hp;
    st_atk += armor.str;
    st_def += armor.def;
    st_spd += armor.speed;
    st_mag += armor.mag;
    // Halved apart from the base value, so rounding can cost a point: defence 5 and magic 4 give
    // 4, and armour with 1 defence adds 0, though (6 + 4) / 2 is 5.
    st_mdef += (armor.def + armor.mag) / 2;
    // Set, not added: the armour worn last decides the evasion.
    st_eva = armor.eva;
    for (int i = 0; i < armor.exEffect.size(); ++i) {
        // Effect 50 maps to fire and 51 to the element after it. Effects outside the range of
        // elements are passed over.
        const int element = ELEMENT_FIRE + armor.exEffect[i] - FIRST_WARD_EFFECT;
        if (element >= ELEMENT_FIRE && element < ELEMENT_COUNT) registPower[element] -= armor.exPower[i];
    }
}

void BattleCharaData::Carry(int tool) {
    if (IsBoostTool(tool)) {
        const int bonus = tool == ITEM_BOOST_SECOND_ROLL ? 2 : 4;
        st_atk += bonus;
        st_def += bonus;
        st_spd += bonus;
        st_mdef += bonus / 2;
    } else if (tool >= ITEM_FIRE_AMULET && tool <= ITEM_BOLT_AMULET) {
        // The amulets' ids follow the order of the elements. One amulet takes its element from 100
        // to 50 percent.
        registPower[ELEMENT_FIRE + tool - ITEM_FIRE_AMULET] -= WARD_TOOL_POWER;
    }
}

void BattleCharaData::SetSimRate(int acc, int crt, int buff, int kenjitsu, int cure) {
    const auto keep = [](int& weight, int value) {
        if (value >= 0) weight = value;
    };
    keep(temper.simAddAcc, acc);
    keep(temper.simAddCrit, crt);
    keep(temper.simBuffRate, buff);
    keep(temper.simKenjitsu, kenjitsu);
    keep(temper.simAddCure, cure);
}

void BattleCharaData::SetSkill(int id) {
    if (id > SKILL_NONE) skill.push_back(id);
}

int BattleCharaData::BuffGain(int id, int power, int turns) const {
    // This comes before the look at the held buff, so with all slots in use even a stronger
    // version of a held buff gains nothing.
    if (buffs.count() >= BUFF_SLOTS) return 0;
    const Buff held = HeldBuff(id);
    if (held.turns <= 0) return power * turns;
    if (held.power >= power) return 0;
    // Against a held 10 for 3 turns, worth 30, a buff of 20 for 2 gains 10. One of 20 for 1 gains
    // -10 and still replaces it, and 15 for 2 comes out even and is reported as EVEN_TRADE.
    const int gain = power * turns - held.power * held.turns;
    return gain == 0 ? EVEN_TRADE : gain;
}

int BattleCharaData::AddBuffer(int id, int power, int turns) {
    // Measured before the slots change, because it compares with the buff that is about to be
    // replaced.
    const int gain = BuffGain(id, power, turns);
    if (buffs.count() >= BUFF_SLOTS) return gain;
    const int slot = CheckBuffer(id);
    if (slot == NO_BUFF) {
        buffs.push_back({id, power, turns});
    } else if (gain != 0) {
        buffs[slot] = {id, power, turns};
    }
    ReCheckBuffStatus();
    return gain;
}

bool BattleCharaData::CountDownBuffer(int id, int downValue) {
    // Stays true for a buff that was not held at all; only running out during this call makes it
    // false.
    bool isHolding = true;
    // Goes backwards because removing a slot moves the later ones up.
    for (int slot = buffs.count() - 1; slot >= 0; --slot) {
        // The turns are lowered inside the condition, and only for a matching id, since || stops
        // before the subtraction otherwise.
        if (buffs[slot].id != id || (buffs[slot].turns -= downValue) > 0) continue;
        RemoveBuffer_Number(slot);
        isHolding = false;
    }
    return isHolding;
}

int BattleCharaData::CheckBuffer(int id) {
    for (int slot = 0; slot < buffs.count(); ++slot) {
        if (buffs[slot].id != id) continue;
        if (buffs[slot].turns > 0) return slot;
        // Stepping back lets the loop look at the slot that has just moved into this place.
        RemoveBuffer_Number(slot--);
    }
    return NO_BUFF;
}

void BattleCharaData::RemoveBuffer(int id) {
    for (int slot = buffs.count() - 1; slot >= 0; --slot)
        if (buffs[slot].id == id) RemoveBuffer_Number(slot);
}

void BattleCharaData::RemoveBuffer_Number(int slot) {
    if (!buffs.has(slot)) return;
    buffs.erase(buffs.begin() + slot);
    ReCheckBuffStatus();
}

void BattleCharaData::ReCheckBuffStatus() {
    addStatus = {};
    for (const Buff& buff : buffs)
        if (addStatus.has(buff.id)) addStatus[buff.id] = buff.power;
}

BattleCharaData::Buff BattleCharaData::HeldBuff(int id) const {
    // Passes over expired slots without removing them, unlike CheckBuffer, so BuffGain can stay
    // const.
    const auto held = std::ranges::find_if(buffs, [id](const Buff& buff) { return buff.id == id && buff.turns > 0; });
    return held == buffs.end() ? Buff{} : *held;
}

int BattleCharaData::GetAtk() const {
    // Raises are summed first and the lowering is applied to the result: 100 with 50 up and 20
    // down gives 150, then 120, not 130.
    return Buffed(st_atk, BuffPower(BUFF_ATTACK_UP) + BuffPower(BUFF_BEAD_ATTACK), BuffPower(BUFF_ATTACK_DOWN));
}

int BattleCharaData::GetDef() const {
    return Buffed(st_def, BuffPower(BUFF_DEFENSE_UP) + BuffPower(BUFF_BEAD_DEFENSE), BuffPower(BUFF_DEFENSE_DOWN));
}

int BattleCharaData::GetMDef() const {
    return Buffed(st_mdef, BuffPower(BUFF_DEFENSE_UP) + BuffPower(BUFF_BEAD_DEFENSE), BuffPower(BUFF_DEFENSE_DOWN));
}

int BattleCharaData::GetSpd() const {
    return Buffed(st_spd, BuffPower(BUFF_SPEED_UP), BuffPower(BUFF_SPEED_DOWN));
}

int BattleCharaData::GetMag() const {
    return Buffed(st_mag, BuffPower(BUFF_MAGIC_UP) + BuffPower(BUFF_BEAD_ATTACK), BuffPower(BUFF_MAGIC_DOWN));
}

int BattleCharaData::GetAcc() const {
    // Accuracy is a percentage around 100, while evasion is counted from 0 and subtracted from the
    // chance to hit.
    return 100 + BuffPower(BUFF_ACCURACY_UP) - BuffPower(BUFF_ACCURACY_DOWN);
}

int BattleCharaData::GetEva() const {
    return BuffPower(BUFF_EVASION_UP) - BuffPower(BUFF_EVASION_DOWN);
}

int BattleCharaData::GetIndexStatus(int index) const {
    constexpr int MAXIMUM_HP = 0, CURRENT_HP = 10;
    if (index == MAXIMUM_HP) return st_hpMax;
    if (index == CURRENT_HP) return st_hp;
    if (index < BUFF_ATTACK_DOWN || index > BUFF_MAGIC_UP) return 0;
    const Table<int, 4> values{GetAtk(), GetDef(), GetSpd(), GetMag()};
    // Ids four apart share a value: an offset of 5 from BUFF_ATTACK_DOWN leaves 1, which is
    // defence.
    return values[(index - BUFF_ATTACK_DOWN) % values.size()];
}

std::string BattleCharaData::debug_checkBuff() const {
    std::string text;
    for (const Buff& buff : buffs)
        if (buff.turns > 0) text += fmt::format("{}:{} t({})", buff.id, buff.power, buff.turns);
    return text;
}
