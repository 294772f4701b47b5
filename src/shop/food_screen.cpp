/*
 * Draws the dispenser's panel with its sinking food meter, and the icon that bobs over an empty
 * dispenser. SetInit and SetMetar set the panel's contents and goal; Proc then moves foodPoint
 * towards foodPointGoal each frame, and ShowPoint turns it into a percentage for the mask.
 */
#include "shop/food_screen.h"

#include "control/game_manager.h"
#include "room/flow.h"

#include <numbers>

SCRIPT_TYPE(GOS_NokorigohanImage, NodeScript) {
    STORED(mask);
}
SCRIPT_TYPE(GOS_Screen_Food, PrefabObject) {
    STORED(foodImage, foodName, foodChange, foodUnlimitCharge, foodlimitCharge, limitText, nokoriGohanImage,
           chawanImage);
}
SCRIPT_TYPE(GOS_FoodEmptyIcon, PrefabObject) {
    STORED(iconImage);
}

namespace {
constexpr float MASK_HEIGHT = 100;
constexpr int METER_RISE = 3;
constexpr int CAMERA_PHASES = 20;
constexpr float BOB_HEIGHT = 20, BOB_FRAMES = 80;
} // namespace

// Takes the full height of the mask, so it must run before SetMeter first changes the scale.
void GOS_NokorigohanImage::wake() {
    defaultScaleY = MASK_HEIGHT * mask->localScale.y;
}

void GOS_NokorigohanImage::SetMeter(int parcent) {
    // For a full height of 100, 50 percent gives a height of 50 and a y of -25, so the bottom edge
    // stays at -50 and only the top sinks.
    const float height = defaultScaleY * parcent / 100;
    mask->localScale.y = height / MASK_HEIGHT;
    mask->localPosition.y = (height - defaultScaleY) / 2;
}

bool GOS_Screen_Food::Proc() {
    // A rise of 48 takes 16 frames. A goal below the present point is reached in a single frame,
    // as the minimum picks it at once.
    foodPoint = std::min(foodPoint + METER_RISE, foodPointGoal);
    ShowPoint();
    return true;
}

void GOS_Screen_Food::SetInit(int setFoodNumber, const std::string& name, SpriteRef sprite, int type, int limitValue) {
    SetFoodImage(name, sprite);
    foodID = setFoodNumber;
    foodType = type;
    const bool isCounted = type != EMPTY && type != FREE;
    Show(foodUnlimitCharge, !isCounted);
    Show(foodlimitCharge, isCounted);
    Show(chawanImage, isCounted);
    ResetLimitValue(limitValue);
}

void GOS_Screen_Food::SetFoodImage(const std::string& name, SpriteRef sprite) {
    foodName->text = name;
    foodImage->sprite = sprite;
}

void GOS_Screen_Food::ResetLimitValue(int value) {
    limitText->text = Text{"(のこり{})", "({} Left)"}.format(value);
}

void GOS_Screen_Food::SetMetar(int colType, int point, bool setDone) {
    colorTypeNumber = colType;
    foodPointGoal = point;
    if (setDone) foodPoint = point;
    ShowPoint();
}

void GOS_Screen_Food::ShowPoint() {
    // Multiplying first keeps the integer division useful: 48 * 100 / 96 is 50, while 48 / 96
    // would be 0.
    nokoriGohanImage->SetMeter(foodPoint * 100 / FoodDispenser::FOOD_FULL_CHARGE);
}

bool GOS_FoodEmptyIcon::Proc() {
    const bool isCameraOut = GM->eventPhase >= CAMERA_OPEN && GM->eventPhase < CAMERA_OPEN + CAMERA_PHASES;
    Show(iconImage, !isCameraOut);
    if (!isCameraOut)
        iconImage->localPosition.y = std::sin(timer++ * 2 * std::numbers::pi_v<float> / BOB_FRAMES) * BOB_HEIGHT;
    return true;
}
