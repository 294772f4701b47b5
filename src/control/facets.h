#pragma once

#include "control/button_requests.h"
#include "control/event_control.h"
#include "control/extra_objects.h"
#include "control/game_states.h"
#include "control/lifecycle.h"
#include "control/loading.h"
#include "control/screen_effects.h"
#include "control/system_windows.h"
#include "control/talk_choice.h"
#include "control/template_list.h"

/// The game manager's share of src/control/.
class ControlFacets : public GameStates,
                      public TemplateList,
                      public ButtonRequests,
                      public ExtraObjects,
                      public LoadingSequence,
                      public Lifecycle,
                      public EventControl,
                      public SystemWindows,
                      public ScreenEffects,
                      public TalkChoice {};
