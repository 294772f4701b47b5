#include "platform/desktop_app.h"
#include "platform/files.h"
#include "playthrough/test_device.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// Unsets environment variables for as long as it lives.
class UnsetVariables {
public:
    explicit UnsetVariables(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~UnsetVariables() {
        for (const auto& [name, value] : kept) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

/// Starts the desktop app in folders of its own, and keeps what it would have shown in a message box.
class DesktopAppTest : public testing::Test {
protected:
    DesktopAppTest() {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        showFailureBox = [this](const std::string& title, const std::string& text) {
            shown.push_back(title + ": " + text);
        };
    }
    ~DesktopAppTest() override {
        fs::remove_all(folder);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }

    int Run() {
        return runDesktopApp(
            {.id = "fenwol", .title = "Fenwol", .firstScene = "GameStart", .screenSize = {1080, 1920}});
    }

    /// Runs the app; one that is still running after `seconds` is asked to quit, as by closing its window.
    int RunAtMostFor(std::chrono::seconds seconds) {
        std::mutex mutex;
        std::condition_variable ended;
        bool hasEnded = false;
        std::thread closer([&] {
            std::unique_lock lock(mutex);
            if (ended.wait_for(lock, seconds, [&] { return hasEnded; })) return;
            // Until the app takes it: a quit that comes before its events are set up is lost.
            SDL_Event quit{.type = SDL_QUIT};
            while (!ended.wait_for(lock, std::chrono::milliseconds(50), [&] { return hasEnded; })) SDL_PushEvent(&quit);
        });
        const int status = Run();
        {
            const std::lock_guard lock(mutex);
            hasEnded = true;
        }
        ended.notify_one();
        closer.join();
        return status;
    }

    fs::path folder = makeTemporaryFolder();
    std::vector<std::string> shown;
};

TEST_F(DesktopAppTest, AFailureBeforeTheWindowIsShownInABox) {
    const auto badSettings = [&] {
        fs::create_directories(folder / "config/fenwol");
        std::ofstream(folder / "config/fenwol/settings.yaml") << "debug.log: [\n";
    };
    const auto secondCopy = [&] { return std::make_shared<FolderLock>(folder / "data/fenwol"); };
    const auto folderUnderAFile = [&] { std::ofstream(folder / "data") << "a file where the folder goes"; };

    const std::pair<std::function<std::shared_ptr<void>()>, const char*> cases[] = {
        {[&] { return badSettings(), nullptr; }, "settings.yaml"},
        {secondCopy, "already running"},
        {[&] { return folderUnderAFile(), nullptr; }, "data/fenwol cannot be made: Not a directory."},
    };
    for (const auto& [arrange, told] : cases) {
        SCOPED_TRACE(told);
        fs::remove_all(folder / "config");
        fs::remove_all(folder / "data");
        shown.clear();
        const std::shared_ptr<void> held = arrange();
        EXPECT_EQ(Run(), EXIT_FAILURE);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].starts_with("Fenwol: 起動できませんでした。\nThe game could not start.")) << shown[0];
        EXPECT_NE(shown[0].find(told), std::string::npos) << shown[0];
    }
}

TEST_F(DesktopAppTest, WithNoDisplayItSaysSoAndEndsUnlessADriverIsAskedForByName) {
    const UnsetVariables noDisplay({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"});
    EXPECT_EQ(RunAtMostFor(std::chrono::seconds(10)), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("No display was found"), std::string::npos) << shown[0];

    // Asked for by name, a driver that shows nothing is used. The game plays into silence, too, so that no sound
    // server's client leaves a folder of its own in the temporary one.
    shown.clear();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(RunAtMostFor(std::chrono::seconds(1)), EXIT_SUCCESS);
    EXPECT_EQ(shown, std::vector<std::string>());
}

} // namespace
