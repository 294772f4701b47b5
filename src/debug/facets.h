#pragma once

#include "debug/backups.h"
#include "debug/boards.h"
#include "debug/debug_tools.h"

/// The game manager's share in this folder.
class DebugFacets : public DebugTools, public DebugBoards, public ServerBackups {};
