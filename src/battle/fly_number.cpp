/*
 * Builds a number out of one node per digit and lets the digits hop together. FlyNumber makes two
 * copies a little apart and darkens the second. EntryNumber has to run first, since SetColor and
 * Proc both walk the list of digits that it fills.
 */
#include "battle/fly_number.h"

#include "platform/platform.h"
#include "tamlib/node_tools.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_BattleNumber, NodeScript) {
    STORED(numImage);
}
SCRIPT_TYPE(GOS_DispBattleFlyNumber, PrefabObject) {}

void GOS_BattleNumber::SetNumber(int num) {
    ShowOnly(numImage, num);
    nowNumber = num;
}

void GOS_BattleNumber::SetColor(int r, int g, int b) {
    Color& color = numImage[nowNumber]->get<SpriteRenderer>()->color;
    color = Color::fromBytes(r, g, b).withAlpha(color.a);
}

void GOS_DispBattleFlyNumber::SetColor(int r, int g, int b) {
    for (const NodeRef& digit : numbers) digit->get<GOS_BattleNumber>()->SetColor(r, g, b);
}

void GOS_DispBattleFlyNumber::EntryNumber(int num) {
    constexpr int DIGITS_MAX = 6;
    constexpr float PITCH = 32, LIFE_SECONDS = 1;
    int left = std::max(num, 0);
    // Digits beyond the sixth are lost from the front: 1234567 shows as 234567. A 0 still has one
    // digit.
    const int count = std::min(static_cast<int>(std::to_string(left).size()), DIGITS_MAX);
    for (int place = 0; place < count; ++place, left /= 10) {
        const NodeRef digit = NodeTools::createPrefab("System/battleNumber", {}, true, node);
        // Units come first, at the right: three digits stand at x = 32, 0 and -32.
        digit->localPosition = {PITCH * ((count - 1) / 2.f - place), 0};
        digit->get<GOS_BattleNumber>()->SetNumber(left % 10);
        numbers.push_back(digit);
    }
    Destroy(node, LIFE_SECONDS);
}

bool GOS_DispBattleFlyNumber::Proc() {
    constexpr float GRAVITY = 1, REST_Y = 10;
    numberSy -= GRAVITY;
    numberY += numberSy;
    // The floor holds only on the way down. The climb starts at y = 7, and a clamp there would
    // make it jump to 10.
    if (numberSy < 0) numberY = std::max(numberY, REST_Y);
    for (const NodeRef& digit : numbers) digit->localPosition.y = numberY;
    return true;
}

void FlyNumber(int num, Vec2 at) {
    const auto fly = [num](Vec3 pos) {
        const auto number =
            NodeTools::createPrefab("System/DispBattleNumber", pos, true)->get<GOS_DispBattleFlyNumber>();
        number->EntryNumber(num);
        return number;
    };
    fly({at, -15});
    fly({at + Vec2{4, -4}, -14})->SetColor(50, 30, 30);
}
