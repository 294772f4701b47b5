#include "platform/desktop_app.h"
#include "platform/files.h"
#include "playthrough/test_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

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

    int Run() { return runDesktopApp({.id = "fenwol", .title = "Fenwol", .firstScene = "GameStart"}); }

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

} // namespace
