#pragma once

#include "album/album.h"
#include "album/notebooks.h"
#include "album/photography.h"

/// The game manager's share in this folder.
class AlbumFacets : public Album, public Notebooks, public Photography {};
