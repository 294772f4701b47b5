#pragma once

#include "shop/belongings.h"
#include "shop/buy_dialog.h"
#include "shop/pending.h"

/// The game manager's share in this folder.
class ShopFacets : public Belongings, public BuyDialog, public ShopPending {};
