#pragma once

#include "platform/ref.h"

/// The food selector's tabs, boards and done buttons.
enum FoodTab : int { FOOD_TAB_HELD = 0, FOOD_TAB_SHOP = 1 };

/// The dispenser, which holds one food and a charge in world steps, and its panel.
class FoodDispenser {
public:
    static constexpr int FOOD_FULL_HOURS = 8, FOOD_FULL_CHARGE = 96, FOOD_SERVING_CHARGE = 48;

    /// For a tap on the dispenser in the room.
    void OpenFoodDispenser();
    void CloseFoodDispenser();
    /// Shows the panel for the food that was last put in.
    void SetFoodWindow();
    /// Shows the food in the dispenser on the panel.
    void SetFoodImage();

    /// Replaces what is in the dispenser. False for a food that has no charge of its own.
    bool SetFood(int foodID);
    void ChargeFood(int foodID, int timeHour);
    /// Tops it up with a serving of the last food; false when that would overflow and `doForce` is off.
    bool AddFood(bool doForce);

    void SetFoodSelector();
    void ResetFoodSelectorBoard(int boardNumber);
    void SetDispFoodInfo(int foodID, NodeRef selectObject, int tabNumber, bool forShop);
};
