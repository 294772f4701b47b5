#pragma once

#include "shop/buy_dialog.h"
#include "shop/pending.h"

/// The game manager's share in this folder.
class ShopFacets : public BuyDialog, public ShopPending {};
