/*
 * Plays the game through its own taps and frames and checks what becomes of photos: the pictures
 * themselves, the album list in `GM->player`, and the files in the album folder. Fixtures differ
 * in the device they start; all of them share one game through `GM` and one set of files through
 * `engine()`. Faults and delays come from hooks on `engine().files`, which stay in force until
 * they are replaced or set to null, so where a test installs one decides which writes it hits.
 * Tests of what lasts kill and start the game again, so that the list they then read comes from
 * the disk and not from memory.
 */
#include "album/friend_note.h"
#include "album/photo_camera.h"
#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "platform/display.h"
#include "playthrough/playthrough.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "support/test_engine.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/scroll_list.h"

#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>

namespace {

class AlbumTest : public testing::Test {
protected:
    // Runs the common playthrough first, so each test body begins in the state which that script
    // leaves behind. Derived fixtures pass options, because the device has to be chosen before the
    // script runs.
    explicit AlbumTest(const TestDeviceOptions& options = {}) : play(options, "") {
        play.runFile("tests/playthroughs/common/free_play.play");
    }

    // Taps in list order, so a later target may be one that appears only after an earlier tap.
    void tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) play.player.tap(Target(target));
    }
    // The added quotes make the target a shown text instead of a node name. It waits rather than
    // looking at once, since results of work off the frame arrive some frames later.
    void expectText(const std::string& text) {
        play.player.waitUntil([&] { return Target('"' + text + '"').isVisible(); }, text);
    }
    // Only writes fail; moves, removals and reads still go through. In this hook true means that
    // the operation fails.
    static void fillDisk() {
        engine().files.injectFailure = [](DataFolder::Operation operation, const std::string&) {
            return operation == DataFolder::Operation::Write;
        };
    }
    // The file is written before it is listed, under the number that the game would give next. No
    // thumbnail is made, and the bytes need not be a picture: tests pass {1, 2, 3} for a photo
    // that cannot be opened.
    static void addPhoto(const Bytes& png) {
        engine().files.makeFolder(ALBUM_FOLDER);
        engine().files.write(PhotoPath(GM->GetNextPhotoNumber()), png);
        GM->AddPhotoToAlbum();
    }

    Playthrough play;
};

struct WholeRoomCase {
    int room, screenHeight;
};

class WholeRoomTest : public AlbumTest, public testing::WithParamInterface<WholeRoomCase> {
protected:
    // `GetParam()` can be used here, before its own base class is constructed, because it is
    // static and gtest sets the parameter before it makes the fixture.
    WholeRoomTest() : AlbumTest({.height = GetParam().screenHeight}) {}
};

// Renders the room in a single pass while time stands still, and compares that with the photo the
// game put together and saved.
TEST_P(WholeRoomTest, ThePhotoEqualsTheStage) {
    GM->player->roomNumber = GetParam().room;
    play.player.start();
    tap({"BTN_CAMERA:0", "cameraModeButtonF"});

    Image stage;
    // Time stops during a whole-room shot, so the first frame with a time scale of 0 shows the
    // stage as it is photographed. The width check keeps later frames from rendering it again.
    play.player.afterFrame = [&] {
        if (engine().timeScale != 0 || stage.width != 0) return;
        const GOS_Room& room = GM->RoomView();
        // The rectangle is the whole background around the room's node, not just the part that is
        // on the screen.
        DrawList list =
            buildDrawList(engine().scene, Rect::around(room.node->position().xy(), {room.bgWidth, room.bgHeight}));
        std::erase_if(list.items, [](const DrawItem& item) { return item.layer != SortingLayer::MainScreen; });
        // Half the background's width and height is the size that the saved photo must have as
        // well.
        stage = engine().display.render(list, room.bgWidth / 2, room.bgHeight / 2);
    };
    tap({"BTN_CAMERA:10", "photoSaveButton"});

    const Image photo = TamLib_System::LoadPNG(PhotoPath("0000")).value();
    ASSERT_EQ(std::pair(photo.width, photo.height), std::pair(stage.width, stage.height));
    int differing = 0;
    // Counts single channel values, not pixels. A difference of 48 still passes and 49 counts;
    // with 1,000,000 values up to 999 may differ, which leaves room for edges that are sampled a
    // little differently.
    for (int i = 0; i < photo.pixels.count(); ++i) differing += std::abs(photo.pixels[i] - stage.pixels[i]) > 48;
    EXPECT_LT(differing, photo.pixels.count() / 1000);
}

// Room 0 runs at two screen heights, since the photo must equal the stage however much of it the
// screen shows at once.
INSTANTIATE_TEST_SUITE_P(BothRooms, WholeRoomTest,
                         testing::Values(WholeRoomCase{0, 960}, WholeRoomCase{1, 960}, WholeRoomCase{0, 1200}));

/// As the window does: the copy into the album is still on its way when the game is left.
class SaveUnderWayTest : public AlbumTest {
protected:
    // With this option the work off the frame really runs beside the frames, so a test can leave
    // the game while a copy is unfinished.
    SaveUnderWayTest() : AlbumTest({.runsWorkAlong = true}) {}

    // The prefix also matches the temporary name under which a file is first written. Every such
    // write takes at least 300 ms longer and then succeeds.
    void TapSaveOnASlowDisk(bool isWholeRoom) {
        ShowTheShot(isWholeRoom);
        engine().files.injectFailure = [](DataFolder::Operation operation, const std::string& name) {
            if (operation == DataFolder::Operation::Write && name.starts_with(PhotoPath("0000")))
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return false;
        };
        tap({"photoSaveButton"});
        // Checks the premise: had the copy already ended, leaving now would prove nothing about a
        // save under way.
        ASSERT_TRUE(GM->IsCopyingShot());
    }
    void ShowTheShot(bool isWholeRoom) {
        tap({"BTN_CAMERA:0"});
        if (isWholeRoom) tap({"cameraModeButtonF"});
        tap({"BTN_CAMERA:10"});
        // The shot is written along with the frames, which do not wait for it.
        for (int tries = 0; tries < 1000 && !Target("\"Save\"").isVisible(); ++tries) {
            // Frames alone could run out before the other thread has had time to write. A thousand
            // turns of 10 ms give it at least ten seconds of real time; if that is not enough, the
            // wait below reports the failure.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            play.player.runFrames();
        }
        expectText("Save");
    }
    // A kill gives the game no chance to save on its way out, so whatever is there afterwards had
    // already reached the disk.
    void Restart() {
        play.player.kill();
        play.player.start();
        play.player.waitUntil(isRoomIdle, "the room");
    }
};

// `leave` is a plain function pointer, so the lambdas given for it cannot capture anything. `name`
// becomes the end of the test's name and has to be unique in the suite.
struct LeavingCase {
    const char* name;
    bool isWholeRoom;
    void (*leave)(Player&);
};

class SaveThenLeaveTest : public SaveUnderWayTest, public testing::WithParamInterface<LeavingCase> {};

// Looks twice: first at the game after it was left, then after a kill, when the list can come only
// from the save.
TEST_P(SaveThenLeaveTest, APhotoWhoseSaveWasTappedIsInTheAlbum) {
    TapSaveOnASlowDisk(GetParam().isWholeRoom);
    GetParam().leave(play.player);
    // Some ways out end the game and others leave it running, so it is started only where needed.
    if (!play.player.isRunning()) play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(GM->player->albumDataNumber, 1);

    // It is in the save as well, and its number is not taken again.
    Restart();
    ASSERT_EQ(GM->player->albumDataNumber, 1);
    // The list holds photo numbers, so this 0 is photo 0000 and not an empty place. The count is
    // asserted first because of that.
    EXPECT_EQ(GM->player->albumData[0], 0);
    EXPECT_EQ(GM->GetNextPhotoNumber(), "0001");
    EXPECT_TRUE(TamLib_System::LoadPNG(PhotoPath("0000")));
    EXPECT_TRUE(engine().files.exists(ThumbnailPath("0000")));
}

// Quitting and going away are tried with both kinds of shot, closing and resetting with the framed
// one.
INSTANTIATE_TEST_SUITE_P(AnyWayOut, SaveThenLeaveTest,
                         testing::Values(LeavingCase{"Quit", false, [](Player& player) { player.quit(); }},
                                         LeavingCase{"WholeRoomQuit", true, [](Player& player) { player.quit(); }},
                                         LeavingCase{"Close", false,
                                                     [](Player& player) { ASSERT_TRUE(player.close()); }},
                                         LeavingCase{"Away", false, [](Player& player) { player.goAway(60); }},
                                         LeavingCase{"WholeRoomAway", true, [](Player& player) { player.goAway(60); }},
                                         LeavingCase{"Reset", false, [](Player&) { GM->ResetGameNow(); }}),
                         [](const testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

// The save made beforehand gives the killed game a state without the photo to come back to. After
// the restart neither the list nor the folder may show a trace of the copy.
TEST_F(SaveUnderWayTest, APhotoCutOffByAKillLeavesNothingBehind) {
    GM->AutoSave();
    TapSaveOnASlowDisk(false);
    Restart();
    EXPECT_EQ(GM->player->albumDataNumber, 0);
    EXPECT_FALSE(engine().files.exists(PhotoPath("0000")) || engine().files.exists(ThumbnailPath("0000")));
}

// The disk hook throws instead of returning true, so the failure leaves the copy as an exception
// and not as a result that it can test.
TEST_F(SaveUnderWayTest, ACopyThatThrowsIsNotSavedAndTheCloseStillSavesTheGame) {
    const auto throwingDisk = [](DataFolder::Operation operation, const std::string& name) -> bool {
        if (operation == DataFolder::Operation::Write && name.starts_with(PhotoPath("0000"))) throw std::bad_alloc();
        return false;
    };
    // Closed at once: the close waits for the copy and goes on to save.
    ShowTheShot(false);
    engine().files.injectFailure = throwingDisk;
    // Changed in memory after the shot and saved by nothing in the test itself. Finding 1234 after
    // the restart shows that the closing save ran although the copy had thrown.
    GM->player->haveMoney = 1234;
    tap({"photoSaveButton"});
    play.player.quit();
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(GM->player->haveMoney, 1234);
    EXPECT_EQ(GM->player->albumDataNumber, 0);
    EXPECT_FALSE(engine().files.exists(PhotoPath("0000")) || engine().files.exists(ThumbnailPath("0000")));

    // Waited for on the frame: the camera says so, and the game plays on.
    ShowTheShot(false);
    engine().files.injectFailure = throwingDisk;
    tap({"photoSaveButton"});
    expectText("could not be saved");
    EXPECT_EQ(GM->player->albumDataNumber, 0);
    EXPECT_FALSE(GM->isErrorMainProc);
}

TEST_F(AlbumTest, OnlyAPhotoThatCanBeOpenedAgainIsSaidToBeSaved) {
    // A shot whose encoding comes out empty, as a stage without height gives, is not kept at all.
    tap({"BTN_CAMERA:0", "cameraModeButtonF"});
    GM->RoomView().bgHeight = 0;
    tap({"BTN_CAMERA:10"});
    expectText("could not be saved");
    play.player.waitUntil([] { return !GM->objMG->TakenFullPhotoWindow->activeInHierarchy(); }, "the frame");
    // A leftover file here could be taken for the picture of a later shot.
    for (const char* path : {TEMP_PHOTO_PATH, SHARE_PHOTO_PATH}) EXPECT_FALSE(engine().files.exists(path)) << path;
    tap({"returnButton"});
    play.player.waitUntil(isRoomIdle, "the room");

    // A share file that the game cannot read back is not saved either.
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    tap({"BTN_CAMERA:0", "BTN_CAMERA:10", "photoSaveButton"});
    expectText("Saved in the album.");
    tap({"closeButton", "BTN_CAMERA:10"});
    expectText("Save");
    // Replaced between the shot and the save, so the encoding has succeeded and the reading back
    // is what fails. The first photo stays listed, hence a count of 1, and the files of number
    // 0001 must not exist.
    engine().files.replace(SHARE_PHOTO_PATH, Bytes{1, 2, 3});
    tap({"photoSaveButton"});
    expectText("could not be saved");
    EXPECT_EQ(GM->player->albumDataNumber, 1);
    EXPECT_FALSE(engine().files.exists(PhotoPath("0001")) || engine().files.exists(ThumbnailPath("0001")));
}

class LargeScreenTest : public AlbumTest {
protected:
    LargeScreenTest() : AlbumTest({.width = 2160, .height = 3840}) {}
};

// The screen is so large that the stage photographed at its scale would pass the limit on a
// picture's side. The photo is scaled down to exactly that limit and keeps the proportions of the
// room.
TEST_F(LargeScreenTest, AWholeRoomPhotoIsMadeNoLargerThanThePicturesThatTheGameReads) {
    GM->player->roomNumber = 1;
    play.player.start();
    tap({"BTN_CAMERA:0", "cameraModeButtonF", "BTN_CAMERA:10", "photoSaveButton"});
    expectText("Saved in the album.");

    const GOS_Room& room = GM->RoomView();
    const Image photo = TamLib_System::LoadPNG(PhotoPath("0000")).value();
    EXPECT_EQ(std::max(photo.width, photo.height), Image::LONGEST_SIDE);
    EXPECT_NEAR(static_cast<float>(photo.width) / photo.height, room.bgWidth / room.bgHeight, 0.01f);
    // The tiles meet edge to edge at a scale that does not come out even: no row or column is left unpainted.
    const int channels = static_cast<int>(photo.pixels.count()) / (photo.width * photo.height);
    // A pixel counts as unpainted when all its channels are 0. Rows lie one after another: in a
    // picture 1000 wide with 3 channels, pixel (2, 1) starts at value (1 * 1000 + 2) * 3 = 3006.
    const auto isBlank = [&](int x, int y) {
        const std::uint8_t* pixel = &photo.pixels[(y * photo.width + x) * channels];
        return std::all_of(pixel, pixel + channels, [](std::uint8_t value) { return value == 0; });
    };
    // One painted pixel is enough for a row to pass, so dark parts of the room do not fail the
    // test.
    const auto isBlankRow = [&](int y) {
        for (int x = 0; x < photo.width; ++x)
            if (!isBlank(x, y)) return false;
        return true;
    };
    const auto isBlankColumn = [&](int x) {
        for (int y = 0; y < photo.height; ++y)
            if (!isBlank(x, y)) return false;
        return true;
    };
    // Rounding a tile's size down would leave its gap at the outer edge, so the first and last row
    // and column are looked at.
    for (int y : {0, photo.height - 1}) EXPECT_FALSE(isBlankRow(y)) << "row " << y;
    for (int x : {0, photo.width - 1}) EXPECT_FALSE(isBlankColumn(x)) << "column " << x;
    EXPECT_TRUE(TamLib_System::LoadPNG(ThumbnailPath("0000")));
    EXPECT_TRUE(LoadPhoto(0));
}

// Tiles are taken over several frames, and the flash has to cover the room during all of them.
TEST_F(AlbumTest, TheWholeRoomIsPhotographedBehindAFlash) {
    tap({"BTN_CAMERA:0", "cameraModeButtonF"});
    const SpriteRenderer& flash = *GM->unloadsSOM->flashBG->bg;
    int hidden = 0;
    play.player.afterFrame = [&] {
        // From the first tile until the photo is ready, nothing of the room can be seen.
        if (GM->eventPhase < 3014 || GM->eventPhase > 3017) return;
        ++hidden;
        EXPECT_TRUE(flash.node->activeInHierarchy() && flash.color.a == 1) << GM->eventPhase;
    };
    tap({"BTN_CAMERA:10"});
    expectText(Text{"ほぞん", "Save"});
    play.player.afterFrame = nullptr;
    // Shows that the check in the hook really ran; without a frame in phases 3014 to 3017 it would
    // pass unseen.
    EXPECT_GT(hidden, 2);
    // Gives the flash time to go. Switched off or fully transparent are both accepted.
    play.player.runFrames(30);
    EXPECT_TRUE(!flash.node->activeInHierarchy() || flash.color.a == 0);
}

// The hook runs on the thread that does the writing, so the id it notes is the writer's. A framed
// and a whole-room shot are both saved, as photos 0000 and 0001.
TEST_F(AlbumTest, PhotosAreEncodedAndWrittenOffTheFrame) {
    std::map<std::string, std::thread::id> writers;
    std::mutex lock;
    engine().files.injectFailure = [&](DataFolder::Operation operation, const std::string& name) {
        // Writes may come from more than one thread, and a map cannot be changed by two at once.
        const std::scoped_lock held(lock);
        if (operation == DataFolder::Operation::Write && name.starts_with(ALBUM_FOLDER))
            writers[name] = std::this_thread::get_id();
        return false;
    };
    tap({"BTN_CAMERA:0", "BTN_CAMERA:10", "photoSaveButton"});
    expectText("Saved in the album.");
    tap({"closeButton", "cameraModeButtonF", "BTN_CAMERA:10", "photoSaveButton"});
    expectText("Saved in the album.");
    engine().files.injectFailure = nullptr;

    EXPECT_EQ(GM->player->albumDataNumber, 2);
    for (const std::string& name : {std::string(TEMP_PHOTO_PATH), std::string(SHARE_PHOTO_PATH), PhotoPath("0000"),
                                    ThumbnailPath("0000"), PhotoPath("0001"), ThumbnailPath("0001")}) {
        // Files are first written under a temporary name and then moved, so the hook sees the name
        // with the suffix.
        const std::string written = name + std::string(DataFolder::TEMPORARY_SUFFIX);
        // Needed before the lookup: `operator[]` would add a default id for an unknown name, which
        // differs from every running thread's id and would let the next check pass.
        ASSERT_TRUE(writers.contains(written)) << written;
        EXPECT_NE(writers[written], std::this_thread::get_id()) << written;
    }
}

TEST_F(AlbumTest, AnAlbumPhotoIsReadAndSharedOffTheFrame) {
    tap({"BTN_CAMERA:0", "cameraModeButtonF", "BTN_CAMERA:10", "photoSaveButton"});
    expectText("Saved in the album.");
    play.run({{"", {"back"}}});
    tap({"returnButton"});
    play.player.waitUntil(isRoomIdle, "the room");

    std::map<std::string, std::thread::id> users;
    std::mutex lock;
    // `emplace` keeps the first user of a name; later reads or writes of the same file do not
    // replace it.
    const auto note = [&](const std::string& name) {
        const std::scoped_lock held(lock);
        if (name.starts_with(ALBUM_FOLDER)) users.emplace(name, std::this_thread::get_id());
    };
    engine().files.injectReadError = [&](const std::string& name) {
        note(name);
        return 0;
    };
    engine().files.injectFailure = [&](DataFolder::Operation operation, const std::string& name) {
        if (operation == DataFolder::Operation::Write) note(name);
        return false;
    };
    tap({"BTN_MENU:99", "BTN_MENU:1", "BTN_SELECT:1", "photoThum"});
    // The view stays blank until the photo is read, and a photo read after the view has closed is not shown.
    const Ref<SpriteRenderer> photo = GM->objMG->photoImageS->get<SpriteRenderer>();
    GM->objMG->photoImageS->SetPhoto(nullptr);
    GM->EntryAlbumPhoto(0, false, false);
    EXPECT_FALSE(photo->sprite);
    // Clearing the view while the read is under way stands for closing it. The photo that arrives
    // within the next frames must be dropped, whereas the second request below is left alone and
    // shown.
    GM->objMG->photoImageS->SetPhoto(nullptr);
    play.player.runFrames(3);
    EXPECT_FALSE(photo->sprite);
    GM->EntryAlbumPhoto(0, false, false);
    play.player.runFrames(3);
    ASSERT_TRUE(photo->sprite);

    // Saving the shot had already made this file. With it gone, the picture read at the end must
    // come from the share button.
    engine().files.remove(SHARE_PHOTO_PATH);
    tap({"photoShareButton"});
    // A focus loss while the share file is made neither resets the game nor loses the file.
    EXPECT_TRUE(GM->isNonReset);
    play.player.goAway(60);
    play.run({{"", {"expect", "tappable", "closeSheet"}}});
    tap({"closeSheet"});
    // The hooks are taken off before the test reads the share file itself, on its own thread.
    engine().files.injectReadError = nullptr;
    engine().files.injectFailure = nullptr;

    const std::optional<Image> shared = TamLib_System::LoadPNG(SHARE_PHOTO_PATH);
    ASSERT_TRUE(shared);
    // The album photo is a whole-room one with the proportions of the stage, yet what is shared
    // has the fixed photo size.
    EXPECT_EQ(std::pair(shared->width, shared->height), std::pair(PHOTO_WIDTH, PHOTO_HEIGHT));
    for (const std::string& name :
         {PhotoPath("0000"), std::string(SHARE_PHOTO_PATH) + std::string(DataFolder::TEMPORARY_SUFFIX)}) {
        ASSERT_TRUE(users.contains(name)) << name;
        EXPECT_NE(users[name], std::this_thread::get_id()) << name;
    }
}

class WindowedAlbumTest : public AlbumTest {
protected:
    WindowedAlbumTest() : AlbumTest(halfSizeWindow()) {}
};

TEST_F(WindowedAlbumTest, TheFirstShutterFindsThePicturesOfItsPhotoReady) {
    tap({"BTN_CAMERA:0"});
    engine().draw();
    // These frames are the time that the loading gets between opening the camera and the first
    // shutter.
    play.player.runFrames(60);
    // Anywhere on the screen; a budget of nothing still loads one picture, and then says whether that was the last.
    const GOS_PhotoCamera& camera = *GM->objMG->fCamera;
    for (const Vec2 at : {Vec2(-300, 700), Vec2(0, 0), Vec2(300, -700)})
        EXPECT_TRUE(GOS_PhotoCamera::PreparePictures(Rect::around(at, camera.GetPhotoRect().size()), 0)) << at.x;
}

// Moves the frame over the screen and checks after each drag that the shutter neither overlaps it
// nor becomes untappable.
TEST_F(AlbumTest, TheShutterButtonKeepsOffTheFrame) {
    tap({"BTN_CAMERA:0"});
    const GOS_PhotoCamera& camera = *GM->objMG->fCamera;
    for (const int up : {0, -900, 1600}) {
        // Read anew in each turn, because a drag starts where the last one left the frame.
        const Vec2 from = camera.GetPhotoRect().center();
        const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
        play.run({{"", {"drag", "at", whole(from.x), whole(from.y), "0", whole(up)}}});
        // Without this a drag that missed the frame would test the old place again. The turn with
        // 0 asks for no move and checks the place where the frame opens.
        ASSERT_NE(camera.GetPhotoRect().center().y, up == 0 ? 1 : from.y) << up;
        const Rect shutter = camera.centerButton->node->get<BoxCollider>()->bounds();
        EXPECT_TRUE(shutter.intersection(camera.GetPhotoRect()).empty()) << up;
        EXPECT_TRUE(play.player.canTap(Target("BTN_CAMERA:10"))) << up;
    }
}

TEST_F(AlbumTest, LeavingInTheMiddleOfAWholeRoomShotLetsTimeRunAgain) {
    tap({"BTN_CAMERA:0", "cameraModeButtonF", "BTN_CAMERA:10"});
    // Makes sure that the shot is still going on; time that had never stopped would pass the last
    // check for nothing.
    ASSERT_EQ(engine().timeScale, 0);
    play.player.goAway(60);
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(engine().timeScale, 1);
}

TEST_F(AlbumTest, AFullDiskListsNothingAndSaysSo) {
    tap({"BTN_CAMERA:0", "BTN_CAMERA:10"});
    expectText("Save");
    // The disk fills only after the shot is ready, so it is the save that fails first and not the
    // shot.
    fillDisk();
    tap({"photoSaveButton"});
    expectText("could not be saved");
    EXPECT_EQ(GM->player->albumDataNumber, 0);

    // The shot itself fails too; the last shot's file must not pass for it.
    tap({"closeButton", "BTN_CAMERA:10", "returnButton"});
    play.player.waitUntil(isRoomIdle, "the room");
}

// A save reaches its final name by a move. Failing that move lets the photo's files be written
// while the list naming them cannot get to the disk, and the photo has to be withdrawn again.
TEST_F(AlbumTest, APhotoIsSavedOnlyOnceItsListIsOnTheDisk) {
    tap({"BTN_CAMERA:0", "BTN_CAMERA:10"});
    expectText("Save");
    engine().files.injectFailure = [](DataFolder::Operation operation, const std::string& name) {
        return operation == DataFolder::Operation::Move && name.starts_with(SaveDataManager::fileName);
    };
    tap({"photoSaveButton"});
    expectText("could not be saved");
    EXPECT_EQ(GM->player->albumDataNumber, 0);
    EXPECT_FALSE(engine().files.exists(PhotoPath("0000")) || engine().files.exists(ThumbnailPath("0000")));
    // Reads the save back from the disk, to show that the photo is gone there too and not just in
    // memory.
    GM->LoadGameSaveData();
    EXPECT_EQ(GM->player->albumDataNumber, 0);

    engine().files.injectFailure = nullptr;
    // The shot is still on display after the failure, so the same button can try again.
    tap({"photoSaveButton"});
    expectText("Saved in the album.");
    // Pulling the plug now loses nothing.
    play.player.kill();
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(GM->player->albumData[0], 0);
    EXPECT_EQ(GM->player->albumDataNumber, 1);
    EXPECT_TRUE(engine().files.exists(PhotoPath("0000")));
}

// What happens to an unlisted photo at the start depends on its age: older than the save, it goes
// back into the list; newer, it is deleted. A thumbnail stays only with its photo, and files with
// foreign names are left alone.
TEST_F(AlbumTest, TheNextStartReclaimsPhotosThatTheListNeverNamed) {
    const Bytes png = Image(PHOTO_WIDTH, PHOTO_HEIGHT).encodePng();
    addPhoto(png);
    // Older than the save: photos that a list lost, which go back into it oldest first, and a thumbnail of none.
    for (const char* digits : {"0009", "0005"}) {
        engine().files.write(PhotoPath(digits), png);
        // The pauses give the files different times. 0009 is made before 0005, so order by age can
        // be told from order by number.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine().files.write(ThumbnailPath("0005"), png);
    engine().files.write(ThumbnailPath("0004"), png);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    GM->AutoSave();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Newer than the save, as when the game dies between writing a photo and saving its list.
    for (const char* digits : {"0006", "0007"}) engine().files.write(PhotoPath(digits), png);
    engine().files.write(ThumbnailPath("0007"), png);
    engine().files.write(ALBUM_FOLDER + std::string("notes.txt"), png);
    // What a kill in the middle of a write leaves, of the album's own files and of no other.
    for (const char* name : {"photo_image_0008.png.tmp", "photo_image_0000_thum.png.tmp", "shared_img.png.tmp",
                             "photo_image_temp.png.tmp", "notes.txt.tmp"})
        engine().files.write(ALBUM_FOLDER + std::string(name), png);

    play.player.kill();
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(engine().files.list(ALBUM_FOLDER),
              (List<std::string>{"notes.txt", "notes.txt.tmp", "photo_image_0000.png", "photo_image_0005.png",
                                 "photo_image_0005_thum.png", "photo_image_0009.png"}));
    ASSERT_EQ(GM->player->albumDataNumber, 3);
    // Photo 0000 was listed all along; 9 comes before 5 because it is the older file.
    EXPECT_EQ(std::vector(GM->player->albumData.begin(), GM->player->albumData.begin() + 3), (std::vector{0, 9, 5}));
    // They are in the save as well.
    play.player.kill();
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(GM->player->albumDataNumber, 3);
}

TEST_F(AlbumTest, APhotoThatAFullAlbumCannotTakeBackWaitsOnTheDisk) {
    const Bytes png = Image(PHOTO_WIDTH, PHOTO_HEIGHT).encodePng();
    for (int i = GM->player->GetMaxPicture(); i > 0; --i) addPhoto(png);
    // Taken while the album is full, so this is a number that no listed photo has.
    const std::string unlisted = GM->GetNextPhotoNumber();
    engine().files.write(PhotoPath(unlisted), png);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    GM->AutoSave();
    play.player.kill();
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    EXPECT_EQ(GM->player->albumDataNumber, GM->player->GetMaxPicture());
    EXPECT_TRUE(engine().files.exists(PhotoPath(unlisted)));

    // Once a photo is deleted there is room for it.
    GM->DeletePhotoData(GM->player->albumData[0]);
    GM->RemovePhotoFromAlbum(GM->player->albumData[0]);
    GM->AutoSave();
    play.player.kill();
    play.player.start();
    play.player.waitUntil(isRoomIdle, "the room");
    ASSERT_EQ(GM->player->albumDataNumber, GM->player->GetMaxPicture());
    // A photo taken back goes to the end of the list. `std::stoi` reads base ten, so leading zeros
    // do no harm: "0120" gives 120.
    EXPECT_EQ(GM->player->albumData[GM->player->albumDataNumber - 1], std::stoi(unlisted));
}

TEST_F(AlbumTest, AFullAlbumReachesItsLastPhotoAndSurvivesBadFiles) {
    const Bytes png = Image(PHOTO_WIDTH, PHOTO_HEIGHT).encodePng();
    for (int i = 0; i < SaveData::ALBUM_MAX - 1; ++i) addPhoto(png);
    // The last photo of the full album is one that cannot be decoded. It must still be possible to
    // select and delete it.
    addPhoto({1, 2, 3});
    engine().files.remove(PhotoPath("0005"));
    // Ten gigabytes that take no room on the disk, and are not read.
    std::filesystem::resize_file(engine().files.pathOf(PhotoPath("0006")), std::uintmax_t{10} << 30);

    // Photo 0005 has lost its file and drops out of the list, so place 238 on the board holds
    // photo 239. Of 240 photos 238 remain once that one is deleted as well.
    tap({"BTN_MENU:99", "BTN_MENU:1", "BTN_SELECT:1", "BTN_SELECT:238", "photoShareButton"});
    EXPECT_EQ(GM->selectingPhotoNumber, 239);
    expectText("cannot be shared");
    tap({"photoTrushButton", "BTN_YES"});
    EXPECT_EQ(GM->player->albumDataNumber, 238);
    // Sharing holds off a reset while it runs; a share that fails has to release that too.
    EXPECT_FALSE(GM->isNonReset);
}

// After 9999 the counter goes back to 0. File 0000 exists from the first photo, so 0001 is the
// next number.
TEST_F(AlbumTest, PhotoNumbersWrapAndSkipFilesThatExist) {
    addPhoto({1});
    GM->player->albumPhotoNameCounter = 9999;
    addPhoto({1});
    EXPECT_EQ(GM->player->albumData[1], 9999);
    EXPECT_EQ(GM->GetNextPhotoNumber(), "0001");
}

// Deleting the first of five leaves four, each of which moves up by one place. The old places are
// noted beforehand as the goals.
TEST_F(AlbumTest, TheThumbnailsAfterADeletedOneGlideIntoItsPlace) {
    const Bytes png = Image(PHOTO_WIDTH, PHOTO_HEIGHT).encodePng();
    for (int i = 0; i < 5; ++i) addPhoto(png);
    tap({"BTN_MENU:99", "BTN_MENU:1", "BTN_SELECT:1"});
    const GOS_ScrollBoard& board = *GM->objMG->albumBoard;
    std::vector<Vec3> places;
    for (int i = 0; i < 4; ++i) places.push_back(board.element[i]->localPosition);
    tap({"BTN_SELECT:0", "photoTrushButton", "BTN_YES"});
    ASSERT_EQ(board.elementNumber, 4);
    // Still on their way, the one from the next line too.
    const Vec2 fromLine = board.element[2]->localPosition.xy();
    EXPECT_GT(board.element[0]->localPosition.x, places[0].x);
    EXPECT_LT(fromLine.x, places[2].x);
    EXPECT_GT(fromLine.x, places[3].x);
    play.player.runFrames(5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board.element[i]->localPosition, places[i]) << "thumbnail " << i;
}

TEST(FavouriteGoods, AreTheThreeMostPlayed) {
    Table<int, 256> counts;
    // Item 5 and item 9 each come to 2 and item 3 to 1. The tie goes to the lower index, which
    // gives 5, 9, 3.
    for (const int uid : {5, 9, 5, 9, 3}) ++counts[uid];
    EXPECT_EQ(DD_FriendNote::GetTop3Indexes(counts), (Table<int, 3>{5, 9, 3}));
}

// The first round reads a proper photo and shows it. The second finds three bytes that are no
// picture: the face icon comes back and the guest's photo number is cleared, so the file is not
// tried again.
TEST_F(AlbumTest, AProfilePhotoIsReadOffTheFrameAndForgottenWhenUnreadable) {
    addPhoto(Image(PHOTO_WIDTH, PHOTO_HEIGHT).encodePng());
    std::optional<std::thread::id> reader;
    engine().files.injectReadError = [&](const std::string& name) {
        if (name == PhotoPath("0000")) reader = std::this_thread::get_id();
        return 0;
    };
    DD_FriendNote& note = *GM->objMG->friendNote;
    note.node->setActive(true);
    note.dispFriendID = 0;
    CharaStatus& guest = GM->guestStatus[0];
    const Ref<SpriteRenderer> photo = note.photoSprite->get<SpriteRenderer>();
    for (const bool isReadable : {true, false}) {
        guest.photoNumber = 0;
        if (!isReadable) engine().files.replace(PhotoPath("0000"), Bytes{1, 2, 3});
        note.SetPhoto(NOTE_GUESTS);
        // While the read is under way the icon is hidden, so it does not flash up before a photo
        // that can be shown.
        EXPECT_FALSE(note.faceIcon->node->activeSelf());
        play.player.runFrames(3);
        EXPECT_EQ(static_cast<bool>(photo->sprite), isReadable);
        EXPECT_EQ(note.faceIcon->node->activeSelf(), !isReadable);
        EXPECT_EQ(guest.photoNumber, isReadable ? 0 : NO_PHOTO);
        ASSERT_TRUE(reader);
        EXPECT_NE(*reader, std::this_thread::get_id());
    }
    engine().files.injectReadError = nullptr;
}

TEST_F(AlbumTest, RebuildingTheCollectListPutsThePagesAway) {
    const NodeRef guestPage = GM->objMG->friendNote->node, dogPage = GM->objMG->subDogNote->node;
    guestPage->setActive(true);
    dogPage->setActive(true);
    GM->ReupDogList();
    EXPECT_TRUE(GM->objMG->friendListBlockWindow->activeSelf());
    EXPECT_FALSE(guestPage->activeSelf());
    EXPECT_FALSE(dogPage->activeSelf());
}

TEST_F(AlbumTest, ACameraModeWithoutAFrameLeavesTheFrameWhereItIs) {
    tap({"BTN_CAMERA:0"});
    GOS_PhotoCamera& camera = *engine().scene.findAll<GOS_PhotoCamera>()[0];
    // Moved away from where it opened, so that a mode change which put the frame back to a
    // standard place would be noticed.
    camera.node->setPosition({30, 40, camera.node->position().z});
    const Vec3 place = camera.node->position();
    const Vec2 size{camera.nowPhotoWidth, camera.nowPhotoHeight};
    // The mode number is stored all the same; what has to stay is the frame's place and size.
    camera.SetCameraMode(3);
    EXPECT_EQ(camera.isModeFull, 3);
    EXPECT_EQ(camera.node->position(), place);
    EXPECT_EQ(Vec2(camera.nowPhotoWidth, camera.nowPhotoHeight), size);
}

} // namespace
