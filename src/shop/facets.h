#pragma once

#include "shop/pending.h"

/// The game manager's share in this folder.
class ShopFacets : public ShopPending {};
