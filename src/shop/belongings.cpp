/*
 * Answers questions about the player's items and builds the sorted lists of the item box. The held
 * lists are arrays with a separate count, which First cuts to their used part; View and GearView
 * then turn these ids into rows that remember their place in the player's list. Nothing is cached,
 * so each call reads the current state of GM.
 */
#include "shop/belongings.h"

#include "control/game_manager.h"

#include <algorithm>

namespace {

using Ids = std::span<const int>;

// The clamp keeps a count that is negative or larger than the array from reaching outside it. The
// result is a view into the array, not a copy.
Ids First(Ids ids, int count) {
    return ids.first(std::clamp(count, 0, static_cast<int>(ids.size())));
}

Ids HeldWeapons() {
    return First(GM->player->haveWeaponList, GM->player->haveWeaponNumber);
}

Ids HeldArmors() {
    return First(GM->player->haveArmorList, GM->player->haveArmorNumber);
}

bool Contains(Ids ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The held order and the catalogue order, which every kind of item has.
template <class Rows> List<HeldEntry> View(Ids held, const Rows& rows, Ids catalog, int sortKind) {
    List<HeldEntry> known;
    for (int position = 0; const int id : held) {
        if (rows.has(id) && rows[id].inData) known.push_back({id, position});
        // Counts ids that are left out too, so that positions still fit the player's list: held 5,
        // 99, 7 with 99 unknown gives 5 at 0 and 7 at 2.
        ++position;
    }
    if (sortKind == SORT_HELD) return known;

    List<HeldEntry> view;
    if (sortKind != SORT_CATALOG) return view;
    // With a catalogue of 7, 5 the same rows come out as 7 at 2, then 5 at 0. A held id that the
    // catalogue lacks does not appear, and one held twice appears once.
    for (const int id : catalog) {
        const auto found = std::ranges::find(known, id, &HeldEntry::id);
        if (found != known.end()) view.push_back(*found);
    }
    return view;
}

template <class Rows, class Row>
List<HeldEntry> GearView(Ids held, const Rows& rows, Ids catalog, int Row::*strength, int sortKind) {
    if (sortKind != SORT_STRENGTH) return View(held, rows, catalog, sortKind);

    // An exchange sort: equals may end up out of their held order.
    List<HeldEntry> view = View(held, rows, catalog, SORT_HELD);
    // Strongest first. With strengths 3, 3, 5 the 5 changes places with the first 3, which thereby
    // ends up behind the second.
    for (auto place = view.begin(); place != view.end(); ++place)
        for (auto later = place + 1; later != view.end(); ++later)
            if (rows[later->id].*strength > rows[place->id].*strength) std::iter_swap(place, later);
    return view;
}

List<HeldEntry> ToolView(Ids held, int sortKind) {
    // View has no strength order, so asking for one here gives an empty list.
    return View(held, GM->questItem, First(GM->toolSortData, GM->toolSortNumber), sortKind);
}

int Wearer(int DogStatus::*slot, int id, int selfNumber) {
    // The lowest dog number wins. Since numbers start at 0, a selfNumber of NO_DOG leaves nobody
    // out.
    for (int dog = 0; dog < DOG_STATUS_MAX; ++dog)
        if (dog != selfNumber && GM->dogStatus[dog].isJoin && GM->dogStatus[dog].*slot == id) return dog;
    return Belongings::NO_DOG;
}

} // namespace

void Belongings::GetQuestItem(int iID, int val) {
    if (GM->questItem[iID].IsValuable()) {
        GM->player->GetExItem(iID, val);
    } else {
        GM->player->GetItem(iID, val);
    }
}

int Belongings::GetFood(int fid, int val) {
    // `fid` has to be a food's goods uid, as the base is subtracted to get the index and the
    // result is not checked.
    return GM->player->haveFoodNumber[fid - GOODS_FOOD_BASE] += val;
}

int Belongings::GetSellPrice(int iID) const {
    // Halves are rounded down: a price of 25 sells for 12.
    return GM->questItem[iID].price / 2;
}

bool Belongings::CheckIsHaveWeapon(int iID) const {
    return Contains(HeldWeapons(), iID);
}

bool Belongings::CheckIsHaveArmor(int iID) const {
    return Contains(HeldArmors(), iID);
}

List<HeldEntry> Belongings::GetHaveWeaponList(int sortKind) const {
    return GearView(HeldWeapons(), GM->weaponData, First(GM->weaponSortData, GM->weaponSortNumber),
                    &WeaponData::basePower, sortKind);
}

List<HeldEntry> Belongings::GetHaveArmorList(int sortKind) const {
    return GearView(HeldArmors(), GM->armorData, First(GM->armorSortData, GM->armorSortNumber), &ArmorData::def,
                    sortKind);
}

List<HeldEntry> Belongings::GetHaveItemList(int sortKind) const {
    return ToolView(First(GM->player->haveItemList, GM->player->haveItemNumber), sortKind);
}

List<HeldEntry> Belongings::GetHaveExItemList(int sortKind) const {
    return ToolView(First(GM->player->haveExItemList, GM->player->haveExItemNumber), sortKind);
}

int Belongings::CheckEquipedWeapon(int wid, int selfNumber) const {
    return Wearer(&DogStatus::equipWeaponID, wid, selfNumber);
}

int Belongings::CheckEquipedArmor(int wid, int selfNumber) const {
    return Wearer(&DogStatus::equipArmorID, wid, selfNumber);
}

bool Belongings::CheckGoodAtWeapon(int dogNumber, int weaponID) const {
    // The dog's list holds weapon genres, not weapon ids. A dog without a row is good at nothing,
    // while weaponID must exist in the table.
    return GM->dogGoodAtData.has(dogNumber) && Contains(GM->dogGoodAtData[dogNumber], GM->weaponData[weaponID].genre);
}
