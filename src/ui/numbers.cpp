/*
 * Draws whole numbers out of digit pictures, as a plain display and as an odometer. NumberDisplay
 * asks the game manager for its value in tick and spreads the digits over its Numbers slots, which
 * each turn on one child. Number_Counter moves dispValue towards n_value by speed per tick, and
 * passes each NumberOne a fractional wheel position to slide two neighbouring digits by. Both work
 * from the ones upward.
 */
#include "ui/numbers.h"

#include "control/game_manager.h"
#include "platform/platform.h"
#include "tamlib/node_tools.h"

SCRIPT_TYPE(Numbers, NodeScript) {
    STORED(number);
}
SCRIPT_TYPE(NumberDisplay, NodeScript) {
    STORED(dispType, dispValue, digits, width, isComma, centering, isMasking, Number_pf_name);
}
SCRIPT_TYPE(NumberOne, NodeScript) {
    STORED(nums, n_height);
}
SCRIPT_TYPE(Number_Counter, NodeScript) {
    STORED(numbers, defaultValue);
}

namespace {

constexpr Table<const char*, 13> numberNames{"num0", "num1", "num2", "num3",       "num4",       "num5",      "num6",
                                             "num7", "num8", "num9", "sign_slash", "sign_cross", "sign_comma"};
constexpr Vec3 COMMA_SHIFT{8, -4};
constexpr float SLOT_Z = -0.05f;

constexpr double ROLL_FRAMES = 299;
constexpr int FRAMES_PER_COIN = 5;
constexpr float LEADING_ZERO_ALPHA = 0.22f;

/// Where the wheel of the place worth `unit` stands while the counter shows `shown` on its way to `target`.
double WheelPosition(double shown, int target, long long unit) {
    const long long goal = target / unit;
    const double wheel = shown / static_cast<double>(unit);
    const auto group = static_cast<long long>(wheel);
    // The wheel rests on its final digit once all places from here up are right, however much the
    // lower ones still roll.
    if (group == goal) return static_cast<double>(goal % 10);
    // Adding 9 is one step back modulo 10, so a falling wheel reaches its digit just as the group
    // does. From 57 to 23 the tens start at 5.7 + 9, thus 4.7, and at 30 they read 2, the goal.
    return std::fmod(group < goal ? wheel : wheel + 9, 10);
}

} // namespace

void Numbers::SetDispNumber(int num) {
    number = num;
    ResetDispNumber();
}

void Numbers::ResetDispNumber() {
    // BLANK matches no index, so it hides all the pictures. Each name must have a child, because
    // the result is used at once.
    for (int i = 0; i < numberNames.size(); ++i) node->findChild(numberNames[i])->setActive(i == number);
}

void NumberDisplay::begin() {
    if (!isInit) myInit();
}

void NumberDisplay::myInit() {
    isInit = true;
    // Without digits no slots are made, and tick stops at the empty list.
    if (digits <= 0) return;
    defPos = node->position();
    node->findChild("dummy")->setActive(false);
    // Seven digits with commas take 7 + 6 / 3 = 9 slots; slots 3 and 7 are the commas.
    objectCount = digits + (isComma ? (digits - 1) / 3 : 0);
    for (int slot = 0, offset = 0; slot < objectCount; ++slot) {
        const Vec3 at = defPos + Vec3(-offset, 0, SLOT_Z) + (IsCommaSlot(slot) ? COMMA_SHIFT : Vec3());
        numObj.push_back(GM->entryPrefabObject("Prefabs/" + Number_pf_name, at.x, at.y, at.z));
        numObj.back()->setParent(node);
        // A comma takes half a width: at 29 the slots stand 0, 29, 58, 87 and 101 to the left,
        // before COMMA_SHIFT.
        offset += IsCommaSlot(slot) ? width / 2 : width;
    }
    if (isMasking) NodeTools::SetMaskInteractionAllChildren(node);
    dispNumber = GM->GetDisplayNumber(dispType, dispValue);
    ResetNumbers();
}

void NumberDisplay::ResetNumbers() {
    int rest = dispNumber;
    nowDigit = 0;
    for (int slot = 0; slot < numObj.count(); ++slot) {
        // Slot 0 is used even for 0, and a comma only if digits remain above it: 999 gets none,
        // 1234 does. Digits beyond the last slot are dropped.
        const bool isUsed = slot == 0 || rest != 0;
        int picture = isUsed ? Numbers::COMMA : Numbers::BLANK;
        if (isUsed && !IsCommaSlot(slot)) {
            picture = std::exchange(rest, rest / 10) % 10;
            ++nowDigit;
        }
        numObj[slot]->get<Numbers>()->SetDispNumber(dispNumber < 0 ? Numbers::BLANK : picture);
    }
    if (centering) ResetPositionNow();
}

void NumberDisplay::ResetPositionNow() {
    // Three digits at width 29 move right by 29, so the middle one lands on defPos. Commas do not
    // count.
    const int shift = width * (nowDigit - 1) / 2;
    NodeTools::ChangeObjectPosX(node, defPos.x + shift);
}

void NumberDisplay::tick() {
    if (numObj.empty()) return;
    const int value = GM->GetDisplayNumber(dispType, dispValue);
    if (std::exchange(dispNumber, value) != value) ResetNumbers();
    if (centering) ResetPositionNow();
}

void NumberOne::SetValue(float val) {
    dnum = val;
    DispNumber(dnum);
}

void NumberOne::DispNumber(float position) {
    const float whole = std::floor(std::max(position, 0.f));
    const int leaving = static_cast<int>(whole) % 10, coming = (leaving + 1) % 10;
    const float slid = std::max(position - whole, 0.f) * n_height;
    nums[leaving]->localPosition.y = slid;
    nums[coming]->localPosition.y = slid - n_height;
    for (int digit = 0; digit < nums.size(); ++digit) nums[digit]->setActive(digit == leaving || digit == coming);
}

void Number_Counter::SetValue(int value, float inSp) {
    if (value == n_value) return;
    // Stopped just where it stands, the higher places are still between two digits.
    if (value == dispValue) return SetFastValue(value);
    soundCount = 0;
    n_value = value;
    // Measured from what is shown, so a new target in mid-roll carries on from there. From 0 to
    // 598 at inSp 2 gives 4 a frame.
    speed = (value - dispValue) * inSp / ROLL_FRAMES;
}

void Number_Counter::SetFastValue(int value) {
    speed = 0;
    dispValue = n_value = value;
    SetDispNumberObject();
}

void Number_Counter::tick() {
    if (dispValue == n_value) return;
    dispValue += speed;
    // The product is no longer positive once the step has reached or passed the target, in either
    // direction: at 600 on the way to 598 it is -2 * 4. A test for equality could miss the target.
    const bool isThere = (n_value - dispValue) * speed <= 0;
    if (isThere) {
        Log("{}speed{}", dispValue, speed);
        return SetFastValue(n_value);
    }
    if (soundCount++ % FRAMES_PER_COIN == 0) GM->SoundIn(SE_COIN);
    SetDispNumberObject();
}

void Number_Counter::SetDispNumberObject() {
    long long unit = 1;
    for (const NodeRef& place : numbers) {
        const Ref<NumberOne> wheel = place->get<NumberOne>();
        wheel->SetValue(static_cast<float>(WheelPosition(dispValue, n_value, unit)));
        // Zeros in front are faded, but the ones place never is, so a lone 0 stays readable.
        const bool isLeading = unit > 1 && dispValue < static_cast<double>(unit);
        wheel->nums[0]->get<SpriteRenderer>()->color.a = isLeading ? LEADING_ZERO_ALPHA : 1;
        unit *= 10;
    }
}
