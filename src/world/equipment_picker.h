#pragma once

#include "platform/table.h"

struct YOmakaseBattleData;

/// How well a weapon, or an armour, suits one dog of an auto battle.
struct EquipmentPoint {
    int weaponID = 0;
    int powerPoint = 0;
    int needSpeed = 0; ///< the speed that a weapon's skills want of the armour
};

/// Best first.
using EquipmentRanking = List<EquipmentPoint>;

constexpr int AUTO_PARTY_MAX = 3;
/// One entry for each dog of an auto battle.
template <class T> using PartyTable = Table<T, AUTO_PARTY_MAX>;

/// The guide outfits the party of an auto battle with the best that the player holds.
class EquipmentPicker {
public:
    /// Null for a battle without a recommendation, which cannot be left to the guide.
    YOmakaseBattleData* GetOmakaseBattleSetData(int battleID);
    /// Fills the five fields below.
    void SetOmakaseEquipment(int battleID, const YOmakaseBattleData& yobData);

    EquipmentPoint GetSkillPowerPoint(int weaponID, int dogID, int atkPar, int healPar, int sptPar, int multiPar) const;
    EquipmentRanking ListupUseWeapon(int dogID, int atkPar, int healPar, int sptPar, int multiPar) const;
    EquipmentRanking ListupUseArmor(int dogID, int RecDef, int DefPar, int RecMdef, int MDefPar, int AtkPar, int SpdPar,
                                    int MagPar, const Table<Table<int, 2>, 4>& regPar) const;
    /// Deals held items out to the slots that have none, and notes each one's place in its slot's ranking.
    void SelectUseEquipment(int dogNumber, const PartyTable<EquipmentRanking>& lists, bool isWeapon,
                            PartyTable<int>& picks, PartyTable<int>& places) const;
    /// Gives a slot that falls short its recommended item, if another slot has that. True when anything moved.
    bool CheckRecEquipOtherUse(int dogNumber, PartyTable<bool>& isOverSpec, PartyTable<int>& useEquip,
                               const PartyTable<int>& recEquip) const;

    PartyTable<int> useWeapon, useArmor;            ///< 0 for none
    PartyTable<bool> weaponOverSpec, armorOverSpec; ///< the pick is as good as the recommended one
    int useTool = 0;
};
