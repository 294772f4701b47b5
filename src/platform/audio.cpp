/*
 * Plays clips by name on the engine's one music stream and as effects grouped by source id.
 * isStreaming marks a source that has started music, and only then do its volume, position and
 * stop reach the stream.
 */
#include "platform/audio.h"

#include "platform/engine.h"
#include "platform/resources.h"

namespace {

std::optional<std::filesystem::path> fileOf(const std::string& clip) {
    // Where both files exist, the .wav is taken.
    for (const char* extension : {".wav", ".ogg"})
        if (auto file = resources::root() / (clip + extension); std::filesystem::exists(file)) return file;
    return std::nullopt;
}

int sourcesMade = 0;
const AtRunStart resetSources([] { sourcesMade = 0; });

} // namespace

AudioSource::AudioSource() : id(sourcesMade++) {}

AudioSource::~AudioSource() {
    stop();
}

bool AudioSource::hasClip(const std::string& clip) {
    return fileOf(clip).has_value();
}

void AudioSource::play(const std::string& clip, bool loop, float seekSeconds) {
    // Comes before the lookup, so a missing clip leaves this source silent instead of letting its
    // old track run on. It ends the source's effects as well.
    stop();
    const auto file = fileOf(clip);
    if (!file) return;
    isStreaming = true;
    // Set before the start, so the track does not begin at an earlier volume.
    engine().audio.setMusicVolume(currentVolume);
    engine().audio.playMusic(*file, loop, seekSeconds);
}

void AudioSource::preload(const std::string& clip) {
    if (const auto file = fileOf(clip)) engine().audio.loadEffect(*file);
}

void AudioSource::playOneShot(const std::string& clip) {
    if (const auto file = fileOf(clip)) engine().audio.playEffect(id, *file, currentVolume);
}

void AudioSource::stop() {
    if (std::exchange(isStreaming, false)) engine().audio.stopMusic();
    engine().audio.stopEffects(id);
}

void AudioSource::setVolume(float volume) {
    currentVolume = std::clamp(volume, 0.f, 1.f);
    if (isStreaming) engine().audio.setMusicVolume(currentVolume);
    engine().audio.setEffectVolume(id, currentVolume);
}

float AudioSource::position() const {
    return isStreaming ? engine().audio.musicPosition() : 0;
}
