#pragma once

#include "room/entry_phases.h"

/// Switching between duty mode and collect mode, entered at GAME_MODE_OPEN.
enum GameModePhase : int {
    GAME_MODE_DUTY_PAGE = 1871,
    GAME_MODE_COLLECT_PAGE = 1872,
    GAME_MODE_CONFIRM = 1877,
};

/// Puts the chooser in place of the options, unless a tutorial is running.
void OpenGameModeChooser();
