#pragma once

#include "world/pending.h"

/// The game manager's share in this folder.
class WorldFacets : public WorldPending {};
