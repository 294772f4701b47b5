#pragma once

#include "shop/belongings.h"
#include "shop/buy_dialog.h"
#include "shop/dog_screens.h"
#include "shop/food.h"
#include "shop/goods_shop.h"
#include "shop/item_box.h"
#include "shop/item_shop.h"

/// The game manager's share in this folder.
class ShopFacets : public Belongings,
                   public BuyDialog,
                   public DogScreens,
                   public FoodDispenser,
                   public GoodsShop,
                   public ItemBox,
                   public ItemShop {};
