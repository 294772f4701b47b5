#include "control/game_manager.h"
