#pragma once

#include "album/pending.h"

/// The game manager's share in this folder.
class AlbumFacets : public AlbumPending {};
