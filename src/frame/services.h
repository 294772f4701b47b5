#pragma once

// The hub with all its services but the game's event layer, which is control's.

#include "frame/fader.h"
#include "frame/gp.h"
#include "frame/sound_list.h"
#include "tamlib/audio_player.h"
#include "tamlib/event.h"
#include "tamlib/graphics.h"
#include "tamlib/message.h"
#include "tamlib/system.h"
