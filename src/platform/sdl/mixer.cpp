#include "platform/sdl/mixer.h"

#include "platform/log.h"
#include "platform/sdl/sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int SAMPLE_RATE = 44100, STEREO = 2, BUFFER_SAMPLES = 1024;
constexpr int VOICES = 24;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class Mixer final : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(VOICES); }
    ~Mixer() override {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
    }

    void playMusic(const std::filesystem::path& file, bool loop, float seekSeconds) override {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) return Log("sound error {}", Mix_GetError());
        if (seekSeconds > 0) Mix_SetMusicPosition(seekSeconds);
    }
    void stopMusic() override { music.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    float musicPosition() const override { return music ? static_cast<float>(Mix_GetMusicPosition(music.get())) : 0; }

    void loadEffect(const std::filesystem::path& file) override {
        auto& effect = effects[file];
        if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    }
    void playEffect(int source, const std::filesystem::path& file, float volume) override {
        loadEffect(file);
        const auto& effect = effects[file];
        const int voice = Mix_GroupAvailable(-1);
        if (!effect || voice < 0) return;
        sourceOfVoice[voice] = source;
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, effect.get(), 0);
    }
    void setEffectVolume(int source, float volume) override {
        for (int voice = 0; voice < VOICES; ++voice)
            if (sourceOfVoice[voice] == source) Mix_Volume(voice, mixerVolume(volume));
    }
    void stopEffects(int source) override {
        for (int voice = 0; voice < VOICES; ++voice)
            if (sourceOfVoice[voice] == source) Mix_HaltChannel(voice);
    }

    void setPaused(bool paused) override {
        if (paused) Mix_HaltChannel(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<int, VOICES> sourceOfVoice{};
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
        return std::make_unique<Mixer>();
    Log("No sound: {}", SDL_GetError());
    return std::make_unique<AudioDevice>();
}
