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
void WriteLevel(const fs::path& file, float seconds, float level = LEVEL) {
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
    for (std::uint32_t frame = 0; frame < frames * 2; ++frame) put(static_cast<std::int16_t>(level * 32767));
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

    void Open() {
        speakers = openAudioDevice();
        for (device = 1; device < 64; ++device)
            if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) return;
        FAIL() << "no device plays";
    }
    /// What the game does in one frame, which the sound takes all at once: the device asks for none meanwhile.
    template <typename Doing> void InOneGo(Doing doing) {
        SDL_LockAudioDevice(device);
        doing();
        SDL_UnlockAudioDevice(device);
    }
    /// Runs the game's frames for a while.
    void RunFor(milliseconds time) {
        for (const auto until = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < until;) {
            speakers->update();
            std::this_thread::sleep_for(milliseconds(5));
        }
    }

    /// What the game does as it restarts: every sound stops. Then what was played, as `Recorded` gives it.
    std::vector<float> StopAllAndRecord() {
        InOneGo([&] {
            speakers->stopEffects(1);
            speakers->stopMusic();
        });
        RunFor(milliseconds(150));
        return Recorded();
    }
    /// The left channel from the first sound on, once the device is closed.
    std::vector<float> Recorded() {
        speakers.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::ifstream in(recording, std::ios::binary);
        std::vector<float> left;
        for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);)
            if (frame[0] != 0 || !left.empty()) left.push_back(frame[0] / 32768.f);
        return left;
    }

    fs::path folder = makeTemporaryFolder();
    fs::path recording = folder / "recording.raw";
    std::unique_ptr<AudioDevice> speakers;
    SDL_AudioDeviceID device = 0;
};

float LargestStep(const std::vector<float>& left) {
    float largest = 0;
    for (std::size_t at = 1; at < left.size(); ++at) largest = std::max(largest, std::abs(left[at] - left[at - 1]));
    return largest;
}

TEST_F(SoundTest, NothingStopsOrStartsInOneSampleAndAPausedEffectGoesOn) {
    Open();
    InOneGo([&] {
        speakers->playMusic(folder / "music.wav", true, 0);
        speakers->playEffect(1, folder / "jingle.wav", 1);
    });
    RunFor(milliseconds(150));
    speakers->setPaused(true); // the focus goes
    std::this_thread::sleep_for(milliseconds(150));
    speakers->setPaused(false);
    RunFor(milliseconds(150));
    // Again, while the device asks for no sound for longer than the frame waits for the fade: a busy machine.
    InOneGo([&] {
        speakers->setPaused(true);
        std::this_thread::sleep_for(milliseconds(100));
    });
    std::this_thread::sleep_for(milliseconds(150));
    speakers->setPaused(false);
    RunFor(milliseconds(150));
    const std::vector<float> left = StopAllAndRecord();
    ASSERT_GT(left.size(), static_cast<std::size_t>(RATE / 2)) << "the disk driver wrote nothing";
    EXPECT_LT(LargestStep(left), 0.01f);

    // Both sound before each pause and after it, and then nothing: the spells of one level longer than a fade.
    std::string spells;
    for (std::size_t at = 0, length = 0; at < left.size(); ++at) {
        const char level = left[at] > 2 * LEVEL - 0.01f ? 'B'
                           : left[at] > LEVEL - 0.01f   ? 'm'
                           : left[at] < 0.001f          ? '-'
                                                        : '?';
        length = at > 0 && left[at - 1] == left[at] ? length + 1 : 0;
        if (length == RATE / 100 && (spells.empty() || spells.back() != level)) spells += level;
    }
    EXPECT_EQ(spells, "B-B-B-");
}

TEST_F(SoundTest, ATrackChangeHoldsNoFrameUpAndLeavesTheEffectsAlone) {
    WriteLevel(folder / "quiet.wav", 5, LEVEL / 2);
    Open();
    InOneGo([&] {
        speakers->playMusic(folder / "music.wav", true, 0);
        speakers->playEffect(1, folder / "jingle.wav", 1);
    });
    RunFor(milliseconds(150));
    // Not even a device that asks for no sound keeps the frame waiting for the fade.
    InOneGo([&] {
        const auto changedAt = std::chrono::steady_clock::now();
        const auto took = [&] {
            return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - changedAt).count();
        };
        speakers->stopMusic();
        speakers->setMusicVolume(1);
        speakers->playMusic(folder / "quiet.wav", true, 0);
        speakers->update();
        EXPECT_LT(took(), 50) << "milliseconds";
    });
    RunFor(milliseconds(150));
    // Nor is the old track cut off when the device asks for no sound for longer than any fade.
    InOneGo([&] {
        speakers->playMusic(folder / "music.wav", true, 0);
        std::this_thread::sleep_for(milliseconds(250));
        speakers->update();
    });
    RunFor(milliseconds(150));
    const std::vector<float> left = StopAllAndRecord();
    ASSERT_GT(left.size(), static_cast<std::size_t>(RATE / 2)) << "the disk driver wrote nothing";
    EXPECT_LT(LargestStep(left), 0.01f);

    // The effect sounds on under both changes, alone for a moment between the tracks at most.
    std::string spells;
    std::size_t endOfBoth = 0;
    for (std::size_t at = 0, length = 0; at < left.size(); ++at) {
        const char level = left[at] > 2 * LEVEL - 0.01f     ? 'B'
                           : left[at] > 1.5 * LEVEL - 0.01f ? 'q'
                           : left[at] > LEVEL - 0.01f       ? 'e'
                           : left[at] < 0.001f              ? '-'
                                                            : '?';
        if (level == 'B') endOfBoth = at;
        length = at > 0 && left[at - 1] == left[at] ? length + 1 : 0;
        if (length == RATE / 100 && level != 'e' && (spells.empty() || spells.back() != level)) spells += level;
    }
    EXPECT_EQ(spells, "BqB-");
    EXPECT_GT(*std::min_element(left.begin(), left.begin() + endOfBoth), LEVEL - 0.01f);
}

} // namespace
