#pragma once

#include "frame/prefab_object.h"

/// One digit of a flying number.
class GOS_BattleNumber final : public NodeScript {
public:
    /// Shows this digit alone.
    void SetNumber(int num);
    /// Colours the digit shown, keeping its alpha.
    void SetColor(int r, int g, int b);

    Table<NodeRef, 10> numImage;

private:
    int nowNumber = 0;
};

/// A number that hops out of whoever was hit, and is gone a second later.
class GOS_DispBattleFlyNumber final : public PrefabObject {
public:
    /// Shows the lowest six digits.
    void EntryNumber(int num);
    void SetColor(int r, int g, int b);
    bool Proc() override;

private:
    List<NodeRef> numbers;
    float numberSy = 8, numberY = 0;
};

/// Lets a number fly over its own shadow.
void FlyNumber(int num, Vec2 at);
