/*
 * Checks the clock and the catch-up that follows it. SetElapsedTime turns the time since the last
 * visit into seconds in the bank, and MathInus, or MathInus_AT in collect mode, spends them as
 * steps over several frames. Each step feeds dogs, runs timers down, moves characters and lets the
 * story react. CatchUp fills the bank by whole steps and runs the phases to their end.
 */
#include "world/world_test.h"

namespace {

class StepsTest : public WorldTest {
protected:
    StepsTest() {
        SetFlag(EF_ENABLE_TIMER);
        save().SetTimeNow();
    }

    /// The seconds that an absence adds to the bank.
    static int Banked(int secondsAway) {
        // The clock moves on from the last recorded time, so the calls of one test build on each
        // other.
        engine().clock.shift(secondsAway);
        EXPECT_TRUE(GM->SetElapsedTime());
        return std::exchange(save().inuMathSecCount, 0);
    }
};

TEST_F(StepsTest, TimeAwayIsCountedOnceAndUpToAWeek) {
    EXPECT_EQ(Banked(1000), 1000);
    EXPECT_EQ(Banked(0), 0);
    EXPECT_EQ(Banked(9 * 86400), 7 * 86400);

    GM->isNotAddTimer = true;
    // The flag holds for one call and leaves the last time as it was, so the next call counts 500
    // + 20.
    EXPECT_EQ(Banked(500), 0);
    EXPECT_EQ(Banked(20), 520) << "the whistle's reload only puts the time off";

    save().debugBackTimeMin = 2;
    // Two minutes set back add 120 seconds, once.
    EXPECT_EQ(Banked(1), 121);
    EXPECT_EQ(Banked(1), 1);

    save().lastTime = "yesterday";
    EXPECT_EQ(Banked(700), 0);
}

TEST_F(StepsTest, TimeIsDroppedDuringATransferAndBeforeTheGameHasStarted) {
    save().trasferPhase = TRANSFER_CODE_ISSUED;
    EXPECT_EQ(Banked(900), 0);
    save().trasferPhase = TRANSFER_NONE;
    save().gameMode = GAME_MODE_COLLECT;
    EXPECT_EQ(Banked(900), 0);
    SetFlag(EF_AT_TT_FINISHED);
    // Only the new 10 seconds count; the 1800 dropped before are not made up.
    EXPECT_EQ(Banked(10), 10);
}

TEST_F(StepsTest, AClockSetBackHaltsTheWorldUntilItHasCaughtUp) {
    engine().clock.shift(-3600);
    EXPECT_FALSE(GM->SetElapsedTime());
    // The old last time still holds: 3660 seconds forward from 3600 behind it leave 60.
    EXPECT_EQ(Banked(3660), 60);
}

TEST_F(StepsTest, StepsAreSpreadOverFramesAndTheRemainderIsKept) {
    // Up to 19 steps run one to a frame, 25 run in pairs (13 frames) and the larger counts in
    // twenties: 210 take 11 frames and 2016 take 101. The two extra frames hold no steps.
    for (const auto& [steps, steppingFrames] : {std::pair{0, 0}, {9, 9}, {19, 19}, {25, 13}, {210, 11}, {2016, 101}}) {
        save().inuMathSecCount = 299;
        EXPECT_EQ(CatchUp(steps), steppingFrames + 2) << steps;
        EXPECT_EQ((Ints{GM->mathInusCounter, save().inuMathSecCount}), (Ints{steps, 299}));
    }
    EXPECT_EQ(save().inubuePoint, WorldSteps::INUBUE_POINT_MAX);
    // This asks for one step even when the bank holds less than a step.
    save().reCheckStay = true;
    CatchUp(0);
    EXPECT_EQ(GM->mathInusCounter, 1);
}

TEST_F(StepsTest, DogsEatUntilTheFoodIsGoneAndTimersRunDown) {
    DogStatus& dog = Dog();
    Serve(FOOD_FINE);
    save().callCount = 13;
    save().callCooldown = 120;
    CatchUp(100);
    // The 96 portions last 96 steps, and the other 4 make the dog hungry. A further 200 stop at
    // 99.
    EXPECT_EQ((Ints{save().foodCharge, dog.hungry, dog.lastFood, save().callCount, save().callCooldown}),
              (Ints{0, 4, FOOD_FINE, 0, 20}));
    CatchUp(200);
    EXPECT_EQ(dog.hungry, 99);
}

TEST_F(StepsTest, DogsAreShuffledFromTheBack) {
    for (const int number : {0, 1, 2, 3}) Dog(number);
    GM->dogStatus[1].state = CharaStatus::QUEST;
    Table<int, 3> order;
    // Dogs 0, 2 and 3 are at home. The first draw swaps the last with the first, giving 3, 2, 0,
    // and the second swaps the front two: 2, 3, 0. Three dogs need only two draws.
    Draws({0, 0, 7});
    EXPECT_EQ(GM->GetCheckDogJunjo(order, true), 3);
    EXPECT_EQ(IntsOf(order), (Ints{2, 3, 0}));
    EXPECT_EQ(DrawsLeft(), 1);
}

TEST_F(StepsTest, APatrolThatIsAlmostOverEndsAtAnyLoading) {
    // Three steps left are few enough to end the patrol with no step due; four are not.
    for (const auto& [number, stepsLeft] : {std::pair{0, 3}, {1, 4}}) {
        GM->CheckInuGotoQuestMission(Dog(number));
        GM->dogStatus[number].questTimeCount = stepsLeft;
    }
    CatchUp(0);
    EXPECT_EQ((Ints{GM->dogStatus[0].state, GM->dogStatus[1].state, save().dogNotifNumber}),
              (Ints{CharaStatus::STAY, CharaStatus::QUEST, 1}));
}

TEST_F(StepsTest, RestsCountOnlyInTheFirstDayAndAHalf) {
    GuestStatus& guest = Guest();
    guest.stayTimeCount = 500;
    CatchUp(600);
    EXPECT_EQ(guest.stayTimeCount, 500 - 432);
}

TEST_F(StepsTest, OnlyFindsWithACooldownComeBack) {
    // Find 7 has no cooldown and so stays done, while 6 is one step short.
    for (const int find : {5, 6, 7}) GM->questDoneFlag_ON(find);
    save().patrolCoolDown[5] = 10;
    save().patrolCoolDown[6] = 11;
    CatchUp(10);
    EXPECT_EQ((Ints{GM->checkQuestDoneFlag(5), GM->checkQuestDoneFlag(6), GM->checkQuestDoneFlag(7)}), (Ints{0, 1, 1}));
}

TEST_F(StepsTest, TheStoryHearsOfPassedTimeAndOfTheSecondTalisman) {
    SetFlag(EF_TT_POME_COME_IN);
    Guest(0).isMeet = MET_TALISMAN_GIVEN;
    CatchUp(0);
    EXPECT_FALSE(Flag(EF_TT_POME_COME_IN_2));
    CatchUp(1);
    EXPECT_EQ((Ints{Flag(EF_TT_POME_COME_IN), Flag(EF_TT_POME_COME_IN_2), Flag(EF_EVENT_JOIN_KAIKEN)}),
              (Ints{0, 1, 0}));
    Guest(3).isMeet = MET_TALISMAN_GIVEN;
    CatchUp(1);
    EXPECT_TRUE(Flag(EF_EVENT_JOIN_KAIKEN));
}

TEST_F(StepsTest, GoldBolosGatherAfterTwentyHoursAndWaitOutDutyMode) {
    save().gameMode = GAME_MODE_COLLECT;
    GM->SetOnHaveGoods(GOODS_GOLD_BOLO_FIRST);
    CatchUp(239);
    EXPECT_EQ(save().stockGold[0], 0);
    // The 240th step makes five rolls, each worth 32 plus its draw, 286 in all; the ten steps
    // after it count towards the next batch.
    Draws({0, 63, 0, 63, 0});
    CatchUp(11);
    EXPECT_EQ((Ints{save().stockGold[0], save().stockGoldCount[0], save().stockGoldCount[1]}),
              (Ints{3 * 32 + 2 * 95, 10, 0}));

    save().gameMode = GAME_MODE_DUTY;
    GM->CheckGetStockGold();
    EXPECT_EQ(save().haveToku, 0);
    save().gameMode = GAME_MODE_COLLECT;
    GM->CheckGetStockGold();
    // Each full 100 becomes one merit and the rest stays: 286 gives 2 and leaves 86.
    EXPECT_EQ((Ints{save().haveToku, save().stockGold[0]}), (Ints{2, 86}));
}

TEST_F(StepsTest, TheFirstVisitorTakesThePlayersGoodsHoweverLittleItLikesThem) {
    Place(1, GOODS_DEFAULT_FIRST, 200);
    Place(2, 30, 10);
    AtDogStatus& dog = Visitor(2);
    SetFlag(EF_AT_TT_PHASE_45_COMEDOG);
    Draws({2});
    CatchUp(0);
    EXPECT_EQ((Ints{dog.state, dog.stayGoodsID, dog.playCount}), (Ints{CharaStatus::STAY, 30, 1}));
    EXPECT_TRUE(Flag(EF_AT_TT_PHASE_50_FIRSTDOG) && Flag(EF_ENEABLE_CAMERA_AT) && !Flag(EF_AT_TT_PHASE_45_COMEDOG));
}

TEST_F(StepsTest, AtMostTwoVisitorsArriveInOneStep) {
    Serve(FOOD_PLAIN);
    for (int n = 0; n < 4; ++n) Place(n + 1, n + 30), Visitor(n);
    // Draws of zero let everyone come, and there are seats for all four, so only the limit holds
    // the others back.
    Draws(std::deque<int>(100, 0));
    CatchUp(1);
    EXPECT_EQ(GM->GetNowDogCount(), 2);
}

} // namespace
