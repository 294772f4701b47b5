/*
 * Plays the real game up to a finished duty, opens its reward three times and leaves the first two
 * times without confirming, to show that the reward is paid exactly once.
 */
#include "control/game_manager.h"
#include "playthrough/playthrough.h"

#include <gtest/gtest.h>

TEST(DutyReward, LeavingAtTheRewardWindowPaysOnce) {
    Playthrough play({}, "");
    play.runFile("tests/playthroughs/common/free_play.play");
    GM->PlaceOrder(1, List<int>{0}, 0, false);
    GM->player->orderedQuestProgress[0] = ORDER_SUCCEEDED;
    // No merits, 100 in money, one item and the end mark. Paying at each opening would leave three
    // items.
    GM->player->orderedQuestReward[0] = {0, 100, ITEM_BOOST_SECOND_ROLL, REWARD_END};

    Player& player = play.player;
    const auto openReward = [&] {
        for (const char* target : {"BTN_MENU:4", "dutiesEntry", "slot0"}) player.tap(Target(target));
        player.runFrames(2 * FRAMES_PER_SECOND);
        player.pressBack();
        player.talk();
    };
    openReward();
    player.goAway(60);
    openReward();
    player.start();
    openReward();
    player.tap(Target("BTN_DONE"));
    EXPECT_EQ(GM->CheckItemHaveValue(ITEM_BOOST_SECOND_ROLL), 1);
    EXPECT_EQ(GM->player->haveMoney, 100);
}
