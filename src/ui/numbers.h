#pragma once

#include "data/game_enums.h"
#include "platform/scene_node.h"

/// One slot of a number display: shows the child for a digit or a sign.
class Numbers : public NodeScript {
public:
    static constexpr int BLANK = -1, SLASH = 10, CROSS = 11, COMMA = 12;

    void begin() override { ResetDispNumber(); }
    void SetDispNumber(int num);
    void ResetDispNumber();

    int number = 0;
};

/// A number in digit pictures that follows its source. It grows to the left of its node.
class NumberDisplay : public NodeScript {
public:
    void begin() override;
    void tick() override;
    void myInit();
    void ResetNumbers();
    /// The digit pictures carry their own colour.
    void ResetNumbersColor() {}
    /// Centres the digits on the place where the display began.
    void ResetPositionNow();

    NUMBER_DISP dispType = ITEM_COUNT;
    /// The value, when the source is NORMAL.
    int dispValue = 0;
    int digits = 1;
    /// From one digit to the next.
    int width = 29;
    bool isComma = false, centering = false, isMasking = false;
    std::string Number_pf_name = "Numbers";

    /// The digit and comma slots, ones first.
    List<NodeRef> numObj;
    int objectCount = 1;
    int dispNumber = 0, nowDigit = 0;
    Vec3 defPos;
    bool isInit = false;

private:
    bool IsCommaSlot(int slot) const { return isComma && slot % 4 == 3; }
};

/// One place of a rolling counter. At 3.25 the 3 has slid a quarter of the way out and the 4 a quarter of the way in.
class NumberOne : public NodeScript {
public:
    void begin() override { DispNumber(dnum); }
    void SetValue(float val);
    void DispNumber(float position);

    Table<NodeRef, 10> nums;
    float dnum = 0;
    float n_height = 100;
};

/// An odometer that rolls to a new value to the sound of coins.
class Number_Counter : public NodeScript {
public:
    void begin() override { SetFastValue(defaultValue); }
    void tick() override;
    /// The roll takes 299 / `inSp` frames.
    void SetValue(int value, float inSp);
    void SetFastValue(int value);
    void SetDispNumberObject();

    /// Each with a NumberOne, ones first.
    List<NodeRef> numbers;
    int defaultValue = 0;

    /// The target.
    int n_value = 0;
    /// Doubles, because a float cannot take a small step from a large sum and would roll for ever.
    double dispValue = 0, speed = 0;
    int soundCount = 0;
};
