/*
 * Plays one music track and a rotation of short effects, turning percentages into the gains that
 * the sources take. The ways to start a track stop the old one first, which also resets the fade,
 * and then go through playBGMSuper. After that tick moves the fade one step per frame and stops a
 * track that has faded to zero. Starting a sound, stopping the music and preloading run inside
 * Sound, so that a failure is logged and the caller goes on.
 */
#include "tamlib/audio_player.h"

#include "platform/log.h"

namespace {

constexpr std::string_view SILENCE = " ";
/// Music at full settings stays well under the effects.
constexpr float MUSIC_GAIN = 0.35f;

float Share(float percent) {
    return percent / TamLib_AudioPlayer::FULL_VOLUME;
}

/// The game goes on without a sound that fails.
template <class Action> void Sound(const Action& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        LogFailure(fmt::format("sound error {}", failure.what()));
    }
}

} // namespace

// A second call with a smaller `apMax` keeps the sources there are, since the ring only grows.
void TamLib_AudioPlayer::init(int apMax, const std::string& bgmDir, const std::string& seDir, int seClipMax) {
    seMaxNumber = seClipMax;
    if (!bgmDir.empty()) BGM_DIR = bgmDir;
    if (!seDir.empty()) SE_DIR = seDir;
    while (std::ssize(sePlayer) < apMax) sePlayer.emplace_back();
}

void TamLib_AudioPlayer::tick() {
    if (volumeFadAdd == 0) return;
    volumeFadNow += volumeFadAdd;
    const bool isFalling = volumeFadAdd < 0;
    // The last step may overshoot, so the volume is put on the target. A fade to 40 plays on
    // there; one to 0 ends the track, and stopBGM sets the fade back to full for the next.
    if (isFalling ? volumeFadNow <= volumeFadTarget : volumeFadNow >= volumeFadTarget) {
        volumeFadNow = volumeFadTarget;
        volumeFadAdd = 0;
        if (isFalling && volumeFadTarget == 0) stopBGM();
    }
    applyMusicVolume();
}

void TamLib_AudioPlayer::playBGM(const std::string& musicFile, int count) {
    if (musicFile != nowPlayingBGM) playBGM(musicFile, count, 0);
}

void TamLib_AudioPlayer::playBGM(const std::string& musicFile, int count, float seekPos) {
    stopBGM();
    playBGMSuper(musicFile, count, seekPos);
}

void TamLib_AudioPlayer::playBGMFadIn(const std::string& musicFile, int time) {
    stopBGM();
    if (time > 0) {
        // Has to come after stopBGM, which resets the fade, and before playBGMSuper, which applies
        // this zero before the track starts.
        volumeFadNow = 0;
        setBGMFadVolume(FULL_VOLUME, time);
    }
    playBGMSuper(musicFile, LOOP, 0);
}

void TamLib_AudioPlayer::playBGMSuper(const std::string& musicFile, int count, float seekPos) {
    if (musicFile == SILENCE) return;
    Sound([&] {
        applyMusicVolume();
        bgmPlayer.play(BGM_DIR + musicFile, count == LOOP, seekPos);
        // Not reached when play throws: the name then stays empty, and playBGM tries the track
        // again at the next request.
        nowPlayingBGM = musicFile;
    });
}

void TamLib_AudioPlayer::stopBGM() {
    volumeFadNow = volumeFadTarget = FULL_VOLUME;
    volumeFadAdd = 0;
    nowPlayingBGM.clear();
    Sound([&] { bgmPlayer.stop(); });
}

void TamLib_AudioPlayer::setBGMFadVolume(int goVolume, int time) {
    volumeFadTarget = static_cast<float>(goVolume);
    if (time <= 0) {
        volumeFadNow = volumeFadTarget;
        volumeFadAdd = 0;
        return applyMusicVolume();
    }
    // Also at the target already: a fade-in that is turned back in its first frame must end in a stop.
    const float step = FULL_VOLUME / static_cast<float>(time);
    // With `time` 50 the step is 2, so going from 100 to 40 takes 30 frames.
    volumeFadAdd = volumeFadNow < volumeFadTarget ? step : -step;
}

void TamLib_AudioPlayer::setBGMVolume(int volume) {
    bgmVolume = volume;
    applyMusicVolume();
}

void TamLib_AudioPlayer::applyMusicVolume() {
    // A fade at 50 and a setting of 80 give 0.5 * 0.8 * 0.35 = 0.14.
    bgmPlayer.setVolume(Share(volumeFadNow) * Share(bgmVolume) * MUSIC_GAIN);
}

void TamLib_AudioPlayer::playSE(const std::string& musicFile) {
    // Without sources the modulo below would divide by zero.
    if (musicFile.empty() || sePlayer.empty()) return;
    const auto registered = seDefValume.find(musicFile);
    const int defaultVolume = registered == seDefValume.end() ? FULL_VOLUME : registered->second;
    Log("playSE{}{}", SE_DIR, musicFile);

    // The sources take turns, so a new effect gets the one that was handed out longest ago.
    AudioSource& source = sePlayer[nowUseSound];
    nowUseSound = (nowUseSound + 1) % sePlayer.size();
    Sound([&] {
        source.setVolume(Share(defaultVolume) * Share(soundVolume));
        source.playOneShot(SE_DIR + musicFile);
    });
}

void TamLib_AudioPlayer::loadSE(const std::string& fileName) {
    // The size is tested first, so a full cache takes no new name. A name whose preload fails
    // still uses up room.
    if (std::ssize(seClipList) >= seMaxNumber || !seClipList.insert(fileName).second) return;
    Sound([&] { AudioSource::preload(SE_DIR + fileName); });
}

void TamLib_AudioPlayer::loadSEs(const List<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) loadSE(fileName);
}

void TamLib_AudioPlayer::stopAllSE() {
    for (AudioSource& source : sePlayer) source.stop();
}

void TamLib_AudioPlayer::setSEVolume(int volume) {
    soundVolume = volume;
    for (AudioSource& source : sePlayer) source.setVolume(Share(volume));
}

void TamLib_AudioPlayer::setSoundDefValume(const std::string& fileName, int valume) {
    if (fileName.empty()) return;
    Log("setSoundDef {}::{}", fileName, valume);
    seDefValume[fileName] = valume;
}
