#include "platform/sdl/mixer.h"

#include "platform/log.h"
#include "platform/sdl/sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

namespace {

constexpr int SAMPLE_RATE = 44100, STEREO = 2, BUFFER_SAMPLES = 1024;
constexpr int VOICES = 24;
constexpr int NO_SOURCE = -1;
/// Long enough that a sound which stops or starts does not click, short enough that nobody hears a fade.
constexpr float FADE_SECONDS = 0.008f;
/// A fade waited for is over within two of the device's buffers; a device that has stopped is not waited on longer.
constexpr std::chrono::milliseconds LONGEST_FADE_WAIT(200);

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// A gain that moves towards its target a little in each sample frame. The target is set from the game's thread;
/// the gain moves on the sound's.
class Fade {
public:
    void to(float level) { target = level; }
    /// Back to full at once, for a voice that is not playing.
    void reset() {
        gain = 1;
        target = 1;
        isOut = false;
    }
    /// Faded out to silence.
    bool out() const { return isOut; }

    void apply(void* stream, int bytes) {
        const float goal = target;
        if (gain == goal && goal == 1) return;
        auto* samples = static_cast<Sint16*>(stream);
        const int frames = bytes / static_cast<int>(sizeof(Sint16) * STEREO);
        constexpr float STEP = 1 / (FADE_SECONDS * SAMPLE_RATE);
        for (int frame = 0; frame < frames; ++frame) {
            gain = gain < goal ? std::min(gain + STEP, goal) : std::max(gain - STEP, goal);
            for (int channel = 0; channel < STEREO; ++channel) {
                Sint16& sample = samples[frame * STEREO + channel];
                sample = static_cast<Sint16>(std::lround(sample * gain));
            }
        }
        isOut = gain == 0 && goal == 0;
    }

private:
    std::atomic<float> target = 1;
    float gain = 1;
    std::atomic<bool> isOut = false;
};

/// Sound through SDL_mixer. Nothing is cut off in one sample: a stopped effect fades out on its voice, and music
/// stops, and everything pauses and resumes, under a fade of the whole output.
class Mixer final : public AudioDevice {
public:
    Mixer() {
        Mix_AllocateChannels(VOICES);
        sourceOfVoice.fill(NO_SOURCE);
        Mix_SetPostMix(
            [](void* mixer, Uint8* stream, int bytes) { static_cast<Mixer*>(mixer)->output.apply(stream, bytes); },
            this);
    }
    ~Mixer() override {
        fadeOutput();
        Mix_HaltChannel(-1);
        music.reset();
        effects.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }

    void playMusic(const std::filesystem::path& file, bool loop, float seekSeconds) override {
        stopMusic();
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) return Log("sound error {}", Mix_GetError());
        if (seekSeconds > 0) Mix_SetMusicPosition(seekSeconds);
    }
    void stopMusic() override {
        if (!music) return;
        if (Mix_PlayingMusic() && !Mix_PausedMusic() && Mix_VolumeMusic(-1) > 0) fadeOutput();
        music.reset();
        if (!isPaused) output.to(1);
    }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    float musicPosition() const override { return music ? static_cast<float>(Mix_GetMusicPosition(music.get())) : 0; }

    void loadEffect(const std::filesystem::path& file) override {
        auto& effect = effects[file];
        if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    }
    void playEffect(int source, const std::filesystem::path& file, float volume) override {
        loadEffect(file);
        const auto& effect = effects[file];
        freeFadedVoices();
        const int voice = Mix_GroupAvailable(-1);
        if (!effect || voice < 0) return;
        sourceOfVoice[voice] = source;
        Mix_UnregisterAllEffects(voice);
        fades[voice].reset();
        Mix_RegisterEffect(
            voice, [](int, void* stream, int bytes, void* fade) { static_cast<Fade*>(fade)->apply(stream, bytes); },
            nullptr, &fades[voice]);
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, effect.get(), 0);
    }
    void setEffectVolume(int source, float volume) override {
        for (int voice = 0; voice < VOICES; ++voice)
            if (sourceOfVoice[voice] == source) Mix_Volume(voice, mixerVolume(volume));
    }
    void stopEffects(int source) override {
        for (int voice = 0; voice < VOICES; ++voice) {
            if (sourceOfVoice[voice] != source) continue;
            // It plays on unheard until it is needed again.
            fades[voice].to(0);
            sourceOfVoice[voice] = NO_SOURCE;
        }
    }

    /// The effects wait with the music, to go on where they were.
    void setPaused(bool paused) override {
        isPaused = paused;
        if (paused) {
            fadeOutput();
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
            output.to(1);
        }
    }

private:
    /// Returns once the whole output has faded to silence; it stays silent until told otherwise.
    void fadeOutput() {
        output.to(0);
        const auto until = std::chrono::steady_clock::now() + LONGEST_FADE_WAIT;
        while (!output.out() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void freeFadedVoices() {
        for (int voice = 0; voice < VOICES; ++voice)
            if (fades[voice].out() && Mix_Playing(voice)) Mix_HaltChannel(voice);
    }

    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<int, VOICES> sourceOfVoice{};
    std::array<Fade, VOICES> fades;
    Fade output;
    bool isPaused = false;
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
        return std::make_unique<Mixer>();
    Log("No sound: {}", SDL_GetError());
    return std::make_unique<AudioDevice>();
}
