/*
 * Seats a character in the room by lot. ChoiseRoomGoods collects the free seats on the placed
 * goods, rolls whether the character comes at all, then draws a seat by liking and a pose by
 * weight, and writes the result into the character and, for the moving patterns, into the goods'
 * row of the save. Who counts as seated is read afresh from the status lists of the current mode,
 * so there is no table of occupied seats to keep in step. Poses depend on dogActionEnable, which
 * CheckSetInuActionEnable has to fill before the first draw.
 */
#include "world/seat_choice.h"

#include <algorithm>
#include <optional>

#include "control/game_manager.h"
#include "data/ids.h"
#include "room/figures.h"
#include "room/flow.h"

namespace {

constexpr int CANDIDATES_MAX = 100;
constexpr int COLLECT_LIKING_DIVISOR = 5; ///< keeps the house breeds from taking every seat
constexpr int KITSUNE_LURE_BONUS = 3;
constexpr int PLAIN_PATTERN_LAST = 2; ///< the patterns above it set the goods moving
constexpr int PLACING_TRIES = 150;
constexpr int PLAYER_GOODS_LAST = 999;

struct Seat {
    int spotID, number;
    bool operator==(const Seat&) const = default;
};

struct Candidate {
    Seat seat;
    int weight;
    int placedRow;
    const GoodsInuPosData* data;
};

struct Pose {
    int pattern, action, weight;
};

Seat SeatOf(const CharaStatus& character) {
    return {character.staySpotID, character.SeatNumber()};
}

// Gives the place in the list, not the character's id; those who are not staying are passed over
// even if they still hold a seat number.
template <class Characters> int FindOnSeat(const Characters& characters, Seat seat) {
    for (int i = 0; i < characters.size(); ++i)
        if (characters[i].IsIn(CharaStatus::STAY) && SeatOf(characters[i]) == seat) return i;
    return -1;
}

/// The chooser's own seat is among them, so that it moves on.
List<Seat> TakenSeats() {
    List<Seat> taken;
    const auto add = [&](const auto& characters) {
        for (const CharaStatus& character : characters)
            if (character.IsIn(CharaStatus::STAY)) taken.push_back(SeatOf(character));
    };
    if (IsDutyMode()) {
        add(GM->dogStatus);
        add(GM->guestStatus);
        add(GM->subDogStatus);
    } else {
        add(GM->atDogStatus);
    }
    return taken;
}

/// The horse keeps out of the house, and the house child out of the garden.
bool AvoidsSpot(int characterID, int spotID) {
    const auto isAmong = [&](std::initializer_list<int> spots) { return std::ranges::count(spots, spotID) > 0; };
    if (characterID == GUEST_ID_BASE + GUEST_KOKUBA) return isAmong({1, 2, 3, 4, 6, 101, 102, 201, 203});
    if (characterID == GUEST_ID_BASE + GUEST_WARASHI) return isAmong({6, 7, 8, 9, 10, 103, 104, 203, 204});
    return false;
}

List<Candidate> FreeSeats(int characterID, bool isAllGoods) {
    GameManager& game = *GM;
    const List<Seat> taken = TakenSeats();
    // Liking is divided as a whole number: 12 becomes 2, and 4 becomes 0. The test for a liked
    // seat below uses the undivided value, so such a seat stays a candidate with weight 0.
    const int divisor = IsCollectMode() && characterID < GUEST_ID_BASE ? COLLECT_LIKING_DIVISOR : 1;
    List<Candidate> candidates;
    for (int row = 0; row < game.player->satonGoodsNumber; ++row) {
        const auto& placed = game.player->satonSpotGoods[row];
        const int spotID = placed[SATON_SPOT], uid = placed[SATON_GOODS];
        if (!game.goodsDataIndexFromUID.has(uid) || AvoidsSpot(characterID, spotID)) continue;
        const GoodsData& goods = game.GoodsByUID(uid);
        if (goods.uid != uid) continue;
        // The limit of 100 holds for the whole room, not for each of the goods; seats after it are
        // not offered.
        for (int number = 0; number < goods.setSpotNumber && candidates.count() < CANDIDATES_MAX; ++number) {
            const GoodsInuPosData& data = game.goodsInuPosData[goods.setSpotDataIndex[number]];
            const int liking = data.favorate[characterID];
            const Seat seat{spotID, number};
            if ((liking != 0 || isAllGoods) && std::ranges::find(taken, seat) == taken.end())
                candidates.push_back({seat, liking / divisor, row, &data});
        }
    }
    return candidates;
}

bool PassesComeRoll(int characterID, int rate, int rateMax) {
    // A rate of 0 or less skips the roll and the character comes for certain, which
    // SeatOnPlayerGoods relies on.
    if (rate <= SeatChoice::NO_COME_ROLL) return true;
    if (characterID == GUEST_ID_BASE + GUEST_KITSUNE && GM->CheckGoodsIsSetting(GOODS_KITSUNE_LURE))
        rate += KITSUNE_LURE_BONUS;
    return Random(0, rateMax) < rate;
}

/// Draws below the total weight and takes the weights off in turn, until less than `stopBelow` is left.
template <class Choice> const Choice& DrawByWeight(const List<Choice>& choices, int stopBelow) {
    // With weights 3 and 2 the draw is 0 to 4. Stopping below 0, the first choice wins on 0 to 2
    // and the second on 3 and 4; stopping below 1, the first also wins on 3. The list must not be
    // empty.
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int left = Random(0, total);
    for (const Choice& choice : choices)
        if ((left -= choice.weight) < stopBelow) return choice;
    return choices.back();
}

List<Pose> PosesOn(const GoodsInuPosData& seat, int characterID) {
    const List<List<int>>& weights = GM->dogPPattern[characterID];
    const auto& hasPose = GM->dogActionEnable[characterID];
    List<Pose> poses;
    for (int i = 0; i < seat.actionCount; ++i) {
        const int pattern = seat.actionNum[i];
        // Patterns without weights for this character are skipped; a pose also needs its picture
        // in the figure, so the list can come out empty.
        if (!weights.has(pattern)) continue;
        for (int action = 0; action < GM->dogActionLength; ++action)
            if (hasPose[action] && weights[pattern][action] != 0)
                poses.push_back({pattern, action, weights[pattern][action]});
    }
    return poses;
}

SaveData::GoodsHistory& History() {
    return IsDutyMode() ? GM->player->favoGoods : GM->player->favoGoodsAt;
}

void RecordPoses(int characterID, const std::string& figureName) {
    const NodeRef node = GM->CreatePrefabObject("Inus/" + figureName, 0, 0, 0);
    GOS_InuObject& figure = *node->get<GOS_InuObject>();
    figure.SetInit();
    for (int pose = 0; pose < figure.action.size(); ++pose)
        GM->dogActionEnable[characterID][pose] = static_cast<bool>(figure.action[pose]);
    Hide(node);
    Destroy(node);
}

} // namespace

bool SeatChoice::ChoiseRoomGoods(CharaStatus& chrData, int guestRate, int rateMax, bool isAllGoods) {
    const int id = chrData.dogID;
    if (!GM->dogPPattern.has(id)) return false;
    const List<Candidate> candidates = FreeSeats(id, isAllGoods);
    if (candidates.empty() || !PassesComeRoll(id, guestRate, rateMax)) return false;
    // Stopping below 1 gives the first seat one chance more than its weight.
    const Candidate& chosen = DrawByWeight(candidates, 1);
    const List<Pose> poses = PosesOn(*chosen.data, id);
    // The draw is not repeated on another seat: a chosen seat without a pose ends the attempt.
    // Nothing has been written up to here, which is what leaves the character unchanged on
    // failure.
    if (poses.empty()) return false;
    const Pose& pose = DrawByWeight(poses, 0);

    auto& placed = GM->player->satonSpotGoods[chosen.placedRow];
    const int goodsAction = GM->placePatternAction[pose.pattern];
    if (!isAllGoods) SetUseGoodsRecord(id, placed[SATON_GOODS]);
    CharaStatus::SetCharaRoomPosition(chrData, chosen.seat.spotID, placed[SATON_GOODS], chosen.seat.number,
                                      pose.pattern, pose.action, GM->player->useFoodID, goodsAction);
    chrData.goodsFavo = chosen.weight;
    if (pose.pattern > PLAIN_PATTERN_LAST) {
        placed[SATON_ACTION] = goodsAction;
        placed[SATON_USER] = id;
    }
    return true;
}

bool SeatChoice::SeatOnPlayerGoods(CharaStatus& character) {
    // Staying has to be set first: it makes the character's own seat count as taken, so each try
    // that succeeds moves it elsewhere. A try that fails leaves the last seat, which is then
    // tested again.
    character.state = CharaStatus::STAY;
    for (int i = 0; i < PLACING_TRIES; ++i) {
        ChoiseRoomGoods(character, NO_COME_ROLL, 100);
        if (character.staySpotID != 0 && character.stayGoodsID >= 1 && character.stayGoodsID <= PLAYER_GOODS_LAST)
            return true;
    }
    return false;
}

int SeatChoice::CheckGoodsPosDog(int spotID, int posNumber) const {
    return FindOnSeat(GM->dogStatus, {spotID, posNumber});
}

bool SeatChoice::CheckGoodsPosGuest(int spotID, int posNumber) const {
    return FindOnSeat(GM->guestStatus, {spotID, posNumber}) >= 0;
}

bool SeatChoice::CheckGoodsPosSubDog(int spotID, int posNumber) const {
    return FindOnSeat(GM->subDogStatus, {spotID, posNumber}) >= 0;
}

bool SeatChoice::CheckGoodsPosAtDog(int spotID, int posNumber) const {
    return FindOnSeat(GM->atDogStatus, {spotID, posNumber}) >= 0;
}

void SeatChoice::SetUseGoodsRecord(int dogID, int goodsID) {
    if (goodsID < 1 || goodsID > GOODS_HISTORY_LAST) return;
    auto& used = History()[dogID];
    // The newest goods stand first and the oldest drop out: 5, 3, 0 becomes 8, 5, 3 when 8 is
    // used. Since 0 is never recorded, it marks an empty slot for CheckCountFavo.
    std::shift_right(used.begin(), used.end(), 1);
    used[0] = static_cast<std::uint8_t>(goodsID);
}

int SeatChoice::CheckCountFavo(int dogID) const {
    const auto& used = History()[dogID];
    // Counts the entries before the first 0: 8, 5, 0, 0 gives 2. The search leaves out the last
    // slot, so a full history gives its size less one.
    return static_cast<int>(std::find(used.begin(), used.end() - 1, 0) - used.begin());
}

void SeatChoice::CheckSetInuActionEnable() {
    // The figures and the master data stay as they are after the first loading; building thirty figures again at
    // every return from the background would only slow it.
    if (GM->isGameDataLoaded) return;
    for (int n = 0; n < INU_NUMBER_MAX; ++n)
        if (GM->dogStatus[n].inData) RecordPoses(n, GM->dogPrefabName[n]);
    for (int n = 0; n < GM->subDogPrefabName.size(); ++n)
        if (GM->subDogData[n].inData) RecordPoses(SUBDOG_ID_BASE + n, GM->subDogPrefabName[n]);
    for (int n = 0; n < GUEST_DATA_NUMBER; ++n)
        if (GM->guestGiftData[n].inData) RecordPoses(GUEST_ID_BASE + n, GM->guestPrefabName[n]);
}
