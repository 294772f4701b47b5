/*
 * Checks how ChoiseRoomGoods seats a character. It gathers the free seats that the character likes
 * and can pose on, picks one by weight, then picks a pose, and writes both into the character. The
 * choice also marks the goods on the spot and records their use. Since a seat is taken while its
 * holder's state is STAY, the order of calls within a test matters.
 */
#include "world/world_test.h"

namespace {

using SeatChoiceTest = WorldTest;

TEST_F(SeatChoiceTest, TheSeatWalkFavoursTheFirstAndThePoseWalkDoesNot) {
    Place(1, 30, 2);
    Place(2, 31, 3);
    constexpr int SITTING = 0, FROM_BEHIND = 11;
    List<int>& weights = GM->dogPPattern[SUBDOG_ID_BASE + 1][SIT];
    weights[SITTING] = 2, weights[FROM_BEHIND] = 1;
    struct Case {
        int seatDraw, poseDraw, spot, pose;
    };
    // The likings are 2 and 3. Seat draws 0, 1 and 2 all fall on spot 1, one more than its liking,
    // and 3 is the first for spot 2. The pose weights 2 and 1 are exact: draws 0 and 1 sit, 2 does
    // not.
    for (const Case& c : {Case{0, 0, 1, SITTING}, {2, 1, 1, SITTING}, {3, 2, 2, FROM_BEHIND}}) {
        SubDogStatus& dog = SubDog();
        Draws({c.seatDraw, c.poseDraw});
        ASSERT_TRUE(GM->ChoiseRoomGoods(dog, 0, 100));
        EXPECT_EQ((Ints{dog.staySpotID, dog.stayAction, dog.goodsFavo}), (Ints{c.spot, c.pose, c.spot + 1}));
    }
}

TEST_F(SeatChoiceTest, ASeatIsTakenByAnyoneWhoStaysOnItInThisMode) {
    Place(1, 30);
    DogStatus& dog = Dog();
    ASSERT_TRUE(GM->ChoiseRoomGoods(dog, 0, 100));
    EXPECT_EQ(GM->CheckGoodsPosDog(1, 0), 0);
    EXPECT_FALSE(GM->ChoiseRoomGoods(dog, 0, 100)) << "its own seat counts";
    EXPECT_FALSE(GM->ChoiseRoomGoods(Guest(), 0, 100));
    dog.state = CharaStatus::QUEST;
    EXPECT_TRUE(GM->ChoiseRoomGoods(Guest(), 0, 100));
    dog.state = CharaStatus::STAY;
    // Visitor() switches to collect mode, where the dog of duty mode no longer holds the seat.
    EXPECT_TRUE(GM->ChoiseRoomGoods(Visitor(), 0, 100));
    EXPECT_EQ(GM->atDogStatus[0].goodsFavo, 2) << "a fifth of the liking in collect mode";
}

TEST_F(SeatChoiceTest, UnlikedUnsuitableAndUnknownSeatsArePassedOver) {
    // Spots 3 and 4 hold IDs without goods, and spot 5 has a liking of 0, so only the call with
    // the last argument true finds a seat.
    save().satonSpotGoods[save().satonGoodsNumber++] = {{3, 31000, 0, -1}};
    save().satonSpotGoods[save().satonGoodsNumber++] = {{4, 77, 0, -1}};
    Place(5, 30, 0);
    GuestStatus& guest = Guest();
    EXPECT_FALSE(GM->ChoiseRoomGoods(guest, 0, 100));
    EXPECT_TRUE(GM->ChoiseRoomGoods(guest, 0, 100, true));
    EXPECT_EQ((Ints{guest.staySpotID, GM->CheckCountFavo(guest.dogID)}), (Ints{5, 0}));

    Place(6, 31);
    EXPECT_FALSE(GM->ChoiseRoomGoods(Guest(GUEST_KOKUBA), 0, 100));
    EXPECT_FALSE(GM->ChoiseRoomGoods(Guest(GUEST_WARASHI), 0, 100));
    GM->dogActionEnable[guest.dogID].fill(false);
    EXPECT_FALSE(GM->ChoiseRoomGoods(guest, 0, 100));
    EXPECT_EQ(GM->CheckCountFavo(guest.dogID), 0);
}

TEST_F(SeatChoiceTest, SeatsBeyondTheHundredthAreLeftOut) {
    Place(1, 30);
    GoodsData& goods = GM->GoodsByUID(30);
    goods.setSpotNumber = 5;
    goods.setSpotDataIndex.fill(goods.setSpotDataIndex[0]);
    for (int spot = 2; spot <= 50; ++spot) save().satonSpotGoods[save().satonGoodsNumber++] = {{spot, 30, 0, -1}};
    // 50 spots of five seats make 250, of which the first 100 count. A draw this large ends on the
    // last of them: spot 20, seat 4.
    Draws({99999});
    GuestStatus& guest = Guest();
    ASSERT_TRUE(GM->ChoiseRoomGoods(guest, 0, 100));
    EXPECT_EQ((Ints{guest.staySpotID, guest.SeatNumber()}), (Ints{20, 4}));
}

TEST_F(SeatChoiceTest, TheLureHelpsOnlyTheFox) {
    Place(1, GOODS_KITSUNE_LURE);
    // A chance of 10 in 100 passes rolls 0 to 9; for the fox the lure makes it 13.
    for (const auto& [guest, draw, comes] : {std::tuple{GUEST_MANEKI, 9, true},
                                             {GUEST_MANEKI, 10, false},
                                             {GUEST_KITSUNE, 12, true},
                                             {GUEST_KITSUNE, 13, false}}) {
        Draws({draw});
        EXPECT_EQ(GM->ChoiseRoomGoods(Guest(guest), 10, 100), comes) << guest << " " << draw;
    }
}

TEST_F(SeatChoiceTest, HidingSetsTheGoodsMovingAndUseIsRemembered) {
    Place(1, 30, 10, HIDE);
    GuestStatus& guest = Guest();
    GM->SetUseGoodsRecord(guest.dogID, 9);
    // 256 is refused: had it been stored, it would stand between 30 and 9 in the record, which has
    // the newest use first.
    GM->SetUseGoodsRecord(guest.dogID, 256);
    ASSERT_TRUE(GM->ChoiseRoomGoods(guest, 0, 100));
    EXPECT_EQ(IntsOf(save().satonSpotGoods[0]), (Ints{1, 30, GACT_m00, guest.dogID}));
    const auto& used = save().favoGoods[guest.dogID];
    EXPECT_EQ((Ints{used[0], used[1], used[2]}), (Ints{30, 9, 0}));
    for (int i = 0; i < 120; ++i) GM->SetUseGoodsRecord(guest.dogID, 9);
    EXPECT_EQ(GM->CheckCountFavo(guest.dogID), 99);
}

} // namespace
