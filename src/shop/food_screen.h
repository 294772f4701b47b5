#pragma once

#include "frame/prefab_object.h"
#include "platform/label.h"

/// The food that is left in the hopper: a picture under a mask that sinks.
class GOS_NokorigohanImage : public NodeScript {
public:
    void wake() override;
    void SetMeter(int parcent);

    /// Its SpriteMask is 100 high at scale 1.
    NodeRef mask;
    float defaultScaleY = 0;
};

/// The dispenser's panel.
class GOS_Screen_Food : public PrefabObject {
public:
    enum FoodType : int { EMPTY = 0, FREE = 1, COUNTED = 2 };

    bool Proc() override;

    void SetInit(int setFoodNumber, const std::string& name, SpriteRef sprite, int type, int limitValue);
    void SetFoodImage(const std::string& name, SpriteRef sprite);
    /// Writes the servings in stock.
    void ResetLimitValue(int value);
    /// The meter rises to `point` over some frames unless `setDone`.
    void SetMetar(int colType, int point, bool setDone);

    Ref<SpriteRenderer> foodImage;
    Ref<Label> foodName;
    NodeRef foodChange, foodUnlimitCharge, foodlimitCharge;
    Ref<Label> limitText;
    Ref<GOS_NokorigohanImage> nokoriGohanImage;
    NodeRef chawanImage;

    int foodID = 0, foodType = EMPTY, colorTypeNumber = 0;
    int foodPoint = 0, foodPointGoal = 0;

private:
    void ShowPoint();
};

/// The bubble that bobs over an empty dispenser, and keeps out of photos.
class GOS_FoodEmptyIcon : public PrefabObject {
public:
    bool Proc() override;

    NodeRef iconImage;
    int timer = 0;
};
