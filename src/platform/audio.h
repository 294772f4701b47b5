#pragma once

#include <filesystem>
#include <string>

/// Where sound goes: one stream for music, and effects that overlap. This base is silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playMusic(const std::filesystem::path&, bool /*loop*/, float /*seekSeconds*/) {}
    virtual void stopMusic() {}
    virtual void setMusicVolume(float) {}
    virtual float musicPosition() const { return 0; }
    virtual void loadEffect(const std::filesystem::path&) {}
    virtual void playEffect(int /*source*/, const std::filesystem::path&, float /*volume*/) {}
    virtual void setEffectVolume(int /*source*/, float) {}
    virtual void stopEffects(int /*source*/) {}
    virtual void setPaused(bool) {}
    /// Once a frame: what waits for a fade goes on.
    virtual void update() {}
};

/// Plays clips named by resource path without an extension. A missing clip plays nothing.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    static bool hasClip(const std::string& clip);
    /// Spares an effect the loading at its first play.
    static void preload(const std::string& clip);

    /// Streams a music track in place of the one playing.
    void play(const std::string& clip, bool loop, float seekSeconds = 0);
    /// Plays an effect on top of whatever this source is playing.
    void playOneShot(const std::string& clip);
    void stop();
    /// 0 to 1.
    void setVolume(float volume);
    float volume() const { return currentVolume; }
    /// Seconds into the music track.
    float position() const;

private:
    int id;
    float currentVolume = 1;
    bool isStreaming = false;
};
