#include "control/room_test.h"
#include "platform/later_notices.h"

namespace {

bool Has(const List<std::string>& command, const std::string& word) {
    return std::ranges::find(command, word) != command.end();
}

TEST(FoodNoticeTest, ClosingWithTheFoodLowLeavesANoticeForLaterThatAFreshStartCancels) {
    Playthrough play({}, {});
    List<List<std::string>> commands;
    play.player.device().desktop.laterNotices =
        std::make_shared<LaterNotices>("fenwol", "Fenwol: Barkwise", [&](const List<std::string>& command) {
            commands.push_back(command);
            return true;
        });
    play.runFile("tests/playthroughs/common/free_play.play");
    GM->player->foodCharge = 12;
    GM->player->lastPlayTimeSec = GP::gSys->currentTimeSec();

    // Handed over, it is not shown a second time by the game while it waits in the background.
    GM->localPushMag->Set();
    engine().clock.shift(3600);
    for (const auto& work : engine().backgroundWork) work();
    EXPECT_TRUE(engine().desktop.notifications.empty());
    engine().clock.shift(-3600);

    commands.clear();
    const std::int64_t due = LaterNotices::firesAt(3600);
    play.player.quit();
    ASSERT_EQ(commands.count(), 2);
    EXPECT_TRUE(commands[0].front() == "systemctl" && Has(commands[0], "stop"));
    const List<std::string>& scheduled = commands[1];
    EXPECT_EQ(scheduled.front(), "systemd-run");
    const auto at =
        std::ranges::find_if(scheduled, [](const std::string& word) { return word.starts_with("--on-calendar=@"); });
    ASSERT_NE(at, scheduled.end());
    EXPECT_NEAR(std::stoll(at->substr(std::string_view("--on-calendar=@").size())), due, 2);
    EXPECT_TRUE(Has(scheduled, "The dogs' food has run out."));
    EXPECT_EQ(scheduled.back(), "Dudederav: \"Make sure to leave things to me when yer not around, Aoi!\"");

    commands.clear();
    play.player.start();
    play.player.waitUntil([&] { return play.number("idle") != 0; }, "the idle room");
    ASSERT_FALSE(commands.empty());
    EXPECT_TRUE(std::ranges::all_of(commands, [](const auto& command) { return command.front() == "systemctl"; }));
    EXPECT_TRUE(engine().desktop.notifications.empty());
}

} // namespace
