// Damages the save of a game that is well under way and lets the running game load it, as after some time away.
// The input's first byte picks one of the prepared saves (its lowest bit) and the time away (the next four: none of
// them set is a day, else that many steps of five minutes, so that most inputs cost little); then come
// changes of four bytes each: the section, the place within it (two bytes, wrapped to the section's size) and the
// new value. So every byte of every section can be reached. One input in many, by its hash, goes on into the room
// and is played there at random for a while, so that what the save names is also used.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "playthrough/monkey.h"
#include "playthrough/playthrough.h"
#include "playthrough/screen.h"
#include "room/flow.h"

namespace {

constexpr std::int64_t DAY = 24 * 60 * 60, STEP = 5 * 60;
/// The first byte behind the last section.
constexpr int LAID_OUT = 66838;
/// One input in this many goes on into the room, which costs a hundred times more than the rest.
constexpr int ROOM_VISIT_EVERY = 256;
/// Long enough for the room's figures to take their seats.
constexpr int ROOM_FRAMES = 30;
/// Random play in the room, from a seed that the input's hash gives.
constexpr int PLAY_FRAMES = 1500;

struct PreparedSave {
    Bytes image;
    std::int64_t savedAt = 0;
};

PreparedSave playAWeek(const std::string& tutorial) {
    Playthrough play({}, "");
    play.runFile("tests/playthroughs/story/common/" + tutorial);
    play.run({{"", {"live", "7"}}});
    GM->AutoSave();
    return {GM->player->savedata, play.player.device().clock.localSeconds()};
}

int SectionSize(int section) {
    const Table<int, SaveData::LENGTH>& starts = GM->player->sPoses;
    int end = LAID_OUT;
    for (const int start : starts)
        if (start > starts[section]) end = std::min(end, start);
    return end - starts[section];
}

/// Decides which inputs visit the room. A byte of their own would soon be set by every input kept, since the room
/// reaches more code; a hash changes with every mutation.
std::uint32_t Hash(std::span<const std::uint8_t> input) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : input) hash = (hash ^ byte) * 16777619u;
    return hash;
}

/// One game that stays up from input to input, with the saves prepared once.
class Loader {
public:
    Loader() : saves{playAWeek("duty_tutorial.play"), playAWeek("collect_tutorial.play")} {
        Prepare(saves[0], saves[0].image);
        player.start();
        player.waitUntil(isRoomUp, "the room");
    }

    void Run(const std::uint8_t* data, std::size_t size) {
        if (size == 0) return;
        const PreparedSave& save = saves[data[0] % 2];
        const int steps = data[0] >> 1 & 0x0F;
        away = steps == 0 ? DAY : steps * STEP;
        const std::uint32_t hash = Hash({data, size});
        const bool intoRoom = hash % ROOM_VISIT_EVERY == 0;
        Bytes image = save.image;
        for (++data, --size; size >= 4; data += 4, size -= 4) {
            const int section = data[0] % SaveData::LENGTH;
            image[GM->player->sPoses[section] + (data[1] << 8 | data[2]) % SectionSize(section)] = data[3];
        }
        try {
            if (intoRoom) {
                LoadIntoRoom(save, image, hash);
            } else {
                Prepare(save, image);
                LoadInPlace();
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}\n{}", failure.what(), player.describeState()));
        }
    }

private:
    void Prepare(const PreparedSave& save, const Bytes& image) {
        DataFolder(player.device().dataFolder).write(SaveDataManager::fileName, image);
        Clock& clock = player.device().clock;
        clock.shift(save.savedAt + away - clock.localSeconds());
    }

    /// The whole way, as after coming back from the background, to the room or to what holds the loading up.
    void LoadIntoRoom(const PreparedSave& save, const Bytes& image, std::uint32_t seed) {
        GM->ResetGame();
        // The reset has saved what was in memory; the damaged image goes in after it.
        Prepare(save, image);
        player.waitUntil([] { return isRoomUp() || isLoadingHeld(); }, "the room or a question");
        if (isRoomUp()) {
            player.runFrames(ROOM_FRAMES);
            Monkey monkey(player, seed);
            try {
                monkey.play(PLAY_FRAMES);
            } catch (const std::exception& failure) {
                throw std::runtime_error(fmt::format("{}\n{}", failure.what(), monkey.recentActions()));
            }
            player.kill();
        }
        // A question waits for a player, play has moved the clock, and the inputs that follow need the room as it was:
        // start again from the sound save.
        Prepare(save, save.image);
        player.start();
        player.waitUntil(isRoomUp, "the room");
    }

    /// What the loading does with the save, without its screens or the frames between its phases.
    static void LoadInPlace() {
        GM->LoadGameSaveData();
        if (GM->isNoSaveData) return;
        if (IsCollectMode()) GM->CheckJoinNewDog();
        GM->ResetBlankSpotGoods();
        GM->isEnableETime = GM->SetElapsedTime();
        GM->mathInusPhase = GM->mathInusCounter = 0;
        while (!(IsDutyMode() ? GM->MathInus() : GM->MathInus_AT())) {
        }
        GM->CheckChangeFlag();
        GM->CheckGoodsUsingDog();
        GM->player->setSaveData();
        GM->RecheckDogNotifs();
        if (IsDutyMode()) {
            GM->CheckGuestEntry();
            GM->CheckSubDogEntry();
        }
    }

    Player player;
    PreparedSave saves[2];
    std::int64_t away = DAY;
};

Loader& TheLoader() {
    // Every input writes and flushes a save: in a folder in memory that costs little.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 0);
    static Loader loader;
    return loader;
}

} // namespace

// The saves are prepared before the first input, so that no input's time limit counts the week of play.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheLoader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TheLoader().Run(data, size);
    return 0;
}
