#pragma once

#include "platform/scene_node.h"

struct BattleStageData;

class GOS_WayIcon final : public NodeScript {
public:
    List<NodeRef> icons;
};

/// The party's progress along the stage, from 0 to 100, and the bar that shows it.
class BattleWay {
public:
    /// Puts the party's marker at the start.
    BattleWay(NodeRef bar, NodeRef marker);

    /// Puts the stage's way icons on the bar.
    void SetProgressWay(const BattleStageData& stage);

    /// False when the party already stands at that way point.
    bool HeadFor(int point);
    /// One frame of walking. True on arrival.
    bool Walk();

private:
    void SetDogPos();

    NodeRef bar, marker;
    Table<int, 10> battlePoint; ///< Entry 0 is the start.
    int battleStepNow = 0, battleStepNext = 0;
    float progressPoint = 0;
};
