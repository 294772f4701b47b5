/*
 * Maps progress from 0 to 100 onto a bar that runs from right to left. SetProgressWay fills in the
 * way points that serve as goals. HeadFor then picks one, and Walk moves the marker a step per
 * call until it returns true.
 */
#include "battle/way.h"

#include "data/master_records.h"
#include "platform/platform.h"
#include "tamlib/node_tools.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_WayIcon, NodeScript) {
    STORED(icons);
}

namespace {

constexpr int BAR_HALF_WIDTH = 447;
constexpr int WAY_ICONS = 5;
constexpr float WALKING_SPEED = 0.25f;

} // namespace

BattleWay::BattleWay(NodeRef bar, NodeRef marker) : bar(bar), marker(marker) {
    SetDogPos();
}

void BattleWay::SetProgressWay(const BattleStageData& stage) {
    battlePoint = {};
    decltype(battlePoint) icons;
    for (int i = 0; i < stage.pointNumber && battlePoint.has(i + 1); ++i) {
        battlePoint[i + 1] = stage.pointPos[i];
        icons[i + 1] = stage.pointIcon[i];
    }
    for (int i = 0; i < WAY_ICONS; ++i) {
        const NodeRef icon = NodeTools::createPrefab("WayIcon", {}, true, bar);
        icon->localPosition = {BAR_HALF_WIDTH - 2 * BAR_HALF_WIDTH * battlePoint[i] / 100, 51, -0.5};
        ShowOnly(icon->get<GOS_WayIcon>()->icons, icons[i]);
    }
}

bool BattleWay::HeadFor(int point) {
    battleStepNext = point;
    return point != battleStepNow;
}

bool BattleWay::Walk() {
    const int goal = battlePoint[battleStepNext];
    // Arrival is tested before the step, so the call that reaches the goal still returns false:
    // from 0 to 25 takes 100 steps of 0.25, and call 101 returns true.
    const bool hasArrived = progressPoint >= goal;
    if (hasArrived) battleStepNow = battleStepNext;
    progressPoint = hasArrived ? goal : progressPoint + WALKING_SPEED;
    SetDogPos();
    return hasArrived;
}

void BattleWay::SetDogPos() {
    marker->localPosition.x = BAR_HALF_WIDTH - 2 * BAR_HALF_WIDTH * progressPoint / 100;
}
