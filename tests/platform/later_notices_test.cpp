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

TEST(LaterNoticesTest, AFolderThatOthersCanChangeOrReplaceHoldsNothingOfTheApps) {
    const FakeServiceManager manager("exit 0", true);
    // The player's private folder, which others would have the app write into, or read from, through their links.
    const fs::path home = manager.folder / "private";
    fs::create_directory(home);
    const fs::path shown = home / "fenwol-notice-1-1.id";
    const auto perms = [](const fs::path& folder, unsigned mode) {
        fs::permissions(folder, fs::perms(mode), fs::perm_options::replace);
    };
    struct Layout {
        const char* what;
        /// Makes the runtime folder and what is in it; returns the notices folder.
        std::function<fs::path(const fs::path& place)> make;
    };
    const Layout layouts[] = {
        {"another's link in a runtime folder that all may write to",
         [&](const fs::path& place) {
             fs::create_directory(place);
             perms(place, 0777);
             fs::create_directory_symlink(home, place / "fenwol-notices");
             return place / "fenwol-notices";
         }},
        {"another's link in a shared runtime folder with the sticky bit",
         [&](const fs::path& place) {
             fs::create_directory(place);
             perms(place, 01777);
             fs::create_directory_symlink(home, place / "fenwol-notices");
             return place / "fenwol-notices";
         }},
        {"the player's own folder in a runtime folder that all may write to, where another can swap it",
         [&](const fs::path& place) {
             fs::create_directories(place / "fenwol-notices");
             perms(place, 0777);
             perms(place / "fenwol-notices", 0700);
             return place / "fenwol-notices";
         }},
        {"a runtime folder that is a link, in a shared folder",
         [&](const fs::path& place) {
             fs::create_directories(place / "shared");
             perms(place / "shared", 01777);
             fs::create_directory_symlink(manager.folder, place / "shared" / "runtime");
             return place / "shared" / "runtime" / "private";
         }},
        {"a runtime folder of the player's in a folder that all may write to, where another can swap it",
         [&](const fs::path& place) {
             fs::create_directories(place / "runtime" / "fenwol-notices");
             perms(place, 0777);
             return place / "runtime" / "fenwol-notices";
         }},
        {"a notices folder that its group may write to",
         [&](const fs::path& place) {
             fs::create_directories(place / "fenwol-notices");
             perms(place / "fenwol-notices", 0770);
             return place / "fenwol-notices";
         }},
    };
    int layout = 0;
    for (const auto& [what, make] : layouts) {
        std::ofstream(shown) << "5\n";
        std::ofstream(home / "fenwol-notice-1-1.args") << "kept";
        LaterNotices notices("fenwol", "Fenwol", make(manager.folder / fmt::format("layout{}", layout++)));
        EXPECT_FALSE(notices.schedule(FOOD, 60)) << what;
        EXPECT_TRUE(manager.Calls().empty()) << what;
        // Nor does it take off what such a folder says was shown, or remove what it holds.
        EXPECT_TRUE(notices.takeShown().empty()) << what;
        notices.cancel();
        EXPECT_TRUE(fs::exists(shown) && fs::exists(home / "fenwol-notice-1-1.args")) << what;
        fs::remove(manager.folder / "calls");
        // The player's folder holds nothing of the app's but what was there.
        EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 2) << what;
    }

    // A folder that it makes, in a folder of the player's alone, is its own alone.
    const fs::path own = home / "fenwol-notices";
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
