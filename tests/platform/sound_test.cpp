#include "platform/files.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/sdl.h"
#include "playthrough/test_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int RATE = 44100;
constexpr float LEVEL = 0.25f;

/// A stereo WAV that holds one level: any cut in it is a step as high as the level.
void WriteLevel(const fs::path& file, float seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * RATE), bytes = frames * 4;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out << "RIFF";
    put(36 + bytes);
    out << "WAVEfmt ";
    put(std::uint32_t{16}), put(std::uint16_t{1}), put(std::uint16_t{2}), put(std::uint32_t{RATE});
    put(std::uint32_t{RATE * 4}), put(std::uint16_t{4}), put(std::uint16_t{16});
    out << "data";
    put(bytes);
    for (std::uint32_t frame = 0; frame < frames * 2; ++frame) put(static_cast<std::int16_t>(LEVEL * 32767));
}

/// The speakers, through SDL's driver that writes what they would play into a file.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        WriteLevel(folder / "music.wav", 5);
        WriteLevel(folder / "jingle.wav", 5);
    }
    ~SoundTest() override {
        fs::remove_all(folder);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The left channel, once the device is closed.
    std::vector<float> Recorded() {
        speakers.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::ifstream in(recording, std::ios::binary);
        std::vector<float> left;
        for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);)
            left.push_back(frame[0] / 32768.f);
        return left;
    }

    fs::path folder = makeTemporaryFolder();
    fs::path recording = folder / "recording.raw";
    std::unique_ptr<AudioDevice> speakers;
};

TEST_F(SoundTest, NothingStopsOrStartsInOneSampleAndAPausedEffectGoesOn) {
    speakers = openAudioDevice();
    speakers->playMusic(folder / "music.wav", true, 0);
    speakers->playEffect(1, folder / "jingle.wav", 1);
    const auto wait = [](int ms) { std::this_thread::sleep_for(milliseconds(ms)); };
    wait(150);
    speakers->setPaused(true); // the focus goes
    wait(150);
    speakers->setPaused(false);
    wait(150);
    speakers->stopEffects(1); // the game restarts
    speakers->stopMusic();
    wait(150);
    const std::vector<float> left = Recorded();
    ASSERT_GT(left.size(), static_cast<std::size_t>(RATE / 2)) << "the disk driver wrote nothing";

    float largestStep = 0;
    for (std::size_t at = 1; at < left.size(); ++at)
        largestStep = std::max(largestStep, std::abs(left[at] - left[at - 1]));
    EXPECT_LT(largestStep, 0.01f);

    // Both sound before the pause and after it, and then nothing: the spells of one level longer than a fade.
    std::string spells;
    for (std::size_t at = 0, length = 0; at < left.size(); ++at) {
        const char level = left[at] > 2 * LEVEL - 0.01f ? 'B'
                           : left[at] > LEVEL - 0.01f   ? 'm'
                           : left[at] < 0.001f          ? '-'
                                                        : '?';
        length = at > 0 && left[at - 1] == left[at] ? length + 1 : 0;
        if (length == RATE / 100 && (spells.empty() || spells.back() != level)) spells += level;
    }
    EXPECT_EQ(spells.substr(spells.starts_with('-')), "B-B-");
}

} // namespace
