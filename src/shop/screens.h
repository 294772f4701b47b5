#pragma once

#include "platform/script_type.h"

class GOS_GoodsWindow;
class GOS_Screen_ItemBox;
class SceneObjectManager_MainRoom;

/// The main room's references to the dog menu, the item box, the shops and the food (content/parts/shop/screens.yaml).
struct ShopScreens {
    static void Describe(ScriptTypeBuilder<SceneObjectManager_MainRoom>& type);
    /// When the room is entered.
    void HideScreens() const;

    NodeRef SelectDogMenu, DogStatusList, ScreenStatus, DogSkinChanger;
    NodeRef ScreenItemBox, SelectGenre, ScreenFoodMch;
    Ref<GOS_Screen_ItemBox> ScreenItemShop;
    Ref<GOS_GoodsWindow> gShopWindow, FoodSelector;
};
