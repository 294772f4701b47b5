#pragma once

#include "debug/pending.h"

/// The game manager's share in this folder.
class DebugFacets : public DebugPending {};
