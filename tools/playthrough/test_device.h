#pragma once

#include "platform/display.h"
#include "platform/engine.h"

/// Remembers what was played, by clip name without folder or extension.
class RecordingAudio final : public AudioDevice {
public:
    struct Effect {
        int source;
        std::string clip;
        float volume;
    };

    /// Empty while no music plays.
    std::string music;
    float musicVolume = 1;
    List<Effect> effects;
    /// Frames that let a fade go on.
    int updates = 0;

    void playMusic(const std::filesystem::path& file, bool, float) override { music = file.stem(); }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(int source, const std::filesystem::path& file, float volume) override {
        effects.push_back({source, file.stem(), volume});
    }
    void update() override { ++updates; }
};

/// The caller removes it.
std::filesystem::path makeTemporaryFolder();

struct TestDeviceOptions {
    int width = 540, height = 960;
    Language language = Language::English;
    std::uint64_t seed = 1;
    /// A temporary folder, removed with the device, when empty.
    std::filesystem::path dataFolder;
    /// As the window does, for a benchmark: the run then no longer repeats exactly.
    bool runsWorkAlong = false;
    /// Draws in a real window of this size, as the game does, for a benchmark; the screen is then width by height.
    std::optional<Vec2> window;
};

/// A phone without a window, a speaker or a real clock.
class TestDevice {
public:
    explicit TestDevice(const TestDeviceOptions& options = {});
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;
    ~TestDevice();

    /// For a new Engine. Each start gets the next seed.
    Device describe();

    std::unique_ptr<Display> display;
    RecordingAudio audio;
    Desktop desktop;
    Clock clock;
    Settings settings;
    AppInfo app;
    std::filesystem::path dataFolder;
    bool runsWorkAlong = false;

private:
    std::uint64_t nextSeed;
    bool ownsDataFolder;
};
