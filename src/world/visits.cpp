/*
 * Holds the rules that duty mode's and collect mode's visitors share: come rates, rests, visit
 * counts and the house child's longer stay.
 */
#include "world/visits.h"

#include <algorithm>

#include "control/game_manager.h"
#include "data/ids.h"

namespace {

constexpr int RARE_RATE_BELOW = 30;
constexpr int PLAY_COUNT_MAX = 99'999'999;
constexpr int NAMELESS_VISITS_MAX = 16;
constexpr int HOUSE_CHILD_LEAVES_PERCENT = 10;
constexpr int HOUSE_CHILD_STAYS_MAX = 40;

} // namespace

int WithVisitorCall(int rate) {
    if (GM->player->callCount == 0) return rate;
    // A call turns 10 into 50, and 30 into 40.
    return rate < RARE_RATE_BELOW ? rate * 5 : rate + 10;
}

bool RestIsOver(CharaStatus& visitor) {
    return visitor.stayTimeCount <= 0 || --visitor.stayTimeCount == 0;
}

void CountVisit(CharaStatus& visitor) {
    // Capping before the addition keeps a full count from overflowing.
    visitor.playCount = std::min(visitor.playCount, PLAY_COUNT_MAX - 1) + 1;
}

void CheckNameLearnt(CharaStatus& dog) {
    if (dog.Has(MET_IN_NOTEBOOK) && dog.playCount > NAMELESS_VISITS_MAX) dog.isMeet |= MET_WELL;
}

void SendToRest(CharaStatus& visitor, int steps) {
    visitor.state = CharaStatus::REST;
    visitor.staySpotID = 0;
    visitor.stayTimeCount = steps;
}

bool IsHouseChild(const CharaStatus& visitor) {
    return visitor.dogID == GUEST_ID_BASE + GUEST_WARASHI;
}

bool StaysOn(CharaStatus& houseChild, const std::function<bool()>& takeSeat) {
    // The seat is taken last, after the roll, the limit of 40 and her house have been checked,
    // because takeSeat already moves her.
    const bool stays = Random(0, 100) >= HOUSE_CHILD_LEAVES_PERCENT && houseChild.keepCount < HOUSE_CHILD_STAYS_MAX &&
                       GM->CheckGoodsIsSetting(GOODS_WARASHI_HOME) && takeSeat();
    if (stays) ++houseChild.keepCount;
    return stays;
}
