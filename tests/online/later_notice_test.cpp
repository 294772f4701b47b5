#include "control/room_test.h"
#include "platform/later_notices.h"

#include <fstream>

namespace {

bool Has(const List<std::string>& command, const std::string& word) {
    return std::ranges::find(command, word) != command.end();
}

/// The words that the notice's service hands the desktop, as the app left them in its folder.
List<std::string> WaitingWords(const std::filesystem::path& folder) {
    List<std::string> words;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".args") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        for (std::string word; std::getline(file, word, '\0');) words.push_back(word);
    }
    return words;
}

TEST(FoodNoticeTest, ClosingWithTheFoodLowLeavesANoticeForLaterThatAFreshStartCancelsAndTakesOff) {
    Playthrough play({}, {});
    List<List<std::string>> commands;
    // As in the user's runtime folder, which is the user's alone.
    const std::filesystem::path runtime = makeTemporaryFolder(), kept = runtime / "fenwol-notices";
    // Each notice is shown at once, and the desktop gives it the id 42.
    play.player.device().desktop.laterNotices =
        std::make_shared<LaterNotices>("fenwol", "Fenwol: Barkwise", kept, [&](const List<std::string>& command) {
            commands.push_back(command);
            const auto unit =
                std::ranges::find_if(command, [](const auto& word) { return word.starts_with("--unit="); });
            if (unit != command.end()) std::ofstream(kept / (unit->substr(7) + ".id")) << "42\n";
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
    const List<std::string> words = WaitingWords(kept);
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(Has(words, "The dogs' food has run out."));
    EXPECT_EQ(words.back(), "Dudederav: \"Make sure to leave things to me when yer not around, Aoi!\"");

    commands.clear();
    play.player.device().desktop.closedNotifications.clear();
    play.player.start();
    play.player.waitUntil([&] { return play.number("idle") != 0; }, "the idle room");
    ASSERT_FALSE(commands.empty());
    EXPECT_TRUE(std::ranges::all_of(commands, [](const auto& command) { return command.front() == "systemctl"; }));
    EXPECT_TRUE(engine().desktop.notifications.empty());
    // The one that has shown since is taken off the desktop, and what waited is gone.
    EXPECT_EQ(engine().desktop.closedNotifications, List<std::uint32_t>{42});
    EXPECT_TRUE(WaitingWords(kept).empty());
    std::filesystem::remove_all(runtime);
}

TEST(FoodNoticeTest, WhereAnotherUserCouldChangeTheFolderTheGameShowsTheNoticeItselfWhileItRuns) {
    Playthrough play({}, {});
    int commands = 0;
    // A runtime folder that anyone may write to.
    const std::filesystem::path runtime = makeTemporaryFolder();
    std::filesystem::permissions(runtime, std::filesystem::perms::all);
    play.player.device().desktop.laterNotices = std::make_shared<LaterNotices>(
        "fenwol", "Fenwol: Barkwise", runtime / "fenwol-notices", [&](const List<std::string>& command) {
            commands += command.front() == "systemd-run";
            return true;
        });
    play.runFile("tests/playthroughs/common/free_play.play");
    GM->player->foodCharge = 12;
    GM->player->lastPlayTimeSec = GP::gSys->currentTimeSec();

    GM->localPushMag->Set();
    EXPECT_EQ(commands, 0);
    EXPECT_TRUE(std::filesystem::is_empty(runtime));
    engine().clock.shift(3600);
    for (const auto& work : engine().backgroundWork) work();
    ASSERT_EQ(engine().desktop.notifications.count(), 1);
    EXPECT_EQ(engine().desktop.notifications[0].title, "The dogs' food has run out.");
    std::filesystem::remove_all(runtime);
}

} // namespace
