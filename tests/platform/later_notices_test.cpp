#include "platform/later_notices.h"
#include "support/test_engine.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// A service manager of the user's, on the PATH, that writes down each call and ends as told. One that fires runs
/// a timer's command at once, in its working folder, where a desktop takes the notification as id 7.
class FakeServiceManager {
public:
    explicit FakeServiceManager(const std::string& ending, bool fires = false) {
        const std::string record = "for a in \"$(basename \"$0\")\" \"$@\"; do printf '%s\\n' \"$a\"; done >>";
        for (const char* program : {"systemd-run", "systemctl", "notify-send"}) {
            std::ofstream script(folder / program);
            script << "#!/bin/sh\n" << record << (folder / "calls") << "\necho --- >>" << (folder / "calls") << "\n";
            if (program == std::string_view("notify-send"))
                script << "echo 7\n";
            else if (fires && program == std::string_view("systemd-run"))
                script << "for a; do case \"$a\" in --working-directory=*) cd \"${a#*=}\";; esac; done\n"
                       << "while [ $# -gt 0 ]; do case \"$1\" in --*) shift;; *) break;; esac; done\n"
                       << "\"$@\" || exit 1\n";
            script << ending << "\n";
            script.close();
            fs::permissions(folder / program, fs::perms::owner_all);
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
                        .text = "Dudederav: \"Make sure, $HOME ${HOME} %h \\$ '; `rm -rf x` $(id)!\"",
                        .smallIcon = "Images/Notification/icon_stat_small",
                        .largeIcon = "Images/Notification/icon_stat_large",
                        .isImportant = true};

bool Holds(const List<std::string>& words, std::string_view part) {
    return std::ranges::any_of(words, [&](const std::string& word) { return word.find(part) != word.npos; });
}

TEST(LaterNoticesTest, ATimerOfTheUsersServiceManagerShowsItAsWrittenAndTheAppsCancelGoesToAllOfThem) {
    const FakeServiceManager manager("exit 0", true);
    const fs::path kept = manager.folder / "kept $HOME %h";
    LaterNotices notices("fenwol", "Fenwol: Barkwise", kept);
    const std::int64_t due = LaterNotices::firesAt(2600);
    ASSERT_TRUE(notices.schedule(FOOD, 2600));

    List<List<std::string>> calls = manager.Calls();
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
    EXPECT_FALSE(Holds(run, "--on-active"));
    EXPECT_TRUE(std::ranges::count(run, "--unit=fenwol-notice-" + std::to_string(::getpid()) + "-1"));
    EXPECT_TRUE(std::ranges::count(run, "--working-directory=" + kept.string()));
    // The manager rewrites "$" in a command line when it reloads its units: the texts are not in it.
    const List<std::string> command(std::ranges::find(run, "sh"), run.end());
    ASSERT_EQ(command.count(), 3);
    EXPECT_FALSE(Holds(command, "$") || Holds(command, "%") || Holds(command, "Make sure"));

    // The desktop gets each of them whole, as written.
    const List<std::string>& shown = calls[1];
    EXPECT_EQ(shown, (List<std::string>{
                         "notify-send",
                         "--print-id",
                         "--app-name=Fenwol: Barkwise",
                         "--urgency=normal",
                         "--icon=" + (resources::root() / "Images/Notification/icon_stat_small.png").string(),
                         "--hint=string:image-path:" +
                             (resources::root() / "Images/Notification/icon_stat_large.png").string(),
                         "--",
                         FOOD.title,
                         // The program reads escapes in the body, and only there.
                         "Dudederav: \"Make sure, $HOME ${HOME} %h \\\\$ '; `rm -rf x` $(id)!\"",
                     }));

    // What is cancelled is gone from the folder; what has shown is handed back once, to be taken off.
    notices.cancel();
    calls = manager.Calls();
    ASSERT_EQ(calls.count(), 3);
    EXPECT_EQ(calls[2], (List<std::string>{"systemctl", "--user", "--quiet", "stop", "fenwol-notice-*.timer",
                                           "fenwol-notice-*.service"}));
    EXPECT_EQ(notices.takeShown(), List<std::uint32_t>{7});
    EXPECT_TRUE(notices.takeShown().empty());
    EXPECT_TRUE(fs::is_empty(kept));
}

TEST(LaterNoticesTest, AFolderThatOthersMayWriteToHoldsNothingOfTheApps) {
    const FakeServiceManager manager("exit 0", true);
    // Another user's link in a shared folder, where the words would be written through it.
    const fs::path shared = manager.folder / "shared", victim = manager.folder / "victim";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    std::ofstream(victim) << "kept";
    fs::create_symlink(victim, shared / fmt::format("fenwol-notice-{}-1.args", ::getpid()));
    std::ofstream(shared / "fenwol-notice-1-1.id") << "5\n";
    LaterNotices notices("fenwol", "Fenwol", shared);
    EXPECT_FALSE(notices.schedule(FOOD, 60));
    EXPECT_TRUE(manager.Calls().empty());
    std::string victimHolds;
    std::ifstream(victim) >> victimHolds;
    EXPECT_EQ(victimHolds, "kept");
    // Nor does it take off what such a folder says was shown.
    EXPECT_TRUE(notices.takeShown().empty());

    // A folder that it makes is its own alone.
    const fs::path own = manager.folder / "own";
    EXPECT_TRUE(LaterNotices("fenwol", "Fenwol", own).schedule(FOOD, 60));
    EXPECT_EQ(fs::status(own).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST(LaterNoticesTest, WithoutAServiceManagerThatAnswersNothingIsScheduled) {
    {
        const FakeServiceManager noSession("exit 1");
        EXPECT_FALSE(LaterNotices("fenwol", "Fenwol", noSession.folder / "kept").schedule(FOOD, 60));
    }
    {
        const FakeServiceManager hanging("exec sleep 30");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(LaterNotices("fenwol", "Fenwol", hanging.folder / "kept").schedule(FOOD, 60));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_FALSE(runCommand({"fenwol-no-such-program"}));
}

} // namespace
