#include "platform/later_notices.h"
#include "support/test_engine.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// A service manager of the user's, on the PATH, that writes down each call and ends as told.
class FakeServiceManager {
public:
    explicit FakeServiceManager(const std::string& ending) {
        for (const char* program : {"systemd-run", "systemctl"}) {
            const fs::path script = folder / program;
            std::ofstream(script)
                << "#!/bin/sh\nfor a in \"$(basename \"$0\")\" \"$@\"; do printf '%s\\n' \"$a\"; done >>"
                << (folder / "calls") << "\necho --- >>" << (folder / "calls") << "\n"
                << ending << "\n";
            fs::permissions(script, fs::perms::owner_all);
        }
        ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    }
    FakeServiceManager(const FakeServiceManager&) = delete;
    ~FakeServiceManager() {
        ::setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(folder);
    }

    List<List<std::string>> Calls() const {
        List<List<std::string>> calls(1);
        std::ifstream file(folder / "calls");
        for (std::string line; std::getline(file, line);)
            if (line == "---")
                calls.push_back({});
            else
                calls.back().push_back(line);
        calls.pop_back();
        return calls;
    }

    const fs::path folder = makeTemporaryFolder();
    const std::string oldPath = std::getenv("PATH");
};

const Notification FOOD{.title = "The dogs' food has run out.",
                        .text = "Dudederav: \"Make sure, $HOME; `rm -rf x` $(id)!\"",
                        .smallIcon = "Images/Notification/icon_stat_small",
                        .largeIcon = "Images/Notification/icon_stat_large",
                        .isImportant = true};

TEST(LaterNoticesTest, ATimerOfTheUsersServiceManagerShowsItAsWrittenAndTheAppsCancelGoesToAllOfThem) {
    const FakeServiceManager manager("exit 0");
    LaterNotices notices("fenwol", "Fenwol: Barkwise");
    const std::int64_t due = LaterNotices::firesAt(2600);
    ASSERT_TRUE(notices.schedule(FOOD, 2600));
    notices.cancel();

    const List<List<std::string>> calls = manager.Calls();
    ASSERT_EQ(calls.count(), 2);
    const List<std::string>& run = calls[0];
    ASSERT_GE(run.count(), 3);
    EXPECT_EQ(run[0], "systemd-run");
    EXPECT_EQ(std::ranges::count(run, "--user"), 1);
    // At a time of the wall clock, which a sleep of the computer does not put off.
    const auto at =
        std::ranges::find_if(run, [](const std::string& word) { return word.starts_with("--on-calendar=@"); });
    ASSERT_NE(at, run.end());
    EXPECT_NEAR(std::stoll(at->substr(std::string_view("--on-calendar=@").size())), due, 2);
    EXPECT_FALSE(std::ranges::any_of(run, [](const std::string& word) { return word.starts_with("--on-active"); }));
    EXPECT_TRUE(
        std::ranges::any_of(run, [](const std::string& word) { return word.starts_with("--unit=fenwol-notice-"); }));
    // Each of them reaches the program whole, and the manager's own expansion leaves the text as it was.
    const auto command = std::ranges::find(run, "notify-send");
    ASSERT_NE(command, run.end());
    EXPECT_EQ(run.back(), "Dudederav: \"Make sure, $$HOME; `rm -rf x` $$(id)!\"");
    EXPECT_EQ(run[run.count() - 2], FOOD.title);
    EXPECT_EQ(run[run.count() - 3], "--");
    EXPECT_TRUE(
        std::ranges::count(run, "--icon=" + (resources::root() / "Images/Notification/icon_stat_small.png").string()));

    EXPECT_EQ(calls[1], (List<std::string>{"systemctl", "--user", "--quiet", "stop", "fenwol-notice-*.timer",
                                           "fenwol-notice-*.service"}));
}

TEST(LaterNoticesTest, WithoutAServiceManagerThatAnswersNothingIsScheduled) {
    {
        const FakeServiceManager noSession("exit 1");
        EXPECT_FALSE(LaterNotices("fenwol", "Fenwol").schedule(FOOD, 60));
    }
    {
        const FakeServiceManager hanging("exec sleep 30");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(LaterNotices("fenwol", "Fenwol").schedule(FOOD, 60));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_FALSE(runCommand({"fenwol-no-such-program"}));
}

} // namespace
