#pragma once

#include "platform/table.h"

/// The party, as the main room hands it to the battle.
class BattleParty {
public:
    void SetBattleData(int dogCount, const Table<int, 4>& dogs, int tool);
    void SetBattleDogEquip(int slot, int weaponID, int armorID);
    /// Gives the slot the skills that this weapon has for this dog.
    void SetBattleDogSkill(int slot, int dogID, int weaponID);
    /// Both 0 without a weapon.
    Table<int, 2> GetDogSkill(int dogID, int weaponID) const;

    int battleDogNumber = 0;
    Table<int, 4> battleDogs;
    int battleItem = 0;
    Table<int, 4> battleDogWeapon;
    Table<int, 4> battleDogArmor;
    Table<Table<int, 2>, 4> battleDogSkill;
};
