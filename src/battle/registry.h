/*
 * Gathers the battle scene's nodes and components in one script, so that functions such as
 * DispTreasureTotal can take the scene and reach its windows directly.
 */
#pragma once

#include "platform/scene_node.h"

// Forward declarations are enough here, because the class holds these types only through Ref.
class DD_BattleUI;
class GOS_BattleDoor;
class GOS_EfColorcreen;
class GOS_ScrollBoard;
class Label;

/// The nodes of the battle scene that the code works with.
class SceneObjectManager_Battle final : public NodeScript {
public:
    void initStartObject();

    NodeRef BattleStage, BattleCenter, puppetRoot;
    Ref<GOS_EfColorcreen> efColorScreen;
    NodeRef WayProgress, DogPos;
    NodeRef BattleMessage, logWaitMark;
    Ref<DD_BattleUI> battleUI;
    NodeRef omakaseButton;

    NodeRef doorRoot;
    Ref<GOS_BattleDoor> enemyDoor, uiDoor, stageDoorL, stageDoorR;

    NodeRef otakaraWindow;
    Ref<GOS_ScrollBoard> otakaraBoard;
    Ref<Label> otakaraTotal;
};
