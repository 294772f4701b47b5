/*
 * Keeps three things in agreement: the save's rows of placed goods, the nodes in the room, and the
 * `isTheGoodsOn` flags. The rows in use are the first `satonGoodsNumber` of the table, without
 * gaps, each with a spot, a uid, an action and a user column. Changes to a spot go through
 * SetOnGoods, which removes the old row and adds the new one, and both halves finish by
 * recomputing the flags. Ownership is separate: it lives in `haveGoodsData` as one bit per uid,
 * and placing or removing goods leaves it alone.
 */
#include "room/goods_placement.h"

#include <bit>
#include <set>

#include "control/game_manager.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/goods_scripts.h"
#include "room/room_view.h"
#include "tamlib/system.h"

namespace {

constexpr int SPOT_USERS_MAX = 10;
constexpr int WORD_BITS = 32;

using Row = Table<int, 4>;

// A view of the save's own rows, not a copy: writing through it changes the save. Its length is
// fixed when it is made, so take a new one after adding or removing a row.
std::span<Row> UsedRows() {
    return {GM->player->satonSpotGoods.data(), static_cast<std::size_t>(GM->player->satonGoodsNumber)};
}

/// The first row that has `value` in a column, or -1.
int FindRow(PlacedGoodsColumn column, int value) {
    const std::span<Row> rows = UsedRows();
    const auto found = std::ranges::find(rows, value, [column](const Row& row) { return row[column]; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool HasRecord(int uid) {
    // Uid 0 fails here, which is what makes it usable as "nothing" in SetOnGoods. The last test
    // also rejects a uid whose lookup leads to the record of some other goods.
    return uid > 0 && GM->goodsDataIndexFromUID.has(uid) && GM->GoodsByUID(uid).uid == uid;
}

void DropRowsWithoutRecord() {
    // Runs from the last row to the first, so that the rows a removal moves down have already been
    // checked.
    for (int index = GM->player->satonGoodsNumber - 1; index >= 0; --index)
        if (!HasRecord(GM->player->satonSpotGoods[index][SATON_GOODS])) GM->RemoveGoods(index);
}

List<int> BookedSpots(const GOS_Room::Spot& spot) {
    List<int> ids;
    for (const NodeRef marker : spot.marker->bookingPosition) ids.push_back(marker->get<GOS_GoodsPosition>()->spotID);
    return ids;
}

/// The small spots under a large one, or the large spots over a small one.
List<int> OverlappingSpots(int spotID) {
    List<int> ids;
    // Only large spots list the small ones they cover, so both directions are read from the same
    // lists. If spot 10 books 1 and 2, asking for 10 gives 1 and 2, and asking for 1 gives 10.
    for (const GOS_Room::Spot& spot : GM->RoomView().spots)
        for (const int booked : BookedSpots(spot)) {
            if (spot.id == spotID) ids.push_back(booked);
            if (booked == spotID) ids.push_back(spot.id);
        }
    return ids;
}

/// Hangs an item's looks in its structure, and tells its users where on it they are to be drawn.
void AddLooks(const GoodsState& structure, const std::string& prefabName, int action, std::span<const int> users) {
    const NodeRef node = GM->CreatePrefabObject("Goods/" + prefabName, 0, 0, 0);
    node->setParent(structure.goodsImage);
    GP::gSys->SetSpriteSortLayerAllChildren(node, SortingLayer::MainScreen);

    GoodsAction& looks = *node->get<GoodsAction>();
    // Has to run before the loop, since it fills the `goodsAction` and `metaMark` tables read
    // there.
    looks.InitObject();
    // An action that the item has no anchor for shows none; a user whose action has no marker keeps its offset.
    for (int anchor = 0; anchor < looks.goodsAction.size(); ++anchor) {
        if (!looks.goodsAction[anchor]) continue;
        looks.goodsAction[anchor]->setActive(anchor == action);
        const NodeRef marker = looks.metaMark.has(anchor) ? looks.metaMark[anchor] : nullptr;
        if (!marker) continue;
        for (const int id : users) {
            if (id < 0) continue; // names nobody
            CharaStatus& user = GM->CharacterByID(id);
            // Users of one item may be in different actions, so each takes the offset of its own
            // action's marker, even when that anchor is not the one shown.
            if (user.SeatGoodsAction() == anchor) user.goodsMetaPos = marker->localPosition;
        }
    }
}

bool IsSeatTaken(int spotID, int seat) {
    if (IsCollectMode()) return GM->CheckGoodsPosAtDog(spotID, seat);
    const int dog = GM->CheckGoodsPosDog(spotID, seat);
    // A dog holds its seat only while it has stay time left. Otherwise the guests and sub dogs are
    // still asked about the seat.
    if (dog >= 0 && GM->dogStatus[dog].stayTimeCount > 0) return true;
    return GM->CheckGoodsPosGuest(spotID, seat) || GM->CheckGoodsPosSubDog(spotID, seat);
}

bool CanBeOwned(int uid) {
    return uid >= 0 && GM->player->haveGoodsData.has(uid / WORD_BITS);
}

int OwnedBit(int uid) {
    // `%` binds tighter than `<<`, so uid 37 gives 1 << 5 = 32, in word 37 / 32 = 1. The shift is
    // unsigned because uid 31 needs the top bit.
    return static_cast<int>(1u << uid % WORD_BITS);
}

} // namespace

void GoodsPlacement::SetOnGoods(int spotID, int goodsID) {
    // The old row goes first, as AddOnGoods appends without looking for one on the same spot. With
    // goodsID 0 the add returns at once and the spot stays empty.
    if (const int index = FindRow(SATON_SPOT, spotID); index >= 0) RemoveGoods(index);
    AddOnGoods(spotID, goodsID);
}

void GoodsPlacement::RemoveGoods(int index) {
    SaveData& player = *GM->player;
    // The spot is read from the row before the shift below overwrites it.
    GM->RoomView().RemoveGoodsFromSpot(player.satonSpotGoods[index][SATON_SPOT]);
    for (int row = index + 1; row < player.satonGoodsNumber; ++row)
        player.satonSpotGoods[row - 1] = player.satonSpotGoods[row];
    --player.satonGoodsNumber;
    RecheckUsingGoodsFlag();
}

void GoodsPlacement::AddOnGoods(int spotID, int goodsID) {
    if (!HasRecord(goodsID)) return;
    // Emptying an overlapping spot comes back into AddOnGoods with uid 0, which returns before
    // this loop, so the recursion ends there.
    for (const int overlapping : OverlappingSpots(spotID)) SetOnGoods(overlapping, 0);

    SaveData& player = *GM->player;
    if (!player.satonSpotGoods.has(player.satonGoodsNumber)) return;
    player.satonSpotGoods[player.satonGoodsNumber++] = {{spotID, goodsID, GACT_s00, SaveData::NOBODY}};
    SetGoodsPrefab(spotID, goodsID, GACT_s00, {});
    RecheckUsingGoodsFlag();
}

NodeRef GoodsPlacement::SetGoodsPrefab(int spotID, int goodsID, int goodsAction, std::span<const int> useDogIDs) {
    const GoodsData& goods = GetGoodsData(goodsID);
    const NodeRef node = GM->CreatePrefabObject("Goods/" + goods.structureName, 0, 0, 0);
    node->name += goods.prefabName;
    const GoodsState& structure = *node->get<GoodsState>();
    ShowOnly(structure.goodsStates, GoodsState::SHOWN_STATE);
    // Without users the idle look is shown, whatever action the row has stored.
    if (!goods.prefabName.empty())
        AddLooks(structure, goods.prefabName, useDogIDs.empty() ? GACT_s00 : goodsAction, useDogIDs);

    const NodeRef marker = GM->RoomView().SetGoodsToSpot(spotID, node);
    // A spot that yields no marker has not taken the node, so it is destroyed here and the caller
    // gets null.
    if (!marker) Destroy(node);
    return marker;
}

void GoodsPlacement::SetOnAllSat() {
    for (const Row& row : UsedRows())
        SetGoodsPrefab(row[SATON_SPOT], row[SATON_GOODS], row[SATON_ACTION], GetThisSpotUsers(row[SATON_SPOT]));
}

List<int> GoodsPlacement::GetThisSpotUsers(int spotID) {
    List<int> users;
    const auto addUsers = [&](const auto& characters) {
        // The limit of 10 counts over all the lists together, so dogs are taken before guests, and
        // guests before sub dogs.
        for (const CharaStatus& character : characters)
            if (IsStayingInRoom(character) && character.staySpotID == spotID && users.count() < SPOT_USERS_MAX)
                users.push_back(character.dogID);
    };
    if (IsCollectMode()) {
        addUsers(GM->atDogStatus);
    } else {
        addUsers(GM->dogStatus);
        addUsers(GM->guestStatus);
        addUsers(GM->subDogStatus);
    }
    return users;
}

void GoodsPlacement::RecheckUsingGoodsFlag() {
    // The flags are rebuilt from nothing, since a removed row leaves no trace of which uid to
    // clear.
    isTheGoodsOn.fill(false);
    for (const Row& row : UsedRows())
        if (isTheGoodsOn.has(row[SATON_GOODS])) isTheGoodsOn[row[SATON_GOODS]] = true;
}

void GoodsPlacement::ResetBlankSpotGoods() {
    DropRowsWithoutRecord();
    const GOS_Room& room = GM->RoomView();
    std::set<int> taken;
    for (const Row& row : UsedRows()) {
        const int index = room.GetSpotIndex(row[SATON_SPOT]);
        if (index < 0) {
            // The table belongs to some other room. The goods stay owned.
            GM->player->satonGoodsNumber = 0;
            GM->AutoSave();
            break;
        }
        taken.insert(row[SATON_SPOT]);
        // The small spots under placed large goods count as taken; default goods put there would
        // remove the large ones as overlapping.
        for (const int booked : BookedSpots(room.spots[index])) taken.insert(booked);
    }
    for (const GOS_Room::Spot& spot : room.spots)
        if (spot.size != SPOT_LARGE && !taken.contains(spot.id)) SetOnGoods(spot.id, spot.marker->noneGoodsNumber);
}

void GoodsPlacement::CheckGoodsUsingDog() {
    // Rows without a record go first, because the loop below looks up the goods of every row that
    // is left.
    DropRowsWithoutRecord();
    for (Row& row : UsedRows())
        for (int seat = 0; seat < GetGoodsData(row[SATON_GOODS]).setSpotNumber; ++seat)
            if (!IsSeatTaken(row[SATON_SPOT], seat)) row[SATON_ACTION] = GACT_s00;
    RecheckUsingGoodsFlag();
}

bool GoodsPlacement::CheckGoodsIsSetting(int goodsID) const {
    return FindRow(SATON_GOODS, goodsID) >= 0;
}

bool GoodsPlacement::isHaveGoods(int gID) const {
    return CanBeOwned(gID) && (GM->player->haveGoodsData[gID / WORD_BITS] & OwnedBit(gID)) != 0;
}

void GoodsPlacement::SetOnHaveGoods(int gID) {
    if (CanBeOwned(gID)) GM->player->haveGoodsData[gID / WORD_BITS] |= OwnedBit(gID);
}

void GoodsPlacement::DeleteHaveGoods(int gID) {
    if (CanBeOwned(gID)) GM->player->haveGoodsData[gID / WORD_BITS] &= ~OwnedBit(gID);
}

int GoodsPlacement::haveGoodsCount() const {
    int count = 0;
    // std::popcount accepts only unsigned types, hence the cast of the signed words.
    for (const int word : GM->player->haveGoodsData) count += std::popcount(static_cast<unsigned>(word));
    return count;
}

GoodsData& GoodsPlacement::GetGoodsData(int uid) {
    return GM->GoodsByUID(uid);
}
