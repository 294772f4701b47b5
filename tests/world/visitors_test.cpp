/*
 * Checks the visits of guests, sub-dogs and collect-mode visitors from arrival to gift. A
 * character at rest rolls to come, takes a seat through the seat choice, stays for a number of
 * steps, then leaves a gift or a find and rests again. Gifts wait in one list for duty mode and
 * another for collect mode until they are collected. The scripted draws must follow the order in
 * which the code rolls, so a new roll shifts those after it.
 */
#include "world/world_test.h"

namespace {

class VisitorsTest : public WorldTest {
protected:
    VisitorsTest() {
        Place(1, 30);
        Place(2, GOODS_WARASHI_HOME);
    }

    static Ints Gift(const SaveData::GiftStock& stock, int place = 0) {
        return {stock[place][OREI_GIVER], stock[place][OREI_KIND], stock[place][OREI_VALUE]};
    }
};

TEST_F(VisitorsTest, GuestsAndSubDogsJoinWithTheStory) {
    const auto joined = [] {
        GM->CheckGuestEntry();
        Ints numbers(GUEST_NUMBER_MAX);
        numbers.resize(GM->GetCheckGuest(numbers));
        return numbers;
    };
    EXPECT_EQ(joined(), (Ints{0, 8}));
    // Three of the guests that join next need only this flag or one of the quest flags below, so
    // the list is compared as a whole.
    SetFlag(EF_ENABLE_GET_QUEST);
    for (const int flag : {QC_21, QC_810, QC_34}) GM->questFlag_ON(flag);
    EXPECT_EQ(joined(), (Ints{0, 1, 2, 6, 7, 8, 10, 13}));

    SetFlag(EF_GET_SUBDOG_12);
    GM->CheckSubDogEntry();
    EXPECT_TRUE(GM->subDogStatus[12].isJoin && !GM->subDogStatus[11].isJoin);
}

TEST_F(VisitorsTest, AGuestComesStaysLeavesAGiftAndRests) {
    GuestStatus& guest = Guest(3);
    Draws({12});
    GM->MathGuest(guest, true);
    EXPECT_EQ(guest.state, CharaStatus::REST);
    // Guest 3 comes on rolls below 12, so 11 is the last that passes. The draws after it settle
    // the seat, the pose and a stay of 6 steps.
    Draws({11, 0, 0, 6});
    GM->MathGuest(guest, true);
    EXPECT_EQ((Ints{guest.state, guest.playCount, guest.stayTimeCount}), (Ints{CharaStatus::STAY, 1, 6}));

    Draws({15, 80});
    for (int step = 0; step < 6; ++step) GM->MathGuest(guest, false);
    EXPECT_EQ((Ints{guest.state, guest.staySpotID, guest.stayTimeCount}), (Ints{CharaStatus::REST, 0, 72}));
    EXPECT_EQ(Gift(save().oreiStock), (Ints{3, GIFT_MONEY, 80}));
}

TEST_F(VisitorsTest, TheGuidesCallHelpsRareGuestsMost) {
    save().callCount = 1;
    // The call makes a rate of 12 into 60, five times as much, and 29 passes even a roll of 99. A
    // rate of 30 gains far less: it fails at 40.
    for (const auto& [rate, draw, comes] :
         {std::tuple{12, 59, true}, {12, 60, false}, {29, 99, true}, {30, 40, false}}) {
        GuestStatus::guestComeRate[0] = rate;
        Draws({draw});
        EXPECT_EQ(GM->CheckGuestStayHouse(Guest()), comes) << rate;
    }
}

TEST_F(VisitorsTest, ARegularInTheNotebookMayBringItsTalisman) {
    const auto brings = [](int visit, int draw) {
        GuestStatus& guest = Guest(3);
        guest.isMeet |= MET_IN_NOTEBOOK;
        // The visit itself adds one to playCount, so the talisman is judged at exactly this
        // number.
        guest.playCount = visit - 1;
        // Four zeros bring and seat the guest; the fifth draw is the roll for the talisman.
        Draws({0, 0, 0, 0, draw});
        GM->CheckGuestStayHouse(guest);
        // Guest 3 serves here because an ID of 0 would look the same as no talisman.
        return std::exchange(save().gettingFuda, 0) == guest.dogID;
    };
    EXPECT_FALSE(brings(7, 0) || GM->checkQuestFlag(703));
    EXPECT_FALSE(brings(8, 0)) << "this one waits for its story";
    EXPECT_TRUE(GM->checkQuestFlag(703));
    GM->questFlag_ON(QC_803);
    // The chance grows with the visits, from 3 in 100 at the eighth to 40 at the hundredth. The
    // last passing roll and the first failing one are tried for each.
    for (const auto& [visit, chance] : {std::pair{8, 3}, {20, 16}, {40, 24}, {100, 40}})
        EXPECT_TRUE(brings(visit, chance - 1) && !brings(visit, chance)) << visit;
    GM->guestStatus[3].isMeet |= MET_TALISMAN_GIVEN;
    EXPECT_FALSE(brings(100, 0));
}

TEST_F(VisitorsTest, TheHouseChildStaysOnFortyTimesAndThenPaysForAll) {
    Serve(FOOD_PLAIN);
    // Plenty of draws, since every round of staying on may use some. The loops below end only when
    // the character leaves.
    Draws(std::deque<int>(1000, 10));
    GuestStatus& guest = Guest(GUEST_WARASHI);
    ASSERT_TRUE(GM->CheckGuestStayHouse(guest));
    while (guest.state == CharaStatus::STAY) GM->GuestGoback(guest);
    EXPECT_EQ(Gift(save().oreiStock), (Ints{GUEST_WARASHI, GIFT_MERITS, 13}));

    AtDogStatus& visitor = Visitor(guest.dogID);
    ASSERT_TRUE(GM->CheckCharaStayHouse(visitor));
    while (visitor.state == CharaStatus::STAY) GM->AtDogGoback(visitor);
    EXPECT_EQ(Gift(save().botanStock), (Ints{visitor.dogID, GIFT_MERITS, 70}));
    // However often it stayed on, it counts as one visit, and keepCount is back at 0 for the next.
    EXPECT_EQ((Ints{guest.playCount, visitor.playCount, guest.keepCount, visitor.keepCount}), (Ints{1, 1, 0, 0}));
}

TEST_F(VisitorsTest, TheWhistleTriesTenTimesAndOnlyForAGuestWhoHasJoined) {
    Draws(std::deque<int>(30, 0));
    EXPECT_FALSE(GM->WhistleForGuest(1));
    EXPECT_EQ(DrawsLeft(), 30);
    Guest(1);
    // The first call spends ten of the 99s and gives up. The second spends the other nine and
    // succeeds on its tenth try, with the 0.
    Draws(std::deque<int>(19, 99));
    engine().random.scripted.push_back(0);
    EXPECT_FALSE(GM->WhistleForGuest(1));
    EXPECT_TRUE(GM->WhistleForGuest(1));
}

TEST_F(VisitorsTest, ASubDogPassesThreeRollsAndBringsWhatItFound) {
    struct Case {
        int food;
        std::deque<int> draws;
        bool comes;
    };
    // With plain food the three rolls pass below 33, 60 and 9. Fine food makes the second harder:
    // 30 already fails. In the last case five more draws seat the dog and settle what it brings.
    const Case cases[] = {{FOOD_PLAIN, {33}, false},    {FOOD_PLAIN, {32, 60}, false},
                          {FOOD_FINE, {32, 30}, false}, {FOOD_PLAIN, {32, 59, 9}, false},
                          {FOOD_NONE, {0}, false},      {FOOD_PLAIN, {32, 59, 8, 0, 0, 0, 30, 0}, true}};
    for (const Case& c : cases) {
        SubDogStatus& dog = SubDog(2);
        // The food's ID doubles as its amount, so FOOD_NONE also leaves the bowl empty.
        save().useFoodID = save().foodCharge = c.food;
        Draws(c.draws);
        GM->MathSubDog(dog, true);
        // That no draw is left shows at which roll the dog was turned away.
        EXPECT_EQ((Ints{dog.state == CharaStatus::STAY, DrawsLeft()}), (Ints{c.comes, 0})) << &c - cases;
    }
    const DogNotifData& notice = save().dogNotif[0];
    EXPECT_EQ((Ints{save().dogNotifNumber, notice.foundID, notice.dogID, notice.areaID, notice.areaGenre}),
              (Ints{1, FOUND_TREASURE_BASE, SUBDOG_ID_BASE + 2, 2, FINDER_SUB_DOG}));
}

TEST_F(VisitorsTest, GlossGrowsWithKnownFoodsOnly) {
    SubDogStatus& dog = SubDog();
    // Food 2 adds 500 to a natural gloss of 20, only 50 to one of 100 and nothing to one of 300.
    // Food 7 changes nothing.
    for (const auto& [natural, food, after] :
         {std::tuple{300, 2, 300}, {20, 2, 520}, {100, 2, 150}, {20, 7, 20}, {0, 1, 0}}) {
        dog.keduya = GM->subDogData[1].defKeduya = natural;
        GM->SubDogKeduyaFoodIncrease(dog, food);
        EXPECT_EQ(dog.keduya, after) << natural << " " << food;
    }
}

TEST_F(VisitorsTest, FineFoodBringsVisitorsMoreOftenAndBackSooner) {
    AtDogData& master = GM->atDogData[0];
    master.comeRate = 50, master.comeCast = 10;
    for (const auto& [food, rate, rest] : {std::tuple{FOOD_PLAIN, 50, 166}, {FOOD_FINE, 70, 116}}) {
        Serve(food);
        AtDogStatus& dog = Visitor();
        // Three steps: 4 fails the first roll; 3 passes it but the second roll equals the rate and
        // fails; one below the rate brings the dog.
        Draws({4, 3, rate, 3, rate - 1});
        EXPECT_FALSE(GM->MathInu_AT(dog, true) || GM->MathInu_AT(dog, true));
        EXPECT_TRUE(GM->MathInu_AT(dog, true));
        dog.stayTimeCount = 1;
        Draws({99, 7, 139});
        GM->MathInu_AT(dog, true);
        // Fine food cuts the rest to seven tenths, rounded down: 166 becomes 116.
        EXPECT_EQ(dog.stayTimeCount, rest);
        EXPECT_EQ(Gift(save().botanStock), (Ints{0, GIFT_MONEY, 7}));
    }
}

TEST_F(VisitorsTest, GiftsStayWithinAByte) {
    GuestStatus& guest = Guest();
    GM->PutOrei(guest, 5);
    EXPECT_EQ(save().oreiStockNumber, 0) << "it never stayed";
    guest.stayTimeMax = 1;
    GM->guestGiftData[0].giveZeniMax = 999;
    Draws({99, 300});
    GM->PutOrei(guest, 0);
    EXPECT_EQ(Gift(save().oreiStock), (Ints{0, GIFT_MONEY, 255}));

    AtDogStatus& dog = Visitor();
    dog.stayTimeMax = 1;
    // With a zeniMax of 0 the same draws give a single coin instead of merits.
    for (const auto& [most, kind, value] : {std::tuple{100, GIFT_MERITS, 29}, {0, GIFT_MONEY, 1}}) {
        GM->atDogData[0].zeniMax = most;
        Draws({0, 999, 999});
        GM->PutOreiBotan(dog, 0);
        EXPECT_EQ(Gift(save().botanStock), (Ints{0, kind, value}));
    }
}

TEST_F(VisitorsTest, NoGiftIsLostOrPaidTwice) {
    for (int value = 1; value <= 101; ++value) GM->InsertOreiList(0, 0, GIFT_MONEY, value);
    // The list holds 100, so the 101st gift pushes out the oldest, whose value of 1 is paid at
    // once.
    EXPECT_EQ((Ints{save().oreiStockNumber, save().haveMoney}), (Ints{100, 1}));
    GM->GetOreiStock(1, false);
    // After one gift is taken 99 are left, at places 0 to 98, so place 99 pays nothing.
    GM->GetOreiStock(99, false);
    EXPECT_EQ(save().haveMoney, 101);
    GM->InsertOreiList(0, 0, GIFT_MERITS, 2);
    GM->InsertOreiBotanList(0, 0, GIFT_MONEY, 9);
    GM->GetOreiStockAll(false);
    EXPECT_EQ((Ints{save().haveMoney, save().haveToku, save().oreiStockNumber, save().botanStockNumber}),
              (Ints{101 * 102 / 2, 2, 0, 1}));
}

} // namespace
