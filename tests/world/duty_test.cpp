/*
 * Tests the duties that dogs are sent on: ordering, waiting, working, rolling for success,
 * rewards, cancelling and the guide's own orders. The fixture replaces the duty table with three
 * simple duties and keeps dogs 0 to 2 at home. Random numbers are queued beforehand, so both the
 * outcome and the number of draws can be checked. Orders live in parallel arrays of the save, one
 * slot per order, which have to stay in step with each other.
 */
#include "world/world_test.h"

namespace {

class DutyTest : public WorldTest {
protected:
    static constexpr int ERRAND = 1, CHORE = 2, WATCH = 3;

    DutyTest() {
        GM->dutyQuestNumber = 0;
        for (const int id : {ERRAND, CHORE, WATCH}) AddDuty(id);
        for (const int dog : {0, 1, 2}) Dog(dog).state = CharaStatus::STAY;
    }

    /// Two hours for two dogs, whose chance in percent is their first duty stat.
    static QuestData& AddDuty(int id) {
        GM->dQuestIndex[id] = GM->dutyQuestNumber;
        QuestData& duty = GM->dutyQuestData[GM->dutyQuestNumber++] = {.qid = id, .cost_time = 2, .dogLimit = 2};
        duty.successRateBase = duty.needStatusValue[0] = duty.needStatusRate[0] = 100;
        return duty;
    }

    static void Order(int id, const Ints& dogs, int tool = 0) { GM->PlaceOrder(id, dogs, tool, false); }

    static void Start(const Ints& dogsAtHome) {
        for (const int dog : dogsAtHome) GM->dogStatus[dog].isDutyStay = true;
        GM->CheckGotoDuty();
    }

    /// Orders the errand into an empty first slot and runs it to its result.
    static int Work(const Ints& dogs, int tool, std::deque<int> draws) {
        GM->CancelOrderedQuest(0);
        Order(ERRAND, dogs, tool);
        Start(dogs);
        save().orderedQuestProgTimer[0] = 1;
        Draws(std::move(draws));
        GM->CheckDutyWorkTimer();
        return save().orderedQuestProgress[0];
    }
};

TEST_F(DutyTest, TheDogsRollInTurnUntilOneSucceeds) {
    GM->dogStatus[0].q_status[0] = 10, GM->dogStatus[1].q_status[0] = 50;
    QuestData& duty = GM->DutyByID(ERRAND);
    duty.reward_item[0] = 7, duty.reward_itemRate[0] = 1; // won only by the draw that follows the rolls
    struct Case {
        int tool;
        std::deque<int> rolls;
        bool succeeds;
    };
    // A roll succeeds when it is below the chance, so 9 passes at 10 percent and 10 does not. With
    // the second-roll item a dog rolls twice before the next dog has its turn. The sure item
    // succeeds even on 99, and still uses up that draw.
    const Case cases[] = {
        {0, {9}, true},
        {0, {10, 49}, true},
        {0, {10, 50}, false},
        {ITEM_BOOST_SECOND_ROLL, {10, 9}, true},
        {ITEM_BOOST_SECOND_ROLL, {10, 10, 50, 49}, true},
        {ITEM_BOOST_SECOND_ROLL, {10, 10, 50, 50}, false},
        {ITEM_BOOST_SURE_SUCCESS, {99}, true},
    };
    for (const Case& c : cases) {
        std::deque<int> draws = c.rolls;
        // The 0 is the only draw that wins an item at a rate of 1. One roll too many or too few
        // would put another number in its place, and the item would be missing.
        draws.insert(draws.end(), {0, 99, 99});
        EXPECT_EQ(Work({0, 1}, c.tool, draws), c.succeeds ? ORDER_SUCCEEDED : ORDER_FAILED) << &c - cases;
        EXPECT_EQ(save().orderedQuestReward[0][REWARD_FIRST_ITEM], c.succeeds ? 7 : 0) << &c - cases;
    }
}

TEST_F(DutyTest, AStatGivesAtMostItsShare) {
    QuestData& duty = GM->DutyByID(ERRAND);
    duty.needStatusValue = {{10, 20, 0}}, duty.needStatusRate = {{40, 30, 30}}, duty.successRateBase = 90;
    // The 99 counts as no more than the need of 10, and the third stat gives nothing because its
    // need is 0. The total of 49.5 is cut to 49, so a roll of 49 already fails.
    GM->dogStatus[0].q_status = {{99, 10, 99}};
    EXPECT_EQ(Work({0}, 0, {48}), ORDER_SUCCEEDED); // (40 + 15 + 0) * 90%
    EXPECT_EQ(Work({0}, 0, {49}), ORDER_FAILED);
}

TEST_F(DutyTest, ADutyWaitsForAllItsDogsAndTakesItsHours) {
    Order(ERRAND, {0, 1});
    Order(CHORE, {0});
    Start({0});
    // The chore's only dog is at home, yet it does not set out: the errand ahead of it needs the
    // same dog and still lacks the other.
    EXPECT_EQ(IntsOf(save().orderedQuestProgress), (Ints{ORDER_WAITING, ORDER_WAITING, 0}));
    Start({0, 1});
    EXPECT_EQ(IntsOf(save().orderedQuestProgress), (Ints{ORDER_WORKING, ORDER_WAITING, 0}));
    EXPECT_TRUE(GM->dogStatus[1].IsIn(CharaStatus::MISSION));

    GM->dogStatus[1].staySpotID = 4; // whose goods have been put away meanwhile
    int steps = 0;
    // The limit of 99 keeps a duty that never ends from hanging the test. Two hours take 24 steps,
    // which makes 12 an hour.
    for (; !GM->HasResult(0) && steps < 99; ++steps) GM->CheckDutyWorkTimer();
    EXPECT_EQ(steps, 24);
    EXPECT_TRUE(GM->dogStatus[1].IsIn(CharaStatus::STAY));
    EXPECT_EQ(GM->dogStatus[1].staySpotID, 0);
}

TEST_F(DutyTest, CancellingClosesTheGap) {
    Order(ERRAND, {0});
    Order(CHORE, {2, 1}, ITEM_BOOST_SECOND_ROLL);
    Order(WATCH, {0});
    save().orderedQuestProgress[2] = ORDER_SUCCEEDED, save().orderedQuestReward[2][REWARD_MONEY] = 300;
    GM->CancelOrderedQuest(0);
    // Dogs, item, progress and reward must move along with the id, and the last slot must be
    // emptied, or an order would show up with another's data.
    EXPECT_EQ(IntsOf(save().orderedQuest), (Ints{CHORE, WATCH, 0}));
    EXPECT_EQ(IntsOf(GM->OrderedDogs(0)), (Ints{2, 1}));
    EXPECT_EQ(IntsOf(save().orderedQuestSetItem), (Ints{ITEM_BOOST_SECOND_ROLL, 0, 0}));
    EXPECT_EQ(IntsOf(save().orderedQuestProgress), (Ints{ORDER_WAITING, ORDER_SUCCEEDED, 0}));
    EXPECT_EQ(save().orderedQuestReward[1][REWARD_MONEY], 300);
    EXPECT_EQ(save().orderedQuestReward[2][REWARD_MONEY], 0);
}

TEST_F(DutyTest, ADamagedOrderResetsAllSlotsAndTheCatchUpGoesOn) {
    SetFlag(EF_ENABLE_TIMER);
    // One slot is damaged in four ways: an id beyond the index, an id without a duty, and a bad
    // first or second dog.
    void (*const damages[])() = {
        [] { save().orderedQuest[1] = 5000; },
        [] { save().orderedQuest[1] = 500; }, // within the index, where no duty is
        [] { save().orderedQuestSetDogs[1][0] = 9; },
        [] { save().orderedQuestSetDogs[1][1] = 200; },
    };
    for (const auto& damage : damages) {
        GM->isErrorWork = false;
        Order(ERRAND, {0});
        Start({0});
        Order(CHORE, {1});
        damage();
        CatchUp(1);
        EXPECT_TRUE(GM->isErrorWork) << &damage - damages;
        // Stops the test at once, since the next round needs empty slots.
        ASSERT_EQ(save().orderedQuestNumber, 0);
        // The first order was sound and its dog already on the way, but the reset brings that dog
        // back too.
        EXPECT_FALSE(GM->dogStatus[0].IsIn(CharaStatus::MISSION));
    }
}

TEST_F(DutyTest, ARewardListsWhatPassedItsRate) {
    QuestData& duty = GM->DutyByID(ERRAND);
    duty.reward_money = 300, duty.reward_item = {{60, 1001, 2001}}, duty.reward_itemRate = {{100, 0, 50}};
    const auto draw = [&](int merits, int lastRoll) {
        duty.reward_toku = merits;
        // One draw for each of the three items, won when it is below the rate: 99 wins at 100, 0
        // loses at 0, and at 50 the draw 49 wins while 50 loses.
        Draws({99, 0, lastRoll});
        RewardList list;
        GM->SetQuestReward(list, ERRAND);
        return IntsOf(list);
    };
    // Merits and money come first, then the items won without gaps, then -1. With 101 merits the
    // first place holds 0 and the last place 1.
    EXPECT_EQ(draw(40, 49), (Ints{40, 300, 60, 2001, -1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(draw(101, 50), (Ints{0, 300, 60, -1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(DutyTest, TheOffersHoldEachIdOnceAndRefuseWhenFull) {
    for (int id = 1; id <= 101; ++id) {
        EXPECT_EQ(GM->EntryListupQuest(id), id <= 100);
        EXPECT_EQ(GM->EntryListupBattle(id), id <= 50);
    }
    EXPECT_TRUE(GM->RemoveListupQuest(1));
    EXPECT_FALSE(GM->RemoveListupQuest(1));
    // Removing id 1 has made room, so this is refused only because 100 is listed already.
    EXPECT_FALSE(GM->EntryListupQuest(100));
    EXPECT_EQ((Ints{save().listupQuestNumber, save().listupQuest[0], save().listupQuest[98]}), (Ints{99, 2, 100}));
}

TEST_F(DutyTest, LoadingWorksOutWhichLinksOfAChainAreDone) {
    AddDuty(18).clearOnFlag = 18;
    AddDuty(19);
    struct Case {
        int flag, listed;
        Ints cleared;
    };
    // An offered link means that the links before it are done: 18 clears 16 and 17. Once a chain's
    // flag is set and none of its links is on offer, the whole chain counts as done. For 19 to 21
    // the flag 2019 must be set as well, so without it an offered 21 clears nothing.
    const Case cases[] = {
        {0, 16, {}}, {0, 17, {16}},  {0, 18, {16, 17}},    {1018, 1, {16, 17, 18}},
        {0, 21, {}}, {2019, 19, {}}, {2019, 21, {19, 20}}, {2019, 1, {19, 20, 21}},
    };
    for (const Case& c : cases) {
        // Flags and offers are emptied each time, so that no case inherits what an earlier one
        // cleared.
        GP::ef = {};
        if (c.flag != 0) SetFlag(c.flag);
        save().listupQuestNumber = 0;
        GM->EntryListupQuest(c.listed);
        GM->CheckQuestCleared();
        Ints cleared;
        for (int id = 1; id < 30; ++id)
            if (GM->checkQuestClearedFlag3000(id)) cleared.push_back(id);
        EXPECT_EQ(cleared, c.cleared) << &c - cases;
    }
}

TEST_F(DutyTest, TheGuideOrdersOnlyWhatIsFreeAndPossible) {
    Order(ERRAND, {0});
    GM->DutyByID(CHORE).needItem = ITEM_MAP_FIRST;
    GM->EntryListupQuest(ERRAND);
    GM->EntryListupQuest(CHORE);
    // Round brackets make this thirty draws of 40, where braces would make two draws.
    Draws(std::deque<int>(30, 40));
    GM->EntryYOmakaseFenwol();
    // The errand is ordered already and the chore lacks its item, so nothing is ordered and no
    // waiting time begins.
    EXPECT_EQ((Ints{save().orderedQuestNumber, save().yOmakaseCoolDown}), (Ints{1, 0}));

    GM->questItem[ITEM_MAP_FIRST].maxValue = 1;
    GM->GetQuestItem(ITEM_MAP_FIRST, 1);
    GM->DutyByID(CHORE).dogLimit = 4;
    // Only dog 1 is left free, so the order goes out with one dog although the limit is 4.
    GM->dogStatus[0].state = GM->dogStatus[2].state = CharaStatus::QUEST;
    GM->EntryYOmakaseFenwol();
    EXPECT_EQ((Ints{save().orderedQuest[1], save().orderedQuestSetItem[1], save().orderedQuestIsOmakase[1]}),
              (Ints{CHORE, ITEM_MAP_FIRST, 1}));
    EXPECT_EQ(IntsOf(GM->OrderedDogs(1)), Ints{1});
    // Ordering sets the item for the duty without using it up.
    EXPECT_EQ(GM->CheckItemHaveValue(ITEM_MAP_FIRST), 1);
    EXPECT_GE(save().yOmakaseCoolDown, 24);

    GM->EntryListupQuest(WATCH);
    GM->EntryYOmakaseFenwol();
    EXPECT_EQ(save().orderedQuestNumber, 2) << "the last slot is the player's";
}

} // namespace
