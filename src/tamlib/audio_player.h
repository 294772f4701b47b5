#pragma once

#include "platform/audio.h"
#include "platform/scene_node.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

/// One music track with fades, and effects on a ring of sources. Volumes are percentages, times are frames.
class TamLib_AudioPlayer final : public NodeScript {
public:
    static constexpr int FULL_VOLUME = 100;
    /// The play count of a track that loops; any other plays it once.
    static constexpr int LOOP = 0;
    static constexpr int DEFAULT_CLIP_MAX = 30;

    /// An empty folder name keeps the default.
    void init(int apMax, const std::string& bgmDir, const std::string& seDir, int seClipMax = DEFAULT_CLIP_MAX);
    /// Steps the fade.
    void tick() override;

    /// The track that is playing is left alone, even in a fade. A name of one blank stops the music.
    void playBGM(const std::string& musicFile, int count);
    /// Always starts anew, `seekPos` seconds in.
    void playBGM(const std::string& musicFile, int count, float seekPos);
    void playBGMFadIn(const std::string& musicFile, int time);
    void stopBGM();
    void stopBGMFadOut(int time) { time > 0 ? setBGMFadVolume(0, time) : stopBGM(); }
    /// Fades at the pace that crosses the whole range in `time`.
    void setBGMFadVolume(int goVolume, int time);
    void setBGMVolume(int volume);
    /// Seconds into the track.
    float getBGMPosition() const { return bgmPlayer.position(); }

    /// An empty name plays nothing.
    void playSE(const std::string& musicFile);
    void stopAllSE();
    /// These too stop only the effects.
    void stopAllSound() { stopAllSE(); }
    void freeData() { stopAllSE(); }
    /// Loads effects ahead of their first use, as long as the cache has room.
    void loadSE(const std::string& fileName);
    void loadSEs(const List<std::string>& fileNames);
    void setSEVolume(int volume);
    void setSoundDefValume(const std::string& fileName, int valume);
    /// No device of ours vibrates.
    void vibration(int /*time*/) {}

    /// Empty while no music plays.
    std::string nowPlayingBGM;
    int bgmVolume = FULL_VOLUME;
    int soundVolume = FULL_VOLUME;

private:
    void playBGMSuper(const std::string& musicFile, int count, float seekPos);
    void applyMusicVolume();

    std::string BGM_DIR = "Sounds/bgmList/";
    std::string SE_DIR = "Sounds/seList/";

    AudioSource bgmPlayer;
    float volumeFadNow = FULL_VOLUME, volumeFadTarget = FULL_VOLUME, volumeFadAdd = 0;

    std::deque<AudioSource> sePlayer;
    size_t nowUseSound = 0;
    std::unordered_map<std::string, int> seDefValume;
    std::unordered_set<std::string> seClipList;
    int seMaxNumber = DEFAULT_CLIP_MAX;
};
