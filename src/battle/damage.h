// The arithmetic of one blow.
#pragma once

#include "battle/battle_ids.h"

class BattleCharaData;

/// An accuracy from which a skill cannot miss.
constexpr int SURE_HIT = 200;

struct Blow {
    int power = 100;
    bool withMagic = false;    ///< Driven by the attacker's magic, not its attack.
    bool againstMagic = false; ///< Met by magic defence.
    int element = ELEMENT_NONE;
    int hitChance = 100;
    int criticalChance = 0;
};

struct BlowResult {
    int damage = 0; ///< 0 is deflected, and less a miss.
    bool isCritical = false;
};

int HitChance(const BattleCharaData& attacker, const BattleCharaData& target, int skillAccuracy);
BlowResult GetDamageMath(const BattleCharaData& attacker, const BattleCharaData& target, const Blow& blow);
