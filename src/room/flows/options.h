#pragma once

#include "room/entry_phases.h"

/// The options screen, entered at OPTIONS_OPEN.
enum OptionsPhase : int {
    OPTIONS_NAMING = 1810,
    OPTIONS_WEB_PAGE = 1820,
    OPTIONS_WEB_FAILED = 1830,
    OPTIONS_CREDITS = 1840,
};

/// Fills the screen from the player's record and shows it.
void OpenOptions();
/// Comes back from a page that the options led to.
void ReturnToOptions();
