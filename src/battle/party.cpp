/*
 * Keeps the dogs, gear and tool chosen for a battle, and looks up each slot's two skills from its
 * weapon.
 */
#include "battle/party.h"

#include "control/game_manager.h"

void BattleParty::SetBattleData(int dogCount, const Table<int, 4>& dogs, int tool) {
    battleDogNumber = dogCount;
    battleDogs = dogs;
    battleItem = tool;
}

void BattleParty::SetBattleDogEquip(int slot, int weaponID, int armorID) {
    battleDogWeapon[slot] = weaponID;
    battleDogArmor[slot] = armorID;
}

void BattleParty::SetBattleDogSkill(int slot, int dogID, int weaponID) {
    battleDogSkill[slot] = GetDogSkill(dogID, weaponID);
}

Table<int, 2> BattleParty::GetDogSkill(int dogID, int weaponID) const {
    // IDs below 1 stand for no weapon and must not reach the table.
    if (weaponID < 1) return {};
    const WeaponData& weapon = GM->weaponData[weaponID];
    // A nonzero exSkills takes the place of the second skill, whichever dog holds the weapon.
    return {weapon.skills[dogID][0], weapon.exSkills != 0 ? weapon.exSkills : weapon.skills[dogID][1]};
}
