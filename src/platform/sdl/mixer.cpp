#include "platform/sdl/mixer.h"

#include "platform/log.h"
#include "platform/sdl/sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 44100, STEREO = 2, BUFFER_SAMPLES = 1024;
constexpr int VOICES = 24;
constexpr int NO_SOURCE = -1;
/// Long enough that a sound which stops or starts does not click, short enough that nobody hears a fade.
constexpr float FADE_SECONDS = 0.008f;
/// A fade is over within two of the device's buffers; the game's thread waits no longer for a device that asks for no
/// sound, and what it asked for is done under the fade when the device asks again.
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

/// Sound through SDL_mixer. Nothing is cut off in one sample: a stopped effect fades out on its voice, stopped music
/// under a fade of its own, and everything pauses and resumes under a fade of the whole output. The effects are mixed
/// here, after the music has faded, so that a track that ends takes nothing else with it.
class Mixer final : public AudioDevice {
public:
    Mixer() {
        Mix_AllocateChannels(VOICES);
        sourceOfVoice.fill(NO_SOURCE);
        for (auto& volume : volumes) volume = 1;
        effectsMix.resize(BUFFER_SAMPLES * STEREO);
        Mix_SetPostMix([](void* mixer, Uint8* stream, int bytes) { static_cast<Mixer*>(mixer)->mix(stream, bytes); },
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

    void update() override { endMusic(false); }

    /// Waits for no sound: a track that is still fading out starts this one when it has gone.
    void playMusic(const std::filesystem::path& file, bool loop, float seekSeconds) override {
        stopMusic();
        if (isMusicEnding) return nextTrack.emplace(Track{file, loop, seekSeconds}), void();
        startMusic({file, loop, seekSeconds});
    }
    void stopMusic() override {
        endMusic(false);
        nextTrack.reset();
        if (!music || isMusicEnding) return;
        if (!Mix_PlayingMusic() || Mix_PausedMusic() || Mix_VolumeMusic(-1) == 0) return music.reset();
        musicFade.to(0);
        isMusicEnding = true;
    }
    void setMusicVolume(float volume) override {
        musicVolume = volume;
        // A track that fades out keeps its volume to the end.
        if (!isMusicEnding) Mix_VolumeMusic(mixerVolume(volume));
    }
    float musicPosition() const override {
        if (isMusicEnding) return nextTrack ? nextTrack->seekSeconds : 0;
        return music ? static_cast<float>(Mix_GetMusicPosition(music.get())) : 0;
    }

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
        volumes[voice] = volume;
        Mix_RegisterEffect(
            voice,
            [](int voice, void* stream, int bytes, void* mixer) {
                static_cast<Mixer*>(mixer)->takeEffect(voice, static_cast<Sint16*>(stream), bytes);
            },
            nullptr, this);
        Mix_PlayChannel(voice, effect.get(), 0);
    }
    void setEffectVolume(int source, float volume) override {
        for (int voice = 0; voice < VOICES; ++voice)
            if (sourceOfVoice[voice] == source) volumes[voice] = volume;
    }
    void stopEffects(int source) override {
        for (int voice = 0; voice < VOICES; ++voice) {
            if (sourceOfVoice[voice] != source) continue;
            // It plays on unheard until it is needed again.
            fades[voice].to(0);
            sourceOfVoice[voice] = NO_SOURCE;
        }
    }

    /// The effects wait with the music, to go on where they were. They pause on the sound's thread once the output
    /// has faded out, however late the device asks for sound, and come back under its fade.
    void setPaused(bool paused) override {
        isPaused = paused;
        if (paused) {
            const auto until = std::chrono::steady_clock::now() + LONGEST_FADE_WAIT;
            output.to(0);
            // A track still fading out gives way to the next now, which pauses with the rest.
            if (waitForSound(until, [&] { return output.out(); })) endMusic(true);
            isPausing = true;
            waitForSound(until, [&] { return !isPausing; });
        } else {
            // Under the silent output, which comes back last. The sound's thread pauses while it holds the device,
            // which these calls wait for, so that a pause it is making now is undone with the rest.
            isPausing = false;
            Mix_Resume(-1);
            Mix_ResumeMusic();
            output.to(1);
        }
    }

private:
    struct Track {
        std::filesystem::path file;
        bool loop;
        float seekSeconds;
    };

    void startMusic(const Track& track) {
        Mix_VolumeMusic(mixerVolume(musicVolume));
        music.reset(Mix_LoadMUS(track.file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), track.loop ? -1 : 1) != 0) {
            Log("sound error {}", Mix_GetError());
        } else {
            if (track.seekSeconds > 0) Mix_SetMusicPosition(track.seekSeconds);
            // A track that starts once the pause is made waits with the rest; the output is silent meanwhile.
            if (isPaused && !isPausing) Mix_PauseMusic();
        }
        // After a track that faded out, this one fades in.
        musicFade.to(1);
    }
    /// A track that has faded out goes, and the one waiting starts; while the device asks for no sound, it waits.
    void endMusic(bool now) {
        if (!isMusicEnding || !(now || musicFade.out())) return;
        isMusicEnding = false;
        music.reset();
        if (nextTrack)
            startMusic(*std::exchange(nextTrack, std::nullopt));
        else
            musicFade.to(1);
    }
    /// Whether the sound's thread has done something by then.
    template <typename Done> static bool waitForSound(std::chrono::steady_clock::time_point until, Done done) {
        while (!done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    }
    /// Returns once the whole output has faded to silence, or the device is not waited on longer; it stays silent
    /// until told otherwise.
    void fadeOutput() {
        output.to(0);
        waitForSound(std::chrono::steady_clock::now() + LONGEST_FADE_WAIT, [&] { return output.out(); });
    }
    void freeFadedVoices() {
        for (int voice = 0; voice < VOICES; ++voice)
            if (fades[voice].out() && Mix_Playing(voice)) Mix_HaltChannel(voice);
    }

    /// On the sound's thread, for each voice that plays, before the music and the voices are put together.
    void takeEffect(int voice, Sint16* samples, int bytes) {
        fades[voice].apply(samples, bytes);
        const float volume = volumes[voice];
        const std::size_t count = bytes / sizeof(Sint16);
        if (effectsMix.size() < count) effectsMix.resize(count);
        for (std::size_t at = 0; at < count; ++at) {
            effectsMix[at] += samples[at] * volume;
            samples[at] = 0;
        }
    }
    /// On the sound's thread: the stream holds the music alone.
    void mix(Uint8* stream, int bytes) {
        musicFade.apply(stream, bytes);
        auto* samples = reinterpret_cast<Sint16*>(stream);
        const std::size_t count = std::min(bytes / sizeof(Sint16), effectsMix.size());
        for (std::size_t at = 0; at < count; ++at) {
            samples[at] = static_cast<Sint16>(std::clamp(std::lround(samples[at] + effectsMix[at]), -32768L, 32767L));
            effectsMix[at] = 0;
        }
        output.apply(stream, bytes);
        if (isPausing && output.out()) {
            Mix_Pause(-1);
            Mix_PauseMusic();
            isPausing = false;
        }
    }

    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<int, VOICES> sourceOfVoice{};
    std::array<Fade, VOICES> fades;
    std::array<std::atomic<float>, VOICES> volumes;
    /// The voices of one buffer, added up.
    std::vector<float> effectsMix;
    Fade musicFade, output;
    float musicVolume = 1;
    bool isMusicEnding = false, isPaused = false;
    /// Asked for by the game's thread, done by the sound's.
    std::atomic<bool> isPausing = false;
    std::optional<Track> nextTrack;
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
        return std::make_unique<Mixer>();
    Log("No sound: {}", SDL_GetError());
    return std::make_unique<AudioDevice>();
}
