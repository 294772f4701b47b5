#pragma once

#include "platform/scene_node.h"

class GOS_WorkIcon;
class FoundTreasure;
class GOS_ItemOnList;
class GOS_ScrollBoard;
class Label;
class SceneObjectManager_Battle;

/// The parts of the reward window; Rewards::SetRewardList fills it.
class DD_RewardWindow final : public NodeScript {
public:
    /// An amount of 0 is left out, and the other takes the middle.
    void ShowAmounts(int money, int merits);

    Ref<Label> title;
    Ref<GOS_WorkIcon> workIcon;
    Ref<GOS_ItemOnList> getMoney, getToku;
    float moneyPosX = 0, tokuPosX = 0;
    Ref<GOS_ScrollBoard> rewardBoard;
};

/// A row of the reward window.
class DD_RewardItem final : public NodeScript {
public:
    Ref<GOS_ItemOnList> itemList;
};

/// Lists the treasure found on the board, and answers what it all sells for.
int SetBoardGetTreasure(GOS_ScrollBoard& boardObj, const FoundTreasure& found);
/// Lists the treasure in its window, shows the window, and answers what it all sells for.
int DispTreasureTotal(SceneObjectManager_Battle& scene, const FoundTreasure& found);
