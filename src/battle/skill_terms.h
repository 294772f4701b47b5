// How a skill's numbers are read, alike when it is resolved and when it is scored.
#pragma once

#include <algorithm>

#include "battle/damage.h"
#include "battle/fight.h"
#include "data/master_records.h"

inline int GenreOf(const SkillData& skill) {
    return skill.kind / 10;
}

inline bool IsDebuff(int genre) {
    return (genre >= BUFF_ATTACK_DOWN && genre <= BUFF_MAGIC_DOWN) || genre == BUFF_ACCURACY_DOWN ||
           genre == BUFF_EVASION_DOWN;
}

inline bool IsBuff(int genre) {
    return (genre >= BUFF_ATTACK_UP && genre <= BUFF_MAGIC_UP) ||
           (genre >= BUFF_ACCURACY_UP && genre <= BUFF_BEAD_DEFENSE) || genre == BUFF_EVASION_UP;
}

/// A buff and a regeneration keep their length where a blow keeps its critical chance.
inline int TurnsOf(const SkillData& skill) {
    return skill.crit;
}

/// The skill as a blow that is sure to land and never critical.
inline Blow PlainBlow(const SkillData& skill) {
    const bool isMagic = skill.kind % 10 >= 5;
    return {.power = skill.power, .withMagic = isMagic, .againstMagic = isMagic, .element = skill.element};
}

inline int HealAmount(const Fight& fight, const SkillData& skill) {
    const int offered = fight.dogsHpMax * skill.power / (fight.isHealDown ? 200 : 100);
    return std::min(offered, fight.dogsHpMax - fight.dogsHp);
}
