#pragma once

#include "platform/table.h"

/// The orders of an item box tab (`SaveData::itemSort`). Tools have no strength order.
enum SortKind : int { SORT_HELD = 0, SORT_CATALOG = 1, SORT_STRENGTH = 2 };

/// One row of a sorted view: what it is, and where it stands in the player's list.
struct HeldEntry {
    int id = 0;
    int position = 0;

    bool operator==(const HeldEntry&) const = default;
};

/// What the player holds, and who wears it.
class Belongings {
public:
    static constexpr int NO_DOG = -1;

    /// To the tools or the valuables, up to the stack limit.
    void GetQuestItem(int iID, int val);
    /// Adds servings of the food whose goods uid is `fid`, and returns the new stock. The shops keep the limit.
    int GetFood(int fid, int val);
    /// Half the item's price.
    int GetSellPrice(int iID) const;

    bool CheckIsHaveWeapon(int iID) const;
    bool CheckIsHaveArmor(int iID) const;

    // Ids that the master tables do not know are left out; an unknown sort kind lists nothing.
    List<HeldEntry> GetHaveWeaponList(int sortKind) const;
    List<HeldEntry> GetHaveArmorList(int sortKind) const;
    List<HeldEntry> GetHaveItemList(int sortKind) const;
    List<HeldEntry> GetHaveExItemList(int sortKind) const;

    /// The first dog of the pack but `selfNumber` that wears it, or NO_DOG.
    int CheckEquipedWeapon(int wid, int selfNumber) const;
    int CheckEquipedArmor(int wid, int selfNumber) const;
    bool CheckGoodAtWeapon(int dogNumber, int weaponID) const;
};
