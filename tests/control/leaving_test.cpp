/*
 * Leaves the game and comes back at one frame after another of the way into a flow, and checks
 * that the room can be reached again each time. The test keeps a copy of the data folder, and for
 * each frame it restores that copy, starts the game anew and calls LeaveAt. LeaveAt plays the
 * steps of the case and leaves through a hook on the player's frames. Failures are gathered by
 * frame and reported at the end, so one bad frame does not hide the others.
 */
#include "control/room_test.h"

#include <map>
#include <sstream>

namespace {

// Splits each line at its spaces into the words of one step, so a word cannot hold a space itself.
List<Step> Steps(const std::vector<const char*>& lines) {
    List<Step> steps;
    for (const char* line : lines) {
        Step& step = steps.emplace_back();
        std::istringstream words(line);
        for (std::string word; words >> word;) step.words.push_back(word);
    }
    return steps;
}

/// A way into a flow: the steps up to its last tap, that tap, how many frames from the tap on it takes, and the
/// buttons that take the flow back to the room where leaving did not.
struct EnteringCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<const char*> before;
    const char* lastTap;
    // Each of these frames costs a fresh start of the game and a replay of all steps, from frame 0
    // up to this number less one.
    int frames;
    std::vector<const char*> backToTheRoom;
};

class LeavingTest : public RoomTest, public testing::WithParamInterface<EnteringCase> {
protected:
    /// Leaves and comes back in that frame from the tap on, and plays on until the room is idle again.
    void LeaveAt(int frame) {
        const EnteringCase& entering = GetParam();
        // Played before the hook is set, so their frames do not count.
        play.run(Steps(entering.before));
        int frames = 0;
        bool isLeft = false;
        player.afterFrame = [&] {
            // The hook runs after a frame, so 0 leaves right after the first frame of the last
            // tap. Once the game was left, the hook does nothing more.
            if (isLeft || frames++ != frame) return;
            isLeft = true;
            // Leaving and returning happen inside one hook: no frame runs in the background, and
            // the clock alone tells the game that a minute has passed.
            engine().setInBackground(true);
            player.device().clock.shift(60);
            engine().setInBackground(false);
        };
        try {
            play.run(Steps({entering.lastTap}));
        } catch (const std::runtime_error&) {
            // Leaving took the finger away before the tap got to its button.
            if (!isLeft || GM->isErrorMainProc) throw;
        }
        while (!isLeft) player.runFrames();
        // The hook refers to locals of this call and must not outlive it. When a step throws, the
        // test clears it instead.
        player.afterFrame = nullptr;
        player.settle();
        for (const char* button : entering.backToTheRoom) {
            // How many windows are open depends on the frame in which the game was left, so
            // buttons that cannot be tapped are passed over. A name given twice closes two
            // windows, one behind the other.
            if (isRoomIdle() || !player.canTap(Target(button))) continue;
            player.tap(Target(button));
            player.settle();
        }
        // The real check: this step fails if the game does not become idle again.
        play.run(Steps({"watch until idle"}));
    }
};

TEST_P(LeavingTest, ComingBackAtAnyFrameGivesAGameThatPlays) {
    const std::filesystem::path data = player.device().dataFolder;
    const std::filesystem::path start = data.parent_path() / (data.filename().string() + "-start");
    // The game is ended before its folder is copied, so the copy is a finished save and not one in
    // the middle of being written.
    player.quit();
    std::filesystem::copy(data, start, std::filesystem::copy_options::recursive);
    // Used for its deleter alone: it removes the copied folder however the test ends. The path
    // itself is a local and is not freed.
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> removed(
        &start, [](const std::filesystem::path* folder) { std::filesystem::remove_all(*folder); });

    std::map<int, std::string> failures;
    for (int frame = 0; frame < GetParam().frames; ++frame) {
        // The running game has to end before its folder is taken away, and the last round may have
        // left it anywhere in the flow.
        player.kill();
        std::filesystem::remove_all(data);
        std::filesystem::copy(start, data, std::filesystem::copy_options::recursive);
        try {
            player.start();
            WaitUntilIdle();
            LeaveAt(frame);
        } catch (const std::exception& failure) {
            // Keeps the reason and goes on with the next frame, which starts from a restored
            // folder and so owes nothing to this failure.
            failures[frame] = failure.what();
            player.afterFrame = nullptr;
        }
    }
    for (const auto& [frame, failure] : failures)
        ADD_FAILURE() << "left " << frame << " frames after the tap: " << failure;
}

// The frame counts add up to 390 starts of the game. In the "Loading" case the last step is itself
// a leaving, so the game is left a second time while it loads after the first.
INSTANTIATE_TEST_SUITE_P(
    EveryFlow, LeavingTest,
    testing::Values(EnteringCase{"Battle",
                                 {"join_dog 1 2", "set listed_battle(300) 1", "tap BTN_MENU:4", "tap campaignsEntry",
                                  "tap BtOrderList", "tap normalButton", "tap dogButton#1"},
                                 "tap goButton",
                                 60,
                                 {}},
                    EnteringCase{"Duty",
                                 {"join_dog 1", "set listed_duty(2) 1", "tap BTN_MENU:4", "tap dutiesEntry",
                                  "tap slot0", "tap BTN_QUEST:2", "tap chooseDogsButton", "tap dogButton#1"},
                                 "tap goButton",
                                 40,
                                 {"closeButton", "closeButton"}},
                    EnteringCase{
                        "Camera", {"tap BTN_CAMERA:0"}, "tap BTN_CAMERA:10", 50, {"closeButton", "returnButton"}},
                    EnteringCase{"WholeRoomCamera",
                                 {"tap BTN_CAMERA:0", "tap cameraModeButtonF"},
                                 "tap BTN_CAMERA:10",
                                 60,
                                 {"closeButton", "returnButton"}},
                    EnteringCase{"Shop",
                                 {"tap BTN_MENU:99", "tap BTN_MENU:3"},
                                 "tap goodsShopButton",
                                 30,
                                 {"closeButton", "closeButton", "closeButton"}},
                    EnteringCase{"Loading", {}, "away 1m", 150, {}}),
    [](const testing::TestParamInfo<EnteringCase>& info) { return info.param.name; });

} // namespace
