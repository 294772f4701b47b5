#include "control/room_test.h"
#include "playthrough/screen.h"

#include <random>

namespace {

/// Saves that have come to harm, loaded as after a return from the background.
class DamagedSaveTest : public RoomTest {
protected:
    /// Where the loading of `image` ends: in the room, or held up by a question or a word to the player.
    /// Throws on the error screen, as every step of the player does.
    bool ReachesRoom(const Bytes& image) {
        if (GM->nowGameEvent == START_LOADING) {
            // A question left open by the last image: start its loading again.
            GP::gEvt->ms_EV_KILL_MESSAGE();
            GM->deleteAllPrefabObjects();
            engine().files.write(SaveDataManager::fileName, image);
            GM->eventPhase = LOAD_READ_SAVE;
        } else {
            GM->ResetGame();
            engine().files.write(SaveDataManager::fileName, image);
        }
        if (!WaitForTheRoomOrAQuestion(player)) return false;
        player.runFrames(30); // the figures take their seats
        return true;
    }

    std::mt19937 random{16};
};

TEST_F(DamagedSaveTest, RandomBytesAndAFileOfOnesStillLoad) {
    Bytes noise(SaveData::IMAGE_SIZE);
    std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random()); });
    for (const Bytes& image : {noise, Bytes(SaveData::IMAGE_SIZE, 0xFF)}) {
        ReachesRoom(image);
        // Whatever the image held, the game that came of it saves and loads again.
        GM->AutoSave();
        ASSERT_TRUE(ReachesRoom(SaveFile()) || GM->nowGameEvent == START_LOADING);
    }
}

TEST_F(DamagedSaveTest, ThousandImagesWithFlippedBitsStillLoad) {
    GM->AutoSave();
    const Bytes sound = SaveFile();
    int roomsReached = 0;
    for (int round = 0; round < 1000; ++round) {
        Bytes image = sound;
        // About one bit in a thousand, so that most images are hit in many fields at once.
        for (int flip = 0; flip < 560; ++flip) {
            const int bit = std::uniform_int_distribution<int>(0, 8 * SaveData::IMAGE_SIZE - 1)(random);
            image[bit / 8] ^= 1 << bit % 8;
        }
        SCOPED_TRACE(fmt::format("image {}", round));
        roomsReached += ReachesRoom(image);
    }
    // Most damage leaves a game to play, not only a question.
    EXPECT_GT(roomsReached, 500);
}

/// What makes a collect-mode game the player's: its mode, its purse, and its visitors with the gloss of their coats.
std::vector<int> CollectGame() {
    const SaveData& save = *GM->player;
    std::vector<int> game{save.gameMode, save.haveMoney, save.haveToku};
    for (const AtDogStatus& dog : GM->atDogStatus)
        if (dog.isJoin) game.push_back(dog.keduya);
    return game;
}

TEST(DamagedSaveVersion, ACollectGameWhoseVersionByteSaysAnOlderLayoutComesBackTheSame) {
    Playthrough play({}, "");
    Player& player = play.player;
    play.runFile("tests/playthroughs/story/common/collect_tutorial.play");
    play.run({{"", {"live", "7"}}});
    player.quit();
    DataFolder files(player.device().dataFolder);
    const Bytes sound = files.read(SaveDataManager::fileName, SaveData::IMAGE_SIZE).value();
    player.start();
    ASSERT_TRUE(WaitForTheRoomOrAQuestion(player));
    const std::vector<int> before = CollectGame();
    ASSERT_EQ(before[0], GAME_MODE_COLLECT);
    ASSERT_GT(before.size(), 3u);
    // The low byte of the version, and the high one, which makes it negative.
    for (const auto& [at, value] : {std::pair{55, 0}, {55, 5}, {55, 10}, {55, 11}, {52, 0xFF}}) {
        SCOPED_TRACE(fmt::format("byte {} = {}", at, value));
        Bytes image = sound;
        image[at] = value;
        player.quit();
        files.write(SaveDataManager::fileName, image);
        player.start();
        ASSERT_TRUE(WaitForTheRoomOrAQuestion(player));
        EXPECT_EQ(CollectGame(), before);
    }
}

} // namespace
