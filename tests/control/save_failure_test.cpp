#include "control/room_test.h"

#include <cstring>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST_F(SaveFailureTest, AFolderInTheSavesPlaceIsNamedAsTheCause) {
    GM->player->haveMoney = 321;
    const std::filesystem::path main = engine().files.pathOf(SaveDataManager::fileName);
    std::filesystem::remove(main);
    std::filesystem::create_directory(main);
    Watch("A folder is in its file's place.");
    ComeBack();
    player.runFrames(60);
    EXPECT_TRUE(saidWhy);
    EXPECT_EQ(SaveDataManager::LastProblem(), SaveProblem::FOLDER_IN_PLACE);
    EXPECT_EQ(GM->player->haveMoney, 321);

    std::filesystem::remove(main);
    EXPECT_EQ(GM->AutoSave(), SaveKeeping::SAVE_DONE);
    EXPECT_EQ(MoneyAfterRestart(), 321);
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

/// Why a file system of its own cannot be had here; empty when it can.
using Refusal = std::string;

/// Writes one of this process's maps; a kernel that keeps them closed tells why.
Refusal WriteProcFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    return file << text && file.flush() ? "" : fmt::format("the kernel lets this user write no {}", path);
}

/// Gives this process a mount namespace of its own. Root has one at once; anyone else makes a user namespace
/// along with it, in which they are root.
Refusal OwnMountNamespace() {
    if (::geteuid() == 0) return ::unshare(CLONE_NEWNS) == 0 ? "" : fmt::format("unshare: {}", strerror(errno));
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return fmt::format("the kernel makes no user and mount namespace for this user (unshare: {})", strerror(errno));
    for (const auto& [path, text] : {std::pair<const char*, std::string>{"/proc/self/setgroups", "deny"},
                                     {"/proc/self/uid_map", fmt::format("0 {} 1", user)},
                                     {"/proc/self/gid_map", fmt::format("0 {} 1", group)}})
        if (Refusal refusal = WriteProcFile(path, text); !refusal.empty()) return refusal;
    return "";
}

/// A file system of a few hundred kilobytes at `folder`, which only this process sees.
Refusal MountSmallDisk(const std::filesystem::path& folder) {
    if (Refusal refusal = OwnMountNamespace(); !refusal.empty()) return refusal;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // In a chroot "/" is a folder inside a mount that cannot be named from here, so a disk mounted below it
        // would show outside this process too.
        if (errno == EINVAL)
            return "/ is no mount point here (as in a chroot), so no mount can be kept to this process";
        throw std::runtime_error(fmt::format("cannot keep the mounts private: {}", strerror(errno)));
    }
    if (::mount("fenwol-test", folder.c_str(), "tmpfs", 0, "size=640k") != 0) {
        if (errno == EPERM || errno == EACCES || errno == ENODEV)
            return fmt::format("the kernel lets no file system be mounted here: {}", strerror(errno));
        throw std::runtime_error(fmt::format("cannot mount the small disk: {}", strerror(errno)));
    }
    return "";
}

/// How a child process ended: its exit status, or -1 if it did not exit, and what it wrote to its pipe.
struct ChildEnd {
    int status = -1;
    std::string said;
};

/// Runs `body` in a child process, which ends with the status that `body` returns and may write to the pipe that
/// it is given. Its test failures are reported as they happen, and an exception it throws is one of them.
ChildEnd InChild(const std::function<int(int pipe)>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error(fmt::format("pipe: {}", strerror(errno)));
    std::cout.flush();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(fmt::format("fork: {}", strerror(errno)));
    if (child == 0) {
        ::close(pipe[0]);
        int status = 1;
        try {
            status = body(pipe[1]);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        ::_exit(status);
    }
    ::close(pipe[1]);
    ChildEnd end;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) end.said.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
    return end;
}

/// Writes `text` to a child's pipe, and gives the status that the child is to end with.
int Tell(int pipe, const std::string& text, int status) {
    return ::write(pipe, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? status : 1;
}

/// A child's status when it was refused what it needed; it has written why.
constexpr int REFUSED = 77;

/// Runs `play` in a child process, with a small disk mounted at `folder`. Its failures are reported as they
/// happen; here they fail the test once more. Where the kernel gives no file system of its own, the test is
/// skipped and says why: a machine that cannot run it must not pass it.
void OnSmallDisk(const std::function<void(const std::filesystem::path& folder)>& play) {
    const std::filesystem::path folder = makeTemporaryFolder();
    const ChildEnd end = InChild([&](int pipe) {
        if (const Refusal refusal = MountSmallDisk(folder); !refusal.empty()) return Tell(pipe, refusal, REFUSED);
        play(folder);
        return testing::Test::HasFailure() ? 1 : 0;
    });
    std::filesystem::remove_all(folder);
    if (end.status == REFUSED) GTEST_SKIP() << "No small disk: " << end.said;
    EXPECT_EQ(end.status, 0) << "the game on the small disk failed (see above)";
}

/// Writes until the disk at `folder` is full.
void Fill(const std::filesystem::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

/// The room, with its data folder on the small disk.
class FullDiskGame : public SaveFailureTest {
public:
    explicit FullDiskGame(const std::filesystem::path& folder)
        : SaveFailureTest(TestDeviceOptions{.dataFolder = folder}), folder(folder) {}

    void Run() {
        TestBody();
        TearDown();
    }

private:
    void TestBody() override {
        GM->player->haveMoney = 777;
        Fill(folder);
        Watch("The disk is full.");
        ComeBack();
        player.runFrames(60);
        EXPECT_TRUE(saidWhy);
        EXPECT_EQ(GM->player->haveMoney, 777);

        std::filesystem::remove(folder / "filler");
        ComeBack();
        EXPECT_EQ(SaveDataManager::LastProblem(), SaveProblem::NONE);
        EXPECT_EQ(MoneyAfterRestart(), 777);
    }

    const std::filesystem::path folder;
};

TEST(FullDiskTest, KeepsTheGameAndTheFirstSaveOnceThereIsRoomGoesThrough) {
    OnSmallDisk([](const std::filesystem::path& folder) { FullDiskGame(folder).Run(); });
}

TEST(FullDiskTest, InAChrootWhoseRootIsNoMountPointSaysWhyThereIsNoSmallDisk) {
    const std::filesystem::path root = makeTemporaryFolder();
    std::filesystem::create_directory(root / "disk");
    const ChildEnd end = InChild([&](int pipe) {
        // Anyone but root needs a user namespace to be let into a chroot.
        if (const Refusal refusal = OwnMountNamespace(); !refusal.empty()) return Tell(pipe, refusal, REFUSED);
        if (::chroot(root.c_str()) != 0 || ::chdir("/") != 0)
            throw std::runtime_error(fmt::format("cannot go into the chroot: {}", strerror(errno)));
        return Tell(pipe, MountSmallDisk("/disk"), 0);
    });
    std::filesystem::remove_all(root);
    if (end.status == REFUSED) GTEST_SKIP() << "No chroot: " << end.said;
    EXPECT_EQ(end.status, 0);
    EXPECT_TRUE(end.said.starts_with("/ is no mount point here")) << end.said;
}

} // namespace
