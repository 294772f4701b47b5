#pragma once

#include "album/facets.h"
#include "debug/facets.h"
#include "online/facets.h"
#include "shop/facets.h"
#include "world/facets.h"

/// One object for the whole run. Each folder declares its own share in its facets.h.
class GameManager final : public NodeScript,
                          public WorldFacets,
                          public ShopFacets,
                          public AlbumFacets,
                          public OnlineFacets,
                          public DebugFacets {};

/// The game manager, from its first step on.
inline Ref<GameManager> GM;
