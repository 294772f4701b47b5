/*
 * Checks the game's course from start to quit: loading after a return, saving on quit, the error
 * screen, a failed download, a clock gone back, and the logo. The tests bring the game to a
 * certain loading phase with waitUntil, change GM's state by hand there and look at what follows.
 * Several tell a save from none by changing the purse first, so that any write would alter the
 * file's bytes.
 */
#include "control/room_test.h"

namespace {

using LifecycleTest = RoomTest;

TEST_F(LifecycleTest, ComingBackReloadsOnceWithoutTheMasterData) {
    std::vector<int> phases;
    // Notes a loading phase when it differs from the last one noted. It looks after each frame, so
    // a phase that is passed within a frame does not appear.
    player.afterFrame = [&] {
        if (GM->nowGameEvent == START_LOADING && (phases.empty() || phases.back() != GM->eventPhase))
            phases.push_back(GM->eventPhase);
    };
    player.goAway(60);
    EXPECT_EQ(GP::gFad->screenBlackNow[0], 255);
    // Leaves again before the first loading is done. A second loading would put another run of
    // phases into the list.
    player.goAway(60);
    WaitUntilIdle();
    EXPECT_EQ(phases, (std::vector<int>{0, 10, 499, 500, 600, 605, 609, 610, 1000, 1001, 1010, 1011}));
}

TEST_F(LifecycleTest, QuittingSavesButNotDuringAScriptOrTheWorldSteps) {
    Bytes before = SaveFile();
    GM->player->haveMoney = 1;
    // Sends the game its notice of quitting, but the engine goes on, so the same game can be used
    // for the next cases.
    engine().sendQuit();
    EXPECT_NE(SaveFile(), before);

    GM->ResetGameNow();
    player.waitUntil([] { return GM->nowGameEvent == START_LOADING && GM->eventPhase == LOAD_WORLD_STEPS; },
                     "the steps");
    before = SaveFile();
    // Differs from what the file holds, so a save made now could not go unnoticed.
    GM->player->haveMoney = 2;
    engine().sendQuit();
    EXPECT_EQ(SaveFile(), before);

    WaitUntilIdle();
    GM->SetGameEventer("test_control", "GREETING", EVENT_DISPLAY_NONE, true);
    // Lets the script get under way, as it must be running when the quit comes.
    player.runFrames(2);
    before = SaveFile();
    GM->player->haveMoney = 3;
    engine().sendQuit();
    EXPECT_EQ(SaveFile(), before);
}

TEST_F(LifecycleTest, AFailureShowsItsCodeKeepsTheSaveAndIsMendedByComingBack) {
    player.toleratesFailures = true;
    GM->AutoSave();
    const Bytes before = SaveFile();
    // Changed after the save, so it exists in memory only: a save made on the error screen would
    // bring it into the file.
    GM->player->haveMoney = 999;
    GM->battlePhase = 0;
    GM->quakeLevel = 99; // no such row
    player.runFrames(5);

    EXPECT_EQ(SceneNode::findActive("errorText")->get<Label>()->text,
              "An error has occurred.\nPlease close the application and try again.\nError Code:1014_9910_700");
    engine().sendQuit();
    EXPECT_EQ(SaveFile(), before);

    GM->quakeLevel = 0;
    player.goAway(60);
    WaitUntilIdle();
    // The purse comes from the file again; 999 would mean that the failed game had been carried
    // on.
    EXPECT_EQ(GM->player->haveMoney, 0);
}

TEST_F(LifecycleTest, ADownloadThatCannotBeStoredLeavesTheServersCopyAlone) {
    GM->ResetGameNow();
    player.waitUntil([] { return GM->nowGameEvent == START_LOADING && GM->eventPhase == LOAD_CHECK_SAVE; }, "the save");
    // Sets up by hand what a finished download leaves: the code window, a request that succeeded,
    // and no upload under way.
    GM->exObj[0] = SceneNode::create("code window");
    GM->isSavedataDownloading = REQUEST_SUCCEEDED;
    GM->savedataUploadState = REQUEST_IDLE;
    GM->eventPhase = LOAD_TRANSFER_DOWNLOAD;
    // Fails every operation on files, whatever its kind or name, so the downloaded save cannot be
    // stored.
    engine().files.injectFailure = [](auto, const auto&) { return true; };
    player.runFrames();

    EXPECT_EQ(GM->eventPhase, LOAD_TRANSFER_CODE);
    // Still idle: no request to the server followed the failed store, and the player is back at
    // the code and can try again.
    EXPECT_EQ(GM->savedataUploadState, REQUEST_IDLE);
}

TEST_F(LifecycleTest, AClockThatWentBackIsReportedWithTheStoredTime) {
    player.goAway(60);
    player.waitUntil([] { return GM->nowGameEvent == START_LOADING && GM->eventPhase == LOAD_SAVE_WORLD; },
                     "the steps");
    GM->isEnableETime = false;
    // A last play time ahead of the device's clock looks the same to the game as a clock that was
    // set back.
    GM->player->lastPlayTimeSec = static_cast<int>(DateTime{2031, 3, 7, 9, 5, 0}.toSeconds());
    player.talk();
    // What was heard is kept without spaces, so the date is looked for without the time after it.
    EXPECT_NE(player.heard.find("03/07/2031"), std::string::npos) << player.heard;
    WaitUntilIdle();
}

TEST_F(LifecycleTest, TimesAreWrittenAsTheLanguageDoes) {
    const int time = static_cast<int>(DateTime{2024, 3, 7, 9, 5, 0}.toSeconds());
    // English puts the month first and pads it; Japanese puts the year first and pads neither
    // month nor day. The time of day is padded in both.
    EXPECT_EQ(GM->GetDayTimeString(time), "03/07/2024 09:05");
    setCurrentLanguage(Language::Japanese);
    EXPECT_EQ(GM->GetDayTimeString(time), "2024/3/7 09:05");
}

TEST(LogoTest, ATapCutsItShortButNotBeforeItsEleventhFrame) {
    constexpr int LOGO_SHOWN = 60;
    for (const auto& [isTapped, expected] : {std::pair{false, 71}, {true, 11}}) {
        Player player;
        player.start();
        player.waitUntil([] { return GM && GM->nowGameEvent == LOGO && GM->eventPhase == LOGO_SHOWN; }, "the logo");
        // The finger goes down before the first counted frame, so the 11 frames are the shortest
        // time the logo stays, however early the tap.
        if (isTapped) engine().input.pressFinger(0, {10, 10});
        int frames = 0;
        for (; GM->eventPhase == LOGO_SHOWN; ++frames) player.runFrames();
        EXPECT_EQ(frames, expected);
    }
}

TEST(WindowedLogo, ComesUpWithItsPicturesReady) {
    Player player(halfSizeWindow());
    int shownFrames = 0;
    player.afterFrame = [&] {
        // GM is null until the game has started. The counter comes last, so it moves only while
        // the logo is up, and the check is made on the first such frame.
        if (GM && GM->nowGameEvent == LOGO && GM->eventPhase > 0 && shownFrames++ == 0)
            // A budget of nothing still loads one picture, and then says whether that was the last.
            EXPECT_TRUE(engine().prepareDrawing(0));
        // Drawn after the check, so this frame's own drawing cannot be what made the pictures
        // ready.
        engine().draw();
    };
    player.start();
    player.waitUntil([] { return GM && GM->nowGameEvent == START_LOADING; }, "the loading");
    // Without this the test would pass if the logo had never come up.
    EXPECT_GT(shownFrames, 0);
}

} // namespace
