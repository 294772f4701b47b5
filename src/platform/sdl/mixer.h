#pragma once

#include "platform/audio.h"

#include <memory>

/// The machine's speakers, or silence when it has none.
std::unique_ptr<AudioDevice> openAudioDevice();
