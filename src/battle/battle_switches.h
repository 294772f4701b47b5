#pragma once

#include "data/game_enums.h"

/// The debug switches that bend a fight.
class BattleSwitches {
public:
    bool isSkillDebug = false;         ///< Nobody's hit points change.
    bool isMuteking = alldebugOn;      ///< An empty party pool refills.
    bool isMutekingPower = alldebugOn; ///< The dogs fight with five times their base values.
    int debugWeapon = 0;               ///< The weapon that every combatant holds.
    int debugCheckDogSkill = 0;        ///< The dogs' only skill.
    int debugCheckEnemySkill = 0;      ///< The enemies' only skill.
};
