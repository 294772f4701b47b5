/*
 * Registers the ten screen references with the main room's script type and hides those same ten,
 * so a new screen has to be added to both lists.
 */
#include "shop/screens.h"

#include "room/goods_window.h"
#include "room/room_registry.h"
#include "shop/item_box_screen.h"
#include "ui/show.h"

void ShopScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    STORED(SelectDogMenu, DogStatusList, ScreenStatus, DogSkinChanger, ScreenItemBox);
    STORED(SelectGenre, gShopWindow, ScreenItemShop, ScreenFoodMch, FoodSelector);
}

void ShopScreens::HideScreens() const {
    Hide(SelectDogMenu, DogStatusList, ScreenStatus, DogSkinChanger, ScreenItemBox, SelectGenre, ScreenFoodMch,
         ScreenItemShop, gShopWindow, FoodSelector);
}
