#pragma once

#include "platform/scene_node.h"

class FoundTreasure;
class GOS_ScrollBoard;
class Label;
class SceneObjectManager_Battle;

/// The parts of the reward window; Rewards::SetRewardList fills it.
class DD_RewardWindow final : public NodeScript {
public:
    Ref<Label> title;
    Ref<GOS_ScrollBoard> rewardBoard;
};

/// Lists the treasure in its window, shows the window, and answers what it all sells for.
int DispTreasureTotal(SceneObjectManager_Battle& scene, const FoundTreasure& found);
