#include "shop/screens.h"

#include "room/goods_window.h"
#include "room/room_registry.h"
#include "shop/pending.h"
#include "ui/money_window.h"
#include "ui/show.h"

void ShopScreens::Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type) {
    // TODO(shop): STORED, once the screens are in the scene.
    OPTIONAL(SelectDogMenu, DogStatusList, ScreenStatus, DogSkinChanger);
    OPTIONAL(ScreenItemBox, SelectGenre, ScreenFoodMch);
    OPTIONAL(ScreenItemShop, wShopWindow);
    OPTIONAL(gShopWindow, FoodSelector);
    OPTIONAL(notoWindow);
}

void ShopScreens::HideScreens() const {
    Hide(SelectDogMenu, DogStatusList, ScreenStatus, DogSkinChanger, ScreenItemBox, SelectGenre, ScreenFoodMch,
         ScreenItemShop, gShopWindow, FoodSelector, notoWindow);
}
