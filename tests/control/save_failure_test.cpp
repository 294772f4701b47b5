#include "control/room_test.h"

#include <fstream>
#include <sched.h>
#include <sys/mount.h>

namespace {

using Operation = DataFolder::Operation;

bool IsShown(const std::string& text) {
    return Target('"' + text + '"').isVisible();
}

class SaveFailureTest : public RoomTest {
protected:
    using RoomTest::RoomTest;

    /// The save's own files are refused; everything else goes on as usual.
    static void Refuse(Operation failing, int error) {
        engine().files.injectedError = error;
        engine().files.injectFailure = [failing](Operation operation, const std::string& name) {
            return operation == failing && name.starts_with(SaveDataManager::fileName);
        };
    }
    static void Accept() { engine().files.injectFailure = nullptr; }

    /// Counts the banners that come up, and whether one gave the reason.
    void Watch(const std::string& reason) {
        banners = 0;
        saidWhy = false;
        player.afterFrame = [this, reason, wasShown = false]() mutable {
            const bool isShown = IsShown("could not be saved");
            banners += isShown && !wasShown;
            wasShown = isShown;
            saidWhy = saidWhy || IsShown(reason);
        };
    }
    void ComeBack() {
        player.goAway(3600);
        WaitUntilIdle();
    }
    int MoneyAfterRestart() {
        player.afterFrame = nullptr;
        player.kill();
        player.start();
        WaitUntilIdle();
        return GM->player->haveMoney;
    }

    int banners = 0;
    bool saidWhy = false;
};

TEST_F(SaveFailureTest, ARefusedSaveKeepsTheGameSaysWhyOnceAndGoesThroughWhenTheDiskTakesItAgain) {
    struct Case {
        Operation failing;
        int error;
        const char* reason;
    };
    int money = 100;
    for (const Case& each : {Case{Operation::Write, ENOSPC, "The disk is full."},
                             {Operation::Flush, EIO, "The disk refused to write it."},
                             {Operation::Move, EROFS, "Its folder cannot be written to."}}) {
        SCOPED_TRACE(each.reason);
        GM->player->haveMoney = ++money;
        Refuse(each.failing, each.error);
        Watch(each.reason);
        ComeBack();
        // Coming back again, with the save refused again, says nothing more.
        ComeBack();
        player.runFrames(300);
        EXPECT_TRUE(saidWhy);
        EXPECT_EQ(banners, 1);
        EXPECT_EQ(GM->player->haveMoney, money);

        Accept();
        EXPECT_EQ(GM->AutoSave(), SaveKeeping::SAVE_DONE);
        EXPECT_EQ(SaveDataManager::LastProblem(), SaveProblem::NONE);
        EXPECT_EQ(MoneyAfterRestart(), money);
    }
}

TEST_F(SaveFailureTest, AQuitThatWouldLoseARefusedSaveFirstSaysSoAndTheNextOneQuits) {
    const auto quits = [] {
        engine().requestQuit();
        engine().sendQuit();
        return engine().quitRequested();
    };
    for (const bool makesRoom : {false, true}) {
        SCOPED_TRACE(makesRoom ? "with room made" : "closed again");
        GM->player->haveMoney = 500;
        ASSERT_EQ(GM->AutoSave(), SaveKeeping::SAVE_DONE);
        GM->player->haveMoney = 501;
        Refuse(Operation::Move, ENOSPC);
        Watch("The disk is full.");
        EXPECT_FALSE(quits());
        player.runFrames(2);
        EXPECT_TRUE(saidWhy);
        EXPECT_TRUE(IsShown("Close again to quit without saving."));
        // Told once: the room says nothing more.
        player.runFrames(600);
        EXPECT_EQ(banners, 1);
        if (makesRoom) Accept();
        EXPECT_TRUE(quits());
        Accept();
        EXPECT_EQ(MoneyAfterRestart(), makesRoom ? 501 : 500);
    }
}

TEST(NewGameTest, OnAFolderThatCannotBeWrittenSaysSoAndPlaysOn) {
    Player player;
    player.start();
    engine().files.injectedError = EACCES;
    engine().files.injectFailure = [](Operation operation, const std::string&) {
        return operation != Operation::Remove;
    };
    player.talk();
    player.tap(Target("BTN_YES"));
    player.talk();
    player.tap(Target("agreeButton"));
    player.waitUntil([] { return SceneNode::findActive("SelectGameMode") != nullptr; }, "the mode chooser");
    // What was heard is kept without its spaces.
    const auto timesHeard = [&](std::string text) {
        std::erase(text, ' ');
        int count = 0;
        for (std::size_t at = player.heard.find(text); at != std::string::npos; at = player.heard.find(text, at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(timesHeard("Its folder cannot be written to."), 1) << player.heard;
    EXPECT_EQ(timesHeard("No save data found."), 1) << player.heard;
}

/// A file system of a few hundred kilobytes, mounted where only this thread sees it.
class SmallDisk {
public:
    SmallDisk() {
        // Failing here, rather than skipping, keeps a machine that cannot run it from passing it.
        if (::unshare(CLONE_NEWNS) != 0) throw std::runtime_error("needs root, to mount a file system of its own");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            throw std::runtime_error("cannot keep the mount private");
        if (::mount("fenwol-test", folder.c_str(), "tmpfs", 0, "size=640k") != 0)
            throw std::runtime_error("cannot mount the small disk");
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        ::umount2(folder.c_str(), MNT_DETACH);
        std::filesystem::remove_all(folder);
    }

    /// Writes until the disk is full.
    void Fill() {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Free() { std::filesystem::remove(folder / "filler"); }

    const std::filesystem::path folder = makeTemporaryFolder();
};

struct OnSmallDisk {
    SmallDisk disk;
};

/// The room, on the small disk.
class FullDiskTest : protected OnSmallDisk, public SaveFailureTest {
protected:
    FullDiskTest() : SaveFailureTest(TestDeviceOptions{.dataFolder = disk.folder}) {}
};

TEST_F(FullDiskTest, KeepsTheGameAndTheFirstSaveOnceThereIsRoomGoesThrough) {
    GM->player->haveMoney = 777;
    disk.Fill();
    Watch("The disk is full.");
    ComeBack();
    player.runFrames(60);
    EXPECT_TRUE(saidWhy);
    EXPECT_EQ(GM->player->haveMoney, 777);

    disk.Free();
    ComeBack();
    EXPECT_EQ(SaveDataManager::LastProblem(), SaveProblem::NONE);
    EXPECT_EQ(MoneyAfterRestart(), 777);
}

} // namespace
