#pragma once

#include "frame/prefab_object.h"
#include "platform/label.h"

/// A knob that moves in steps on a track centred on world x 0. Its owner reads `slideValue`.
class GOS_SlideBar : public PrefabObject {
public:
    enum Reading : int { PERCENT = 0, TIMES = 1 };

    /// The track's length and left end.
    static constexpr float slideMax = 322, slideZero = -161;

    void begin() override;
    bool Proc() override;
    /// Follow it with ResetValue.
    void SetInit(int point, int maxPoint);
    /// Moves the knob and the reading to `slideValue`.
    void ResetValue();

    NodeRef tumamiObj;
    Ref<Label> dispPar;
    Reading ParKind = PERCENT;
    int splitCount = 0;

    int slideValue = 0;
    /// The width of one step.
    float splitPoint = 50;
    bool isSlide = false;
    int touchingCTPP = 0;
    bool isDoneInit = false;

private:
    void CheckGrab();
    void FollowFinger();
};
