/*
 * Checks how a dog's patrol begins, ends and is reported. MathInu moves a dog one step between
 * staying and being away, with the chances fixed by scripted draws. FinishPatrol turns a patrol's
 * end into a find, a treasure or nothing, and EntryDogNotification stores the notice and sets the
 * flag that the find unlocks. The later tests settle which notices are kept or made again.
 */
#include "world/world_test.h"

namespace {

class PatrolTest : public WorldTest {
protected:
    PatrolTest() { SetFlag(EF_ENABLE_GET_QUEST); }

    // The draws are used in order: the rolls of the finds, then the choice among those that passed
    // or, if none did, the roll for a treasure.
    static int Patrol(int power, std::deque<int> draws) {
        Draws(std::move(draws));
        return GM->FinishPatrol(GM->dogStatus[0], true, power, 1);
    }
    static Ints Notices() {
        Ints found;
        for (int i = 0; i < save().dogNotifNumber; ++i) found.push_back(save().dogNotif[i].foundID);
        return found;
    }

    static constexpr int NO_DROP = 99;
};

TEST_F(PatrolTest, ADogSetsOutOnlyWhenFedFreeAndNeeded) {
    struct Case {
        int draw, food, hungry, onPatrol;
        bool isOrdered, isTaught, setsOut;
    };
    // Plain food lets a dog go on rolls 0 to 39 and fine food on 0 to 79. A hunger of 24 or an
    // onPatrol of 2 keeps it home even on a roll of 0.
    const Case cases[] = {
        {39, FOOD_PLAIN, 23, 1, false, true, true}, {40, FOOD_PLAIN, 0, 0, false, true, false},
        {79, FOOD_FINE, 0, 0, false, true, true},   {80, FOOD_FINE, 0, 0, false, true, false},
        {0, FOOD_PLAIN, 24, 0, false, true, false}, {0, FOOD_PLAIN, 0, 2, false, true, false},
        {0, FOOD_PLAIN, 0, 0, true, true, false},   {0, FOOD_PLAIN, 0, 0, false, false, false},
    };
    // Dog 0 stands third in this row, which counts only while orderedQuestNumber is 1, so
    // isOrdered switches the duty on and off.
    save().orderedQuestSetDogs[0] = {{2, 3, 0}};
    for (const Case& c : cases) {
        DogStatus& dog = Dog();
        dog.stayTimeCount = 1, dog.lastFood = c.food, dog.hungry = c.hungry, dog.isEnableWork = c.isTaught;
        save().orderedQuestNumber = c.isOrdered;
        Draws({c.draw, 99, 99});
        GM->MathInu(dog, c.onPatrol);
        EXPECT_EQ(dog.state == CharaStatus::QUEST, c.setsOut) << &c - cases;
        EXPECT_EQ(dog.isDutyStay, c.isOrdered);
        if (c.setsOut)
            EXPECT_EQ((Ints{dog.questAreaNumber, dog.questTimeCount}), (Ints{3, c.food == FOOD_FINE ? 15 : 23}));
    }
}

TEST_F(PatrolTest, ADogWhoseDutyVanishedComesHome) {
    Place(1, 30);
    DogStatus& dog = Dog();
    dog.state = CharaStatus::MISSION;
    save().orderedQuestNumber = 1;
    GM->MathInu(dog, 0);
    EXPECT_EQ(dog.state, CharaStatus::MISSION);
    save().orderedQuestNumber = 0;
    GM->MathInu(dog, 0);
    EXPECT_EQ((Ints{dog.state, dog.staySpotID}), (Ints{CharaStatus::STAY, 1}));
}

TEST_F(PatrolTest, ADogBackFromPatrolChoosesOnceAndWaitsWhenNoOtherSeatIsFree) {
    Place(1, 30);
    DogStatus &dog = Dog(), &other = Dog(1);
    for (const bool isTaken : {false, true}) {
        dog.state = CharaStatus::STAY, dog.staySpotID = 0, other.state = CharaStatus::NONE;
        GM->CheckInuStayHouse(dog);
        dog.state = CharaStatus::QUEST, dog.questTimeCount = 1;
        // A dog on patrol keeps its staySpotID, but another may take the seat meanwhile.
        if (isTaken) GM->CheckInuStayHouse(other);
        // Its own old seat is not free to it, so no draw is made and it is left without a seat for this step.
        Draws({0, 0, 0});
        GM->MathInu(dog, 0);
        EXPECT_EQ((Ints{dog.state, dog.staySpotID, DrawsLeft()}), (Ints{CharaStatus::STAY, 0, 3})) << isTaken;
        GM->MathInu(dog, 0);
        EXPECT_EQ(dog.staySpotID, isTaken ? 0 : 1) << isTaken;
    }
}

TEST_F(PatrolTest, ADogBackFromPatrolMovesToAnotherFreeSeatWithOneChoice) {
    Place(1, 30);
    Place(2, 31);
    DogStatus& dog = Dog();
    Draws({0, 0});
    GM->CheckInuStayHouse(dog);
    ASSERT_EQ(dog.staySpotID, 1);
    dog.state = CharaStatus::QUEST, dog.questTimeCount = 1;
    // Only the two zeros may be used up; a second choice would eat into the sevens.
    Draws({0, 0, 7, 7});
    GM->MathInu(dog, 0);
    // One choice: a position draw and a pose draw, over the one seat that is not its own.
    EXPECT_EQ((Ints{dog.state, dog.staySpotID, DrawsLeft()}), (Ints{CharaStatus::STAY, 2, 2}));
}

TEST_F(PatrolTest, AFindsChanceGrowsWithPowerAndFlags) {
    struct Case {
        int needed, power, flagAdd, draw;
        bool isFound;
    };
    // Power 20 against a need of 5 gives the whole foundRate of 50, and power 10 gives half, 25.
    // The flag adds its amount: 50 + 30 = 80. With a need of 0, power 1 passes even a roll of 99,
    // while power 0 finds nothing.
    const Case cases[] = {{5, 20, 0, 49, true},  {5, 20, 0, 50, false}, {5, 10, 0, 24, true}, {5, 10, 0, 25, false},
                          {5, 20, 30, 79, true}, {0, 1, 0, 99, true},   {0, 0, 0, 0, false},  {0, 9, -50, 99, false}};
    PatrolData& find = AddFind(40);
    find.rateFlag[0] = QC_20;
    GM->questFlag_ON(QC_20);
    for (const Case& c : cases) {
        GM->questDoneFlag_OFF(40);
        find.needPPower = c.needed, find.rateFlagAdd[0] = c.flagAdd;
        EXPECT_EQ(Patrol(c.power, {c.draw, NO_DROP}), c.isFound ? 40 : 0) << &c - cases;
    }
}

TEST_F(PatrolTest, OneOfTheFindsThatPassIsMadeAndNoneTwice) {
    // The repeat time equals the ID, so a cooldown read back below shows which find it came from.
    for (const int id : {40, 41, 42}) AddFind(id).repeatEnableTime = id;
    GM->EntryDogNotification(40, 0, 1);
    // With 40 already reported the choice lies between 41 and 42, and the last draw of 1 takes the
    // second.
    EXPECT_EQ(Patrol(20, {0, 0, 0, 1}), 42);
    EXPECT_EQ((Ints{save().patrolCoolDown[40], save().patrolCoolDown[41], GM->checkQuestDoneFlag(41)}),
              (Ints{0, 41, 0}));
    GP::gEvt->ms_EV_EF_OFF(EF_ENABLE_GET_QUEST);
    // The rolls are made even while finds are barred, so all three draws are used up.
    EXPECT_EQ(Patrol(20, {0, 0, NO_DROP}), FOUND_NOTHING) << "not before the tutorial allows it";
    EXPECT_EQ(DrawsLeft(), 0);
}

TEST_F(PatrolTest, WithoutAFindTheAreaMayDropATreasure) {
    EXPECT_EQ(Patrol(20, {41}), FOUND_NOTHING);
    // Rolls 0 to 40 drop a treasure. A second draw picks which: 200 still gives the first, 201 the
    // next.
    EXPECT_EQ(Patrol(20, {40, 200}), FOUND_TREASURE_BASE);
    EXPECT_EQ(Patrol(20, {40, 201}), FOUND_TREASURE_BASE + 99);
    EXPECT_EQ(GM->FinishPatrol(Dog(), true, 20, 5000), FOUND_NOTHING);
}

TEST_F(PatrolTest, ArmourSharpensTheNose) {
    DogStatus& dog = Dog();
    dog.equipArmorID = 9;
    GM->armorData[9] = {.exEffect = {{100, 101, 100}}, .exPower = {{5, 7, -1}}};
    EXPECT_EQ((Ints{GM->GetQuestStatus(dog, 0), GM->GetQuestStatus(dog, 1), GM->GetQuestStatus(dog, 2)}),
              (Ints{25, 29, 23}));
}

TEST_F(PatrolTest, AFindThatAFullListDropsCanBeMadeAgain) {
    AddFind(901).clearSetFlag = EF_GOODS_SHOP_1;
    // 100 notices fill the list, so the new one is dropped, and the flag that it would set stays
    // off.
    save().dogNotifNumber = 100;
    ASSERT_EQ(Patrol(20, {0, 0}), 901);
    GM->EntryDogNotification(901, 0, 1);
    EXPECT_FALSE(Flag(EF_GOODS_SHOP_1));

    GM->KeepOnlyUnreadFinds();
    ASSERT_EQ(Patrol(20, {0, 0}), 901);
    GM->EntryDogNotification(901, 0, 1);
    EXPECT_EQ(Notices(), Ints{901});
    EXPECT_TRUE(Flag(EF_GOODS_SHOP_1));
}

TEST_F(PatrolTest, NoticesOfADamagedSaveAreNotKept) {
    AddFind(40), AddFind(41);
    const DogNotifData notices[] = {{40, 0, 1, 0},  {1099, 0, 1, 0}, {42, 0, 1, 0},   {40, 9, 1, 0},
                                    {40, 0, -3, 0}, {40, 129, 1, 1}, {5000, 0, 1, 0}, {41, 1, 3, 0}};
    for (const DogNotifData& notice : notices) save().dogNotif[save().dogNotifNumber++] = notice;
    // Three of the eight pass as sound but only two survive the sweep, so soundness alone does not
    // keep a notice.
    EXPECT_EQ(std::ranges::count_if(notices, [](const auto& notice) { return GM->IsNoticeSound(notice); }), 3);
    GM->KeepOnlyUnreadFinds();
    EXPECT_EQ(Notices(), (Ints{40, 41}));
}

TEST_F(PatrolTest, AOneTimeFindIsReportedAgainWhileItsDutyIsLost) {
    // Two rechecks must leave exactly one notice, so the second may not repeat the first. The
    // exchange empties the list for the next question.
    const auto isReportedAgain = [] {
        GM->RecheckDogNotifs();
        GM->RecheckDogNotifs();
        return std::exchange(save().dogNotifNumber, 0) == 1;
    };
    PatrolData& find = AddFind(40);
    find.setupQuestID = 19; // which leaves quest flag 22
    EXPECT_FALSE(isReportedAgain());
    GM->questDoneFlag_ON(40);
    EXPECT_TRUE(isReportedAgain());
    GM->EntryListupQuest(19);
    EXPECT_FALSE(isReportedAgain());

    find.setupQuestID = 350;
    // As 350 leaves no flag to show that it was done, the duties after it speak for it: either 351
    // is listed, or flag 22 is on, which 352 leaves through the record of 19.
    GM->dQuestIndex[350] = GM->dQuestIndex[510]; // which leaves none
    GM->dQuestIndex[352] = GM->dQuestIndex[19];
    EXPECT_TRUE(isReportedAgain());
    GM->EntryListupBattle(351);
    EXPECT_FALSE(isReportedAgain());
    GM->RemoveListupBattle(351);
    GM->questFlag_ON(QC_22);
    EXPECT_FALSE(isReportedAgain());
}

} // namespace
