/*
 * Checks which goods lie on the spots of the room, which ones the player owns, and who sits on
 * them. Tests change the table through GM->SetOnGoods, or write broken rows straight into the
 * player's data, and then mostly let ResetBlankSpotGoods put it in order. GoodsOn reads the result
 * from the table, while ExpectOneNodePerRow compares the table with the nodes of the room view.
 * The added records are copies of the bare tatami's, so they differ from it only in uid, size and
 * kind.
 */
#include "control/room_test.h"
#include "control/scene_object_manager_unloads.h"
#include "room/goods_scripts.h"
#include "room/goods_window.h"
#include "room/room_view.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace {

constexpr int SMALL_GOODS = 254, LARGE_GOODS = 255, BARE_TATAMI = 2000;
constexpr int LEFT_SPOT = 1, RIGHT_SPOT = 2, LARGE_SPOT_OVER_BOTH = 101;

class GoodsPlacementTest : public RoomTest {
protected:
    void SetUp() override {

        AddRecord(SMALL_GOODS, SPOT_SMALL);
        AddRecord(LARGE_GOODS, SPOT_LARGE);
    }

    // Appends a record and points the uid at it. The index has to be stored before the count
    // grows: with 120 records the new one takes slot 120, and the count becomes 121.
    static void AddRecord(int uid, SpotSize size, int kind = 1) {
        GoodsData goods = GM->GoodsByUID(BARE_TATAMI);
        goods.uid = uid;
        goods.areaSize = size;
        goods.kind = kind;
        GM->goodsDataIndexFromUID[uid] = GM->goodsDataNumber;
        GM->goodsData[GM->goodsDataNumber++] = goods;
    }

    // The goods of the first row for the spot, or 0 when no row has it. Only the first
    // satonGoodsNumber rows count; what lies behind them in the array is ignored.
    static int GoodsOn(int spotID) {
        for (int row = 0; row < GM->player->satonGoodsNumber; ++row)
            if (GM->player->satonSpotGoods[row][SATON_SPOT] == spotID)
                return GM->player->satonSpotGoods[row][SATON_GOODS];
        return 0;
    }

    // Fails both for a row without a node and for a node left behind by replaced goods. The frame
    // lets the room view follow the table before the count.
    void ExpectOneNodePerRow() {
        player.runFrames();
        EXPECT_EQ(GM->RoomView().goodsSpots->childCount(), GM->player->satonGoodsNumber);
    }
};

TEST_F(GoodsPlacementTest, DefaultGoodsHaveOneNodeEach) {
    EXPECT_EQ(GoodsOn(LEFT_SPOT), BARE_TATAMI);
    EXPECT_EQ(GoodsOn(LARGE_SPOT_OVER_BOTH), 0);
    ExpectOneNodePerRow();
}

TEST_F(GoodsPlacementTest, LargeAndSmallGoodsNeverShareTheFloor) {
    GM->SetOnGoods(LEFT_SPOT, SMALL_GOODS);
    // Spot 101 covers spots 1 and 2, so the large goods push out the small ones on the left and
    // the tatami on the right.
    GM->SetOnGoods(LARGE_SPOT_OVER_BOTH, LARGE_GOODS);
    GM->ResetBlankSpotGoods();
    EXPECT_EQ(GoodsOn(LEFT_SPOT), 0);
    EXPECT_EQ(GoodsOn(RIGHT_SPOT), 0);
    EXPECT_FALSE(GM->isTheGoodsOn[SMALL_GOODS]);
    EXPECT_TRUE(GM->isTheGoodsOn[LARGE_GOODS]);

    GM->SetOnGoods(LEFT_SPOT, SMALL_GOODS);
    GM->ResetBlankSpotGoods();
    EXPECT_EQ(GoodsOn(LARGE_SPOT_OVER_BOTH), 0);
    EXPECT_EQ(GoodsOn(LEFT_SPOT), SMALL_GOODS);
    // Taking the large goods off bares both small spots. The left one has its new goods, and the
    // reset fills the right one with the default.
    EXPECT_EQ(GoodsOn(RIGHT_SPOT), BARE_TATAMI);
    ExpectOneNodePerRow();
}

TEST_F(GoodsPlacementTest, RowsWithoutARecordAreDropped) {
    const int rows = GM->player->satonGoodsNumber;
    int row = 0;
    // Overwrites the goods of the first four rows and keeps their spots. The reset must put
    // defaults there, so the number of rows comes out the same.
    for (const int uid : {-1, 2999, 3000, 5001}) GM->player->satonSpotGoods[row++][SATON_GOODS] = uid;
    GM->ResetBlankSpotGoods();
    EXPECT_EQ(GM->player->satonGoodsNumber, rows);
    EXPECT_EQ(GoodsOn(LEFT_SPOT), BARE_TATAMI);
    ExpectOneNodePerRow();
}

TEST_F(GoodsPlacementTest, ARowOnAnUnknownSpotEmptiesTheTableButNotTheCupboard) {
    GM->SetOnHaveGoods(SMALL_GOODS);
    GM->SetOnGoods(LEFT_SPOT, SMALL_GOODS);
    // One row with a spot that the room does not have is enough to bring the defaults back.
    // Ownership is kept apart from the table and outlives this.
    GM->player->satonSpotGoods[0][SATON_SPOT] = 999;
    GM->ResetBlankSpotGoods();
    EXPECT_EQ(GoodsOn(LEFT_SPOT), BARE_TATAMI);
    EXPECT_TRUE(GM->isHaveGoods(SMALL_GOODS));
}

TEST_F(GoodsPlacementTest, OnlyUids0To511CanBeOwned) {
    // Of these only 31 and 511 are in range, hence a count of 2. The deletions below take out 31
    // alone, as -1 and 512 have no effect, which leaves 511.
    for (const int uid : {-1, 31, 511, 512}) GM->SetOnHaveGoods(uid);
    EXPECT_EQ(GM->haveGoodsCount(), 2);
    EXPECT_TRUE(GM->isHaveGoods(31));
    EXPECT_FALSE(GM->isHaveGoods(512));
    for (const int uid : {-1, 31, 512}) GM->DeleteHaveGoods(uid);
    EXPECT_EQ(GM->haveGoodsCount(), 1);
}

TEST_F(GoodsPlacementTest, TheExtendedRoomKeepsEverySpotWhereItWas) {
    const auto place = [](const GOS_Room::Spot& spot) { return spot.marker->node->localPosition; };
    // Taken before the room changes, to have the old places to compare with. Spots are matched by
    // id below, since their index may differ in the extended room.
    const List<GOS_Room::Spot> before = GM->RoomView().spots;
    GM->SetMainRoomObject(1);
    const GOS_Room& extended = GM->RoomView();
    // Each spot may need a row, so the table must have room for all spots of the larger room.
    EXPECT_LE(extended.spots.count(), GM->player->satonSpotGoods.size());
    for (const GOS_Room::Spot& spot : before)
        EXPECT_EQ(place(extended.spots[extended.GetSpotIndex(spot.id)]), place(spot));
    EXPECT_TRUE(GM->isHaveGoods(GOODS_ROOM_EXPANSION));
}

TEST_F(GoodsPlacementTest, EveryGoodsItemHasItsPictureAndItsSeats) {
    for (int index = 0; index < GM->goodsDataNumber; ++index) {
        const GoodsData& goods = GM->goodsData[index];
        SCOPED_TRACE(goods.name);
        // Goods may lack a picture only if they have no catalogue name either, and the other way
        // round.
        EXPECT_EQ(goods.spriteImage == nullptr, goods.catalogName.empty());
        if (goods.setSpotNumber == 0) continue;
        GM->SetOnGoods(LEFT_SPOT, goods.uid);
        const auto& states = GM->RoomView().GetSpotGoodsObject(LEFT_SPOT)->get<GoodsState>()->goodsStates;
        // More poses than users are allowed, but with fewer a user would have no place to sit.
        EXPECT_GE(states[GoodsState::SEATS_STATE]->get<GoodsPosition>()->goodsPoses.count(), goods.setSpotNumber);
    }
}

TEST_F(GoodsPlacementTest, TheCatalogueListsOwnedGoodsByTab) {
    AddRecord(253, SPOT_SMALL, 2);
    AddRecord(499, SPOT_SMALL);
    AddRecord(511, SPOT_SMALL); // only for collect mode
    for (const int uid : {SMALL_GOODS, 253, 499, 511}) GM->SetOnHaveGoods(uid);
    GM->SetOnGoods(LEFT_SPOT, SMALL_GOODS);
    GM->SetCatalogItems();

    // Reads one tab back as uid to placed mark. The button value of a row is the uid of its goods.
    const auto listed = [](int tab) {
        const auto window = GM->unloadsSOM->goodsCatalogWindow->get<GOS_GoodsWindow>();
        const auto board = window->listBoard[tab]->get<GOS_ScrollBoard>();
        std::map<int, bool> isPlaced;
        for (int index = 0; index < board->elementNumber; ++index) {
            const auto row = board->element[index]->get<buttonAction>();
            isPlaced[row->gBtnValue] = row->exObect[CATALOG_ROW_PLACED_MARK]->activeSelf();
        }
        return isPlaced;
    };
    // Tab 0 holds both kinds, tab 2 only kind 2, so 253 is in both. The owned 499 and 511 are in
    // neither.
    EXPECT_EQ(listed(0), (std::map<int, bool>{{SMALL_GOODS, true}, {253, false}}));
    EXPECT_EQ(listed(2), (std::map<int, bool>{{253, false}}));
}

TEST_F(GoodsPlacementTest, TakingGoodsAwaySendsTheirUsersOff) {
    DogStatus& dog = GM->dogStatus[0];
    GuestStatus& guest = GM->guestStatus[GUEST_WHITE_DOG_A];
    SubDogStatus& neighbour = GM->subDogStatus[1];
    // Each of these builds everyone's figure again.
    for (const char* id : {"0", "33", "129"}) play.run({{"", {"seat", id, "1", "0"}}});
    player.runFrames();
    EXPECT_EQ(GM->RoomView().dogs->childCount(), 3);
    EXPECT_TRUE(GM->isOnComingA);
    // The dog, the guest and the neighbour share one spot, so that a single removal has to deal
    // with all three kinds of user.
    EXPECT_EQ(GM->GetThisSpotUsers(LEFT_SPOT), (List<int>{0, 33, 129}));

    GM->SetOnGoods(LEFT_SPOT, 0);
    player.runFrames();
    EXPECT_EQ(GM->RoomView().dogs->childCount(), 0);
    EXPECT_EQ(dog.state, CharaStatus::REST);
    EXPECT_EQ(dog.stayTimeCount, 1);
    // The stay is accepted within a span: 83.5 to 107.5 for the guest, 59.5 to 107.5 for the
    // neighbour.
    EXPECT_NEAR(guest.stayTimeCount, 95.5, 12);
    EXPECT_NEAR(neighbour.stayTimeCount, 83.5, 24);
}

TEST_F(GoodsPlacementTest, ADogCalledToGoodsThatAreNotThereGetsNoFigure) {
    GM->SetDogOnGoods(0);
    player.runFrames();
    EXPECT_FALSE(GM->dogStatus[0].inRoomObject);
}

TEST_F(GoodsPlacementTest, AnActionWithoutAnAnchorShowsNoneAndLeavesItsUsersWhereTheyWere) {
    constexpr int RED_CUSHION = 1, NO_SUCH_ACTION = GoodsAction::ACTION_COUNT - 1;
    DogStatus& dog = GM->dogStatus[0];
    for (const int action : {static_cast<int>(GACT_s00), NO_SUCH_ACTION}) {
        // The action is kept above the low eight bits, which stay 0 here: action 3 would be stored
        // as 768.
        dog.stayPosOnGoodsNum = action << 8;
        // A mark that shows whether the call wrote a position: it must be gone for the action with
        // an anchor and untouched for the other.
        dog.goodsMetaPos = {7, 7, 7};
        // A user id below 0 names nobody.
        GM->SetGoodsPrefab(LEFT_SPOT, RED_CUSHION, action, std::array{-1, 0});
        Ref<GoodsAction> looks;
        // No frame runs between the two rounds, so the figure of the first may still be in the
        // scene. The check for dying nodes keeps the second round from picking it.
        for (const Ref<GoodsAction>& candidate : engine().scene.findAll<GoodsAction>())
            if (!candidate->node->isDying() && candidate->node->name.find("red_cushion") != std::string::npos)
                looks = candidate;
        ASSERT_TRUE(looks);
        const auto shown = std::ranges::count_if(looks->goodsAction, [](NodeRef a) { return a && a->activeSelf(); });
        EXPECT_EQ(shown, action == GACT_s00 ? 1 : 0) << action;
        if (action == GACT_s00)
            EXPECT_NE(dog.goodsMetaPos, Vec3(7, 7, 7));
        else
            EXPECT_EQ(dog.goodsMetaPos, Vec3(7, 7, 7));
    }
}

} // namespace
