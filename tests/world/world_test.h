#pragma once

#include "data/data_test.h"
#include "data/ids.h"

/// The world's rules over the sample tables, with an empty room, no screen and draws that the test dictates.
class WorldTest : public DataTest {
protected:
    static constexpr int SIT = 0, HIDE = 3; ///< place patterns; hiding sets the goods moving

    WorldTest() {
        save().initSaveData();
        save().gameMode = GAME_MODE_DUTY;
        for (auto& poses : GM->dogActionEnable) poses.fill(true);
        GM->patrolDataNumber = 0;
    }

    /// Makes up goods with one seat, which everyone likes alike, and puts them on a spot.
    static void Place(int spotID, int uid, int liking = 10, int pattern = SIT) {
        GoodsInuPosData& seat = GM->goodsInuPosData[GM->goodsInuPosDataNumber] = {.actionCount = 1};
        seat.actionNum[0] = pattern;
        seat.favorate.fill(liking);
        GM->goodsDataIndexFromUID[uid] = GM->goodsDataNumber;
        GoodsData& goods = GM->goodsData[GM->goodsDataNumber++] = {.uid = uid, .name = "Jar", .setSpotNumber = 1};
        goods.setSpotDataIndex[0] = GM->goodsInuPosDataNumber++;
        save().satonSpotGoods[save().satonGoodsNumber++] = {{spotID, uid, 0, -1}};
    }

    static PatrolData& AddFind(int id) {
        GM->patrolDataIndex[id] = GM->patrolDataNumber;
        return GM->patrolData[GM->patrolDataNumber++] = {.pID = id, .foundRate = 50, .needPPower = 5};
    }

    static DogStatus& Dog(int number = 0) {
        DogStatus& dog = GM->dogStatus[number];
        DogStatus::EntryNewDog(dog, number);
        dog.isEnableWork = true;
        return dog;
    }
    // Each of these has joined and finished its rest.
    static GuestStatus& Guest(int number = 0) {
        GM->EntryGuest(number);
        return Rested(GM->guestStatus[number]);
    }
    static SubDogStatus& SubDog(int number = 1) {
        GM->EntrySubDog(number);
        return Rested(GM->subDogStatus[number]);
    }
    static AtDogStatus& Visitor(int id = 0) {
        save().gameMode = GAME_MODE_COLLECT;
        AtDogStatus::EntryNewAtDog(GM->atDogStatus[id], id);
        return Rested(GM->atDogStatus[id]);
    }

    static void Serve(FoodID food) {
        save().useFoodID = food;
        save().foodCharge = 96;
    }
    static void Draws(std::deque<int> values) { engine().random.scripted = std::move(values); }
    static int DrawsLeft() { return static_cast<int>(engine().random.scripted.size()); }
    static bool Flag(int flag) { return GP::gEvt->checkFlag(flag); }
    static void SetFlag(int flag) { GP::gEvt->ms_EV_EF_ON(flag); }

    /// Runs a whole catch-up of that many steps; returns the frames that it took.
    static int CatchUp(int steps) {
        save().inuMathSecCount += steps * WorldSteps::STEP_SECONDS;
        GM->mathInusPhase = CATCH_UP_START;
        int frames = 1;
        while (!(save().gameMode == GAME_MODE_DUTY ? GM->MathInus() : GM->MathInus_AT())) ++frames;
        return frames;
    }

private:
    template <class Character> static Character& Rested(Character& character) {
        character.stayTimeCount = 0;
        return character;
    }
};
