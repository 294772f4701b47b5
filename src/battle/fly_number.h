#pragma once

#include "frame/prefab_object.h"

/// One digit of a flying number.
class GOS_BattleNumber final : public NodeScript {
public:
    void SetNumber(int digit, Color color);

    Table<NodeRef, 10> numImage;
};

/// A number that hops out of whoever was hit, and is gone a second later.
class GOS_DispBattleFlyNumber final : public PrefabObject {
public:
    /// Shows the lowest six digits.
    void EntryNumber(int num, Color color);
    bool Proc() override;

private:
    List<NodeRef> numbers;
    float numberSy = 8, numberY = 0;
};

/// Lets a number fly over its own shadow.
void FlyNumber(int num, Vec2 at);
