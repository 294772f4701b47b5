/*
 * Registers the battle scene's node references for storage and sets which of those nodes are
 * visible at the start.
 */
#include "battle/registry.h"

#include "battle/battle_ui.h"
#include "battle/door.h"
#include "battle/effects.h"
#include "platform/platform.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(SceneObjectManager_Battle, NodeScript) {
    STORED(BattleStage, BattleCenter, puppetRoot, efColorScreen, WayProgress, DogPos);
    STORED(BattleMessage, logWaitMark, battleUI, omakaseButton);
    STORED(doorRoot, enemyDoor, uiDoor, stageDoorL, stageDoorR, otakaraWindow, otakaraBoard, otakaraTotal);
}

// Overwrites whatever active state these nodes came with, so the start does not depend on how the
// scene was left.
void SceneObjectManager_Battle::initStartObject() {
    doorRoot->setActive(true);
    battleUI->node->setActive(true);
    efColorScreen->node->setActive(false);
    omakaseButton->setActive(false);
}
