/*
 * Plays short sequences of item, money, room, transfer, flag and character calls and compares the
 * play data they leave behind. GM and save() work on the same data, so a change made through one
 * is read back through the other. Within a test the steps build on each other, so their order
 * matters.
 */
#include "data_test.h"

namespace {

using PlayerTest = DataTest;

constexpr int CHARM = 52, AMULET = 100;

TEST_F(PlayerTest, ItemsStackToTheirLimitAndLeaveTheListWhenGone) {
    save().GetItem(AMULET, 60);
    save().GetItem(CHARM, 1);
    save().GetItem(AMULET, 200);
    // Two kinds are held, not three entries: the second grant joins the first stack, and 60 + 200
    // stops at 99.
    EXPECT_EQ((Ints{save().haveItemNumber, GM->CheckItemHaveValue(AMULET)}), (Ints{2, 99}));
    save().ReduceItem(AMULET, 100, false);
    EXPECT_EQ((Ints{save().haveItemNumber, GM->CheckItemHaveValue(AMULET)}), (Ints{2, 0}));
    GM->SpendItem(AMULET, 1);
    GM->SpendItem(AMULET, 1);
    // After both spends the empty entry is gone and CHARM has moved down to slot 0.
    EXPECT_EQ((Ints{save().haveItemNumber, save().haveItemList[0]}), (Ints{1, CHARM}));

    save().GetExItem(CHARM, 3);
    GM->AddPlayerNoto(2, -1);
    // CHARM is counted in token[2]: 3 granted less 1 leaves 2 in both readings, and the single one
    // from the ordinary list is not added.
    EXPECT_EQ((Ints{GM->CheckItemHaveValue(CHARM), save().token[2], save().haveExItemNumber}), (Ints{2, 2, 1}));
}

TEST_F(PlayerTest, EquipmentMovesWithItsWearerAndAFullListTakesNoMore) {
    for (int id = 0; id <= 100; ++id) {
        save().GetWeapon(id);
        save().GetArmor(id);
    }
    // Ids 0 to 100 are 101 grants for 100 places, so id 100 is refused and the last slot holds 99.
    EXPECT_EQ((Ints{save().haveWeaponNumber, save().haveArmorNumber, save().haveArmorList[99]}), (Ints{100, 100, 99}));
    // Wearer 3 holds weapon 2. Removing weapon 0 moves that pair to slot 1, and the swap brings it
    // to slot 0, leaving weapon 1 unworn (-1) behind it.
    save().haveWeaponEquiper[2] = 3;
    save().ReduceWeapon(0);
    save().SortChangeWeapon(0, 1);
    EXPECT_EQ((Ints{save().haveWeaponNumber, save().haveWeaponList[0], save().haveWeaponEquiper[0],
                    save().haveWeaponList[1], save().haveWeaponEquiper[1]}),
              (Ints{99, 2, 3, 1, -1}));
}

TEST_F(PlayerTest, MoneyAndMeritsStayWithinTheirLimits) {
    save().haveMoney = 300;
    // 300 + INT32_MAX does not fit in 32 bits, so the limit must hold without the sum wrapping
    // round.
    GM->AddPlayerMoney(INT32_MAX, false);
    EXPECT_EQ(save().haveMoney, 99'999'999);
    GM->AddPlayerMoney(-100'000'000, false);
    EXPECT_EQ(save().haveMoney, 0);
    for (const auto& [mode, most] : {std::pair{0, 50}, {1, 9999}, {2, 9999}}) {
        save().gameMode = mode;
        GM->AddPlayerToku(10000, false);
        EXPECT_EQ(save().haveToku, most);
    }
}

TEST_F(PlayerTest, TheAlbumGrowsWithEveryCoatButTheFirst) {
    save().dogHairUnlock = {0b111, 0b001};
    EXPECT_EQ(save().GetMaxPicture(), 72);
    save().dogHairUnlock[15] = -1;
    EXPECT_EQ(save().GetMaxPicture(), 240);
}

TEST_F(PlayerTest, TheDutyRoomIsParkedAndComesBack) {
    const auto room = [] {
        return Ints{save().roomNumber,       save().useFoodID,           save().lastUseFoodID,
                    save().foodCharge,       save().haveGoodsData[3],    save().haveFoodNumber[2],
                    save().satonGoodsNumber, save().satonSpotGoods[0][1]};
    };
    save().roomNumber = save().useFoodID = save().lastUseFoodID = save().foodCharge = save().haveGoodsData[3] = 1;
    save().haveFoodNumber[2] = save().satonGoodsNumber = save().satonSpotGoods[0][1] = save().haveMoney = 1;
    EXPECT_FALSE(save().RemoveGoodsAndoMoney());
    EXPECT_EQ(save().haveMoney, 1);
    save().BackupGoodsAndMoney();
    EXPECT_TRUE(save().RemoveGoodsAndoMoney());
    EXPECT_EQ(room(), Ints(8, 0));
    save().ReloadGoodsAndMoney();
    EXPECT_EQ(room(), Ints(8, 1));
    EXPECT_FALSE(save().isGoodsBackupMode);
}

TEST_F(PlayerTest, ATransferCodeIsRemindedOfForThreeDays) {
    save().SetNowSavedataTransfer(TRANSFER_CODE_ISSUED);
    // The steps add up: 863 keeps the reminder, and 300 more, 1163 in all, end the wait and clear
    // phase and counter.
    for (const auto& [steps, isWaiting] : {std::pair{863, true}, {300, false}}) {
        save().CheckTransfer(steps);
        save().ResetTransferEvent();
        EXPECT_EQ(GP::gEvt->checkFlag(166), isWaiting);
    }
    EXPECT_EQ((Ints{save().trasferPhase, save().transferCounter}), (Ints{0, 0}));
}

TEST_F(PlayerTest, DutyFlagsAndListedBattles) {
    // Ids just outside 0 to 999 must not set a bit anywhere, which is why all flag words are
    // compared.
    GM->questClearFlag_ON(-1);
    GM->questClearFlag_ON(1000);
    EXPECT_EQ(GP::ef, FlagWords{});
    GM->questClearFlag_ON(999);
    GM->questFlag_ON(20);
    // Flags sit at a base plus the id: 3000 + 999 and 1000 + 20.
    EXPECT_TRUE(GP::gEvt->checkFlag(3999) && GP::gEvt->checkFlag(1020) && GM->checkQuestFlag(20));

    save().listupBattle = {300, 510, 300, 530};
    // The count is 3, so 530 in the fourth place is not in the list; of the two 300s only the
    // first is removed.
    save().listupBattleNumber = 3;
    EXPECT_FALSE(GM->RemoveListupBattle(530));
    EXPECT_TRUE(GM->RemoveListupBattle(300));
    EXPECT_EQ((Ints{save().listupBattleNumber, save().listupBattle[0], save().listupBattle[1]}), (Ints{2, 510, 300}));
}

TEST_F(PlayerTest, AStayLastsByCharacterAndFood) {
    struct Case {
        int mode, character, food, shortest, longest;
    };
    const Case cases[] = {{0, 3, 2, 8, 11},    {0, 3, 1, 12, 17},   {0, 32, 2, 24, 35},
                          {0, 32, 1, 12, 17},  {0, 32, 0, 6, 17},   {0, 129, 2, 36, 47},
                          {0, 129, 1, 24, 35}, {0, 129, 0, 12, 17}, {1, 129, 1, 120, 178}};
    for (const Case& each : cases) {
        save().gameMode = each.mode;
        for (const auto& [draw, steps] : {std::pair{0, each.shortest}, {999, each.longest}}) {
            CharaStatus status;
            status.dogID = each.character;
            engine().random.scripted = {draw};
            CharaStatus::SetCharaRoomPosition(status, 1, 7, 0, 0, 0, each.food, 0);
            EXPECT_EQ((Ints{status.stayTimeCount, status.stayTimeMax}), (Ints{steps, steps})) << each.character;
        }
    }

    save().gameMode = GAME_MODE_DUTY;
    CharaStatus staying;
    // A stay with 2 steps left keeps them instead of being drawn anew. The last argument, 4, lands
    // in the high byte of the position: 0x401.
    staying.stayTimeCount = 2;
    CharaStatus::SetCharaRoomPosition(staying, 5, 7, 1, 3, 10, 1, 4);
    EXPECT_EQ((Ints{staying.stayTimeCount, staying.staySpotID, staying.stayPosOnGoodsNum}), (Ints{2, 5, 0x401}));
}

TEST_F(PlayerTest, CharactersJoinWithTheirMasterData) {
    DogStatus& kai = GM->dogStatus[3];
    DogStatus::EntryNewDog(kai, 3);
    EXPECT_TRUE(kai.isDisableBattle && GP::gEvt->checkFlag(134));
    for (const auto& [weapon, skills] : {std::pair{3, Ints{0, 17}}, {4, Ints{16, 17}}, {0, Ints{0, 0}}}) {
        kai.equipWeaponID = weapon;
        DogStatus::ResetDogSkill(kai);
        EXPECT_EQ(IntsOf(kai.skill), skills);
    }

    SubDogStatus& sub = GM->subDogStatus[2];
    AtDogStatus& visitor = GM->atDogStatus[45];
    SubDogStatus::EntryNewSubDog(sub, 2);
    AtDogStatus::EntryNewAtDog(visitor, 45);
    // Sub dog ids start at 128, so row 2 becomes 130.
    EXPECT_EQ((Ints{sub.dogID, sub.state, sub.stayTimeCount, sub.keduya, sub.photoNumber}),
              (Ints{130, 6, 12, 6200, -1}));
    EXPECT_EQ((Ints{visitor.dogID, visitor.stayTimeCount, visitor.keduya}), (Ints{45, 1, 7000}));
    EXPECT_EQ((Strings{sub.name, visitor.name}), (Strings{"sub-en", "guest-en"}));
}

} // namespace
