#include "control/room_test.h"
#include "playthrough/monkey.h"
#include "playthrough/screen.h"
#include "room/room_menu.h"

#include <random>

namespace {

using enum SaveData::SPOS;

/// One byte of a save that has come to harm: where, within its section, and what it now holds.
struct Damage {
    SaveData::SPOS section;
    int at;
    std::uint8_t value;
};

constexpr int DOG_JOINED = 0;
/// In the play data: the first order's progress, the high byte of its reward's first item, and the pending event.
constexpr int ORDER_PROGRESS = 26, FIRST_REWARD_ITEM = 170, NEXT_EVENT_ON = 226, NEXT_EVENT_NAME = 257;

/// Bytes that name something in a table, most of them as something that the game does not have.
constexpr Damage NAMED_DAMAGES[] = {
    // The version: an older layout's, and one that no layout has.
    {SETTING, 15, 0},
    {SETTING, 12, 0xFF},
    // The high bytes of the first listed battle and duty.
    {LISTUPBATTLE, 1, 0x03},
    {LISTUPQUEST, 1, 0x03},
    // Dogs who have no figure, joined.
    {DOGDATA, 7 * DogStatus::RECORD_SIZE + DOG_JOINED, 1},
    {DOGDATA, 4 * DogStatus::RECORD_SIZE + DOG_JOINED, 1},
    {DOGDATA, 5 * DogStatus::RECORD_SIZE + DOG_JOINED, 1},
    // Visitors who have no master data, joined.
    {GUEST_DATA, 20 * GuestStatus::RECORD_SIZE, 1},
    {SUBDOG_DATA, 40 * SubDogStatus::RECORD_SIZE, 1},
    {ATDOG_DATA, 150 * AtDogStatus::RECORD_SIZE, 1},
    // A notice, and what it found.
    {NOTIF, 3, 1},
    {NOTIF, 4, 0x03},
    // A placed goods item, its goods and its spot.
    {SATGOODS, 1, 1},
    {SATGOODS, 12, 0x0C},
    {SATGOODS, 10, 0x03},
    // An order's duty, dog, tool and reward; the next event and its file; the food in the feeder; the guide's talk.
    {PLAYDATA, 4, 0x03},
    {PLAYDATA, 11, 9},
    {PLAYDATA, 39, 0x03},
    {PLAYDATA, 166, 0x03},
    {PLAYDATA, 226, 1},
    {PLAYDATA, 228, 9},
    {PLAYDATA, 163, 0xF9},
    {PLAYDATA, 358, 0x40},
    {PLAYDATA, 452, 0x40},
    // A photo.
    {ALBUMDATA, 3, 1},
    {ALBUMDATA, 4, 0x03},
    // A gift: its count, giver and kind.
    {OREI_DATA, 1, 1},
    {OREI_DATA, 2, 200},
    {OREI_DATA, 3, 200},
    // The first dog's and the first guest's state, spot, goods, seat, patrol area, last food and photo.
    {DOGDATA, 82, 200},
    {DOGDATA, 83, 0x40},
    {DOGDATA, 85, 0x40},
    {DOGDATA, 87, 0x40},
    {DOGDATA, 95, 0x40},
    {DOGDATA, 106, 200},
    {GUEST_DATA, 2, 200},
    {GUEST_DATA, 5, 0x40},
    {GUEST_DATA, 18, 0x40},
};
/// Damages of a few bytes, where one of them alone would name nothing that is used.
const List<List<Damage>> COMBINED_DAMAGES = {
    // The first order's report waits, and the first item of its reward is one that no table has.
    {{PLAYDATA, ORDER_PROGRESS, ORDER_SUCCEEDED}, {PLAYDATA, FIRST_REWARD_ITEM, 0x03}},
    // An event waits to start, and no eventer has its name.
    {{PLAYDATA, NEXT_EVENT_ON, 1},
     {PLAYDATA, NEXT_EVENT_NAME + 1, 2},
     {PLAYDATA, NEXT_EVENT_NAME + 2, 'z'},
     {PLAYDATA, NEXT_EVENT_NAME + 3, 'z'}},
};

constexpr int RANDOM_DAMAGES = 8;
constexpr int RANDOM_PLAY_FRAMES = 1500;
constexpr int FRAMES_TO_SHOW = 20;
constexpr int FRAMES_TO_APPEAR = 60;
/// Of each menu screen, the first buttons are tried, each followed by the back key.
constexpr int BUTTONS_TRIED = 8;

constexpr int MENU_ENTRIES[] = {MENU_ITEM_BOX, MENU_DOGS,    MENU_GOODS,    MENU_SHOPS,       MENU_NOTEBOOKS, MENU_FOOD,
                                MENU_CONNECT,  MENU_OPTIONS, MENU_POST_BOX, MENU_HOW_TO_PLAY, MENU_WHISTLE};

/// A week of play in one of the modes (its opening, as a playthrough), saved, and then damaged in a byte or a few at a
/// time. Each damaged save that loads into the room has every menu screen opened, each of its listed duties and
/// battles started, and random play after that; the error screen ends the test, as every step of the player does.
struct Mode {
    const char* name;
    /// Whether the mode has duties and battles to start.
    bool hasOrders;
};

class DamagedSavePlayTest : public testing::TestWithParam<Mode> {
protected:
    DamagedSavePlayTest() : play({}, "") {
        play.runFile(fmt::format("tests/playthroughs/story/common/{}_tutorial.play", GetParam().name));
        play.run({{"", {"live", "7"}}});
        GM->AutoSave();
        sound = GM->player->savedata;
    }

    void TearDown() override {
        if (HasFailure()) std::cerr << player.describeState() << monkey.recentActions();
    }

    /// False when the loading stops at a question, which is as far as a damaged save needs to come.
    bool LoadIntoRoom(const Bytes& image) {
        monkey.findTheRoom();
        GM->ResetGame();
        // The reset has saved what was in memory; the damaged image goes in after it.
        engine().files.write(SaveDataManager::fileName, image);
        if (!WaitForTheRoomOrAQuestion(player)) {
            // The next image is loaded from a sound game.
            engine().files.write(SaveDataManager::fileName, sound);
            player.quit();
            player.start();
            return false;
        }
        monkey.findTheRoom();
        return true;
    }

    /// What was there may go before the finger comes down, when a word to the player comes up over it.
    bool TapWhileThere(const std::string& target) {
        try {
            player.tap(Target(target));
            return true;
        } catch (const std::runtime_error& failure) {
            const std::string_view what = failure.what();
            if (!what.starts_with("cannot tap") && !what.starts_with("the tap on")) throw;
            return false;
        }
    }

    /// Waits a moment for the target, reading what the guide has to say first, and taps it when it comes.
    bool TapIfThere(const std::string& target) {
        for (int frame = 0; frame < FRAMES_TO_APPEAR && player.isRunning(); ++frame, player.runFrames()) {
            if (!messageText().empty()) player.talk();
            if (player.canTap(Target(target))) return TapWhileThere(target);
        }
        return false;
    }

    void OpenMenuScreens() {
        for (const int entry : MENU_ENTRIES) {
            SCOPED_TRACE(fmt::format("menu entry {}", entry));
            if (!TapIfThere("BTN_MENU:99") || !TapIfThere(fmt::format("BTN_MENU:{}", entry))) continue;
            player.runFrames(FRAMES_TO_SHOW);
            TryButtons();
            monkey.findTheRoom();
        }
    }

    /// Taps the first buttons of the screen, going back after each.
    void TryButtons() {
        const List<Reach> shown = tappables();
        for (int i = 0; i < std::min(shown.count(), BUTTONS_TRIED) && player.isRunning() && !isRoomIdle(); ++i) {
            player.tapAt(shown[i].point);
            player.runFrames(FRAMES_TO_SHOW);
            if (!player.isRunning() || isRoomIdle()) break;
            engine().input.pressBackKey();
            player.runFrames(FRAMES_TO_SHOW);
        }
    }

    /// On the choice of dogs: each dog, its status, and then the start if it may start.
    void ChooseEveryDog() {
        ++dogChoices;
        for (int dog = 1; player.canTap(Target(fmt::format("dogButton#{}", dog))); ++dog) {
            TapWhileThere(fmt::format("dogButton#{}", dog));
            if (TapIfThere(fmt::format("statusButton#{}", dog))) player.pressBack();
        }
        if (TapIfThere("goButton")) player.runFrames(FRAMES_TO_SHOW);
    }

    /// On the order slots: the first free one, calling off the first order when all are taken.
    bool TapFreeSlot() {
        const int& taken = GM->player->orderedQuestNumber;
        if (taken == GM->player->orderedQuest.size() && !(TapIfThere("slot0") && TapIfThere("callOffButton")))
            return false;
        return TapIfThere(fmt::format("slot{}", taken));
    }

    void StartListedDuties() {
        const SaveData& save = *GM->player;
        const List<int> duties(save.listupQuest.begin(), save.listupQuest.begin() + save.listupQuestNumber);
        for (const int duty : duties) {
            SCOPED_TRACE(fmt::format("duty {}", duty));
            if (TapIfThere("BTN_MENU:4") && TapIfThere("dutiesEntry") && TapFreeSlot() &&
                TapIfThere(fmt::format("BTN_QUEST:{}", duty)) && TapIfThere("chooseDogsButton"))
                ChooseEveryDog();
            monkey.findTheRoom();
        }
    }

    void StartListedBattles() {
        for (int place = 0; place < GM->player->listupBattleNumber; ++place) {
            SCOPED_TRACE(fmt::format("battle {}", GM->player->listupBattle[place]));
            if (TapIfThere("BTN_MENU:4") && TapIfThere("campaignsEntry") &&
                TapIfThere(fmt::format("BTN_SELECT:{}", place)) && TapIfThere("BTN_YES"))
                ChooseEveryDog();
            monkey.findTheRoom();
        }
    }

    /// Empty when the game held; else why it failed, after which the next image starts from a sound game.
    std::string PlayThrough(const Bytes& image) {
        try {
            if (!LoadIntoRoom(image)) return "";
            ++played;
            OpenMenuScreens();
            StartListedDuties();
            StartListedBattles();
            monkey.play(RANDOM_PLAY_FRAMES);
            return "";
        } catch (const std::exception& failure) {
            const std::string told = failure.what() + ("\n" + player.describeState()) + monkey.recentActions();
            player.kill();
            DataFolder(player.device().dataFolder).write(SaveDataManager::fileName, sound);
            player.start();
            return told;
        }
    }

    Bytes Damaged(std::span<const Damage> damages) const {
        Bytes image = sound;
        for (const Damage& damage : damages) image.at(GM->player->sPoses[damage.section] + damage.at) = damage.value;
        return image;
    }

    Playthrough play;
    Player& player = play.player;
    Monkey monkey{player, 22};
    Bytes sound;
    /// The damaged images that have come to the room and been played there.
    int played = 0;
    /// The listed duties and battles whose choice of dogs was reached.
    int dogChoices = 0;
};

TEST_P(DamagedSavePlayTest, SavesNamingWhatIsNotThereStillPlay) {
    for (const Damage& damage : NAMED_DAMAGES) {
        SCOPED_TRACE(fmt::format("section {} byte {} = {}", static_cast<int>(damage.section), damage.at, damage.value));
        EXPECT_EQ(PlayThrough(Damaged({&damage, 1})), "");
    }
    for (const List<Damage>& damages : COMBINED_DAMAGES) {
        SCOPED_TRACE(fmt::format("damages {}", &damages - &COMBINED_DAMAGES.front()));
        EXPECT_EQ(PlayThrough(Damaged(damages)), "");
    }
    // Only a few stop the loading at a question; the rest are played, and their duties and battles started.
    EXPECT_GT(played, std::ssize(NAMED_DAMAGES) * 3 / 4);
    if (GetParam().hasOrders) EXPECT_GT(dogChoices, played);
}

TEST_P(DamagedSavePlayTest, SavesWithARandomByteStillPlay) {
    std::mt19937 random{22};
    // Most of the image is zeros that no field of this game uses, so every other byte is one that holds something.
    List<int> inUse;
    for (int at = 0; at < std::ssize(sound); ++at)
        if (sound[at] != 0) inUse.push_back(at);
    for (int round = 0; round < RANDOM_DAMAGES; ++round) {
        Bytes image = sound;
        const int at = round % 2 == 0 ? std::uniform_int_distribution<int>(0, SaveData::IMAGE_SIZE - 1)(random)
                                      : inUse[std::uniform_int_distribution<int>(0, inUse.count() - 1)(random)];
        image[at] = static_cast<std::uint8_t>(random());
        SCOPED_TRACE(fmt::format("byte {} = {}", at, image[at]));
        EXPECT_EQ(PlayThrough(image), "");
    }
    EXPECT_GE(played, RANDOM_DAMAGES / 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, DamagedSavePlayTest, testing::Values(Mode{"duty", true}, Mode{"collect", false}),
                         [](const testing::TestParamInfo<Mode>& mode) { return std::string(mode.param.name); });

} // namespace
