// Damages the save of a game that is well under way, then loads it and lets a day pass.
// The input is a list of changes, four bytes each: section, place within it (two bytes), new value.

#include "control/game_manager.h"
#include "playthrough/playthrough.h"

namespace {

struct SoundSave {
    Bytes image;
    Table<int, SaveData::LENGTH> sections;
    Clock clock{0};
};

SoundSave playAWeek(const std::string& tutorial) {
    Playthrough play({}, "");
    play.runFile("tests/playthroughs/story/common/" + tutorial);
    play.run({{"", {"live", "7"}}});
    GM->AutoSave();
    return {GM->player->savedata, GM->player->sPoses, play.player.device().clock};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SoundSave saves[] = {playAWeek("duty_tutorial.play"), playAWeek("collect_tutorial.play")};
    const SoundSave& sound = saves[size % 2];

    Bytes image = sound.image;
    for (; size >= 4; data += 4, size -= 4) {
        const int place = sound.sections[data[0] % SaveData::LENGTH] + (data[1] % 32 << 8 | data[2]);
        if (image.has(place)) image[place] = data[3];
    }

    Player player;
    player.device().clock = sound.clock;
    player.device().clock.shift(24 * 60 * 60);
    DataFolder(player.device().dataFolder).write(SaveDataManager::fileName, image);
    player.start();
    player.waitUntil(
        [] { return GM && (GM->nowGameEvent == MAINROOM || !tappables().empty() || !messageText().empty()); },
        "the end of the loading");
    player.runFrames(30);
    return 0;
}
