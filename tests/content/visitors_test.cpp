/*
 * Checks that the game's data give characters somewhere to sit. GoodsThatSeat places one goods
 * item at a time and asks ChoiseRoomGoods for a seat, and the two mode tests then look among the
 * results for an item that belongs to the house or is sold in the first shops. The last test reads
 * the tables directly and compares what a character likes with the poses it has.
 */
#include "control/room_test.h"
#include "data/ids.h"

namespace {

/// A character who likes no seat, or has no pose for those it likes, would silently never come.
class EveryoneCanComeTest : public RoomTest {
protected:
    /// Tries each goods item alone, on a spot that nobody avoids.
    static List<int> GoodsThatSeat(int characterID) {
        List<int> uids;
        for (int row = 0; row < GM->goodsDataNumber; ++row) {
            const GoodsData& goods = GM->goodsData[row];
            // Each pass overwrites the same single place, so a seat that is found can only be on
            // this item.
            GM->player->satonSpotGoods[0] = {{OPEN_SPOT, goods.uid, 0, -1}};
            GM->player->satonGoodsNumber = 1;
            CharaStatus character;
            character.dogID = characterID;
            if (GM->ChoiseRoomGoods(character, SeatChoice::NO_COME_ROLL, 100)) uids.push_back(goods.uid);
        }
        return uids;
    }

    static bool IsDefault(int uid) { return uid >= GOODS_DEFAULT_FIRST; }
    static bool IsSoldIn(const List<GoodsShopData>& shop, int uid) {
        return std::ranges::count(shop, uid, &GoodsShopData::pid) > 0;
    }

    static constexpr int OPEN_SPOT = 999;
};

TEST_F(EveryoneCanComeTest, InDutyMode) {
    const auto isToBeHad = [](int uid) {
        return IsDefault(uid) || IsSoldIn(GM->nGShopData[0], uid) || IsSoldIn(GM->wGShopData[0], uid);
    };
    // A dog without a seat never patrols, so the house must suit it as it stands.
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog)
        EXPECT_TRUE(std::ranges::any_of(GoodsThatSeat(dog), IsDefault)) << dog;
    for (int guest = 0; guest < GUEST_DATA_NUMBER; ++guest)
        EXPECT_TRUE(std::ranges::any_of(GoodsThatSeat(GUEST_ID_BASE + guest), isToBeHad)) << "guest " << guest;
    for (int dog = 1; dog <= SUB_DOG_DATA_NUMBER; ++dog)
        EXPECT_TRUE(std::ranges::any_of(GoodsThatSeat(SUBDOG_ID_BASE + dog), isToBeHad)) << "sub dog " << dog;
}

TEST_F(EveryoneCanComeTest, InCollectMode) {
    const auto isToBeHad = [](int uid) { return IsDefault(uid) || IsSoldIn(GM->atGShopData[0], uid); };
    GM->player->gameMode = GAME_MODE_COLLECT;
    // Runs after the mode is set and before the loop, which relies on isJoin.
    GM->CheckJoinNewDog();
    int visitors = 0;
    for (const AtDogStatus& dog : GM->atDogStatus) {
        if (!dog.isJoin) continue;
        ++visitors;
        EXPECT_TRUE(std::ranges::any_of(GoodsThatSeat(dog.dogID), isToBeHad)) << dog.name;
    }
    // Without this count the test would also pass if nobody had joined, since the loop would skip
    // everyone.
    EXPECT_EQ(visitors, 31);
}

TEST_F(EveryoneCanComeTest, NoLikedSeatLacksAPose) {
    for (int id = 0; id < GM->dogPPattern.size(); ++id) {
        if (!GM->dogActionEnable[id][0]) continue;
        for (int row = 0; row < GM->goodsInuPosDataNumber; ++row) {
            const GoodsInuPosData& seat = GM->goodsInuPosData[row];
            // Counts the poses that are both enabled for the character and given a nonzero entry
            // for one of the seat's actions. One is enough, and a seat that the character does not
            // like may have none.
            int poses = 0;
            for (int i = 0; i < seat.actionCount; ++i)
                for (int pose = 0; pose < GM->dogActionLength; ++pose)
                    poses += GM->dogActionEnable[id][pose] && GM->dogPPattern[id][seat.actionNum[i]][pose] != 0;
            EXPECT_TRUE(seat.favorate[id] == 0 || poses > 0) << "character " << id << ", goods " << seat.goodsID;
        }
    }
}

} // namespace
