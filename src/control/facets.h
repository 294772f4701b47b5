#pragma once

#include "control/event_control.h"
#include "control/game_states.h"
#include "control/lifecycle.h"
#include "control/loading.h"
#include "control/screen_effects.h"
#include "control/system_windows.h"
#include "control/talk_choice.h"

/// The game manager's share of src/control/.
class ControlFacets : public GameStates,
                      public LoadingSequence,
                      public Lifecycle,
                      public EventControl,
                      public SystemWindows,
                      public ScreenEffects,
                      public TalkChoice {};
