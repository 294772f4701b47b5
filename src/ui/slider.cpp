/*
 * Turns a drag of the knob into a whole step from 0 to splitCount and shows it as text. Proc waits
 * for begin and SetInit, then looks for a touch on the knob, and from there follows that touch
 * until it ends.
 */
#include "ui/slider.h"

#include "frame/gp.h"
#include "platform/platform.h"
#include "tamlib/system.h"

SCRIPT_TYPE(GOS_SlideBar, PrefabObject) {
    STORED(tumamiObj, ParKind, splitCount);
    OPTIONAL(dispPar);
}

namespace {
constexpr int GRIP_SIZE = 70;
} // namespace

void GOS_SlideBar::begin() {
    if (splitCount > 0) splitPoint = slideMax / splitCount;
    ResetValue();
    PrefabObject::begin();
}

void GOS_SlideBar::SetInit(int point, int maxPoint) {
    splitCount = maxPoint;
    slideValue = point;
    isDoneInit = true;
    // The owner draws the knob at once, which can be before `begin`.
    if (splitCount > 0) splitPoint = slideMax / splitCount;
}

void GOS_SlideBar::ResetValue() {
    NodeTools::ChangeObjectPosX(tumamiObj, slideZero + splitPoint * slideValue);
    if (!dispPar || splitCount <= 0) return;
    // Step 3 of 10 reads 30%, or as a factor 1 + 3 / 2.0 = 2.5.
    if (ParKind == PERCENT) dispPar->text = fmt::format("{}%", slideValue * 100 / splitCount);
    if (ParKind == TIMES) dispPar->text = Text{"{:g}倍", "{:g}x"}.format(1 + slideValue / 2.0);
}

bool GOS_SlideBar::Proc() {
    if (!hasBegun() || !isDoneInit || splitCount <= 0) return true;
    isSlide ? FollowFinger() : CheckGrab();
    return true;
}

void GOS_SlideBar::CheckGrab() {
    const Vec3 knob = tumamiObj->position();
    isSlide = GP::gSys->checkStartRect(static_cast<int>(knob.x) - GRIP_SIZE / 2,
                                       static_cast<int>(knob.y) - GRIP_SIZE / 2, GRIP_SIZE, GRIP_SIZE);
    if (isSlide) touchingCTPP = GP::gSys->ctPP;
}

void GOS_SlideBar::FollowFinger() {
    isSlide = GP::gSys->checkTouchOne(touchingCTPP);
    if (!isSlide) return;
    const float along = std::clamp(GP::gSys->ppEx[touchingCTPP] - slideZero, 0.f, slideMax);
    // Half a step is added so that the cut to int picks the nearest step. With 10 steps of 32.2, a
    // finger 50 along gives 66.1 / 32.2, thus 2; the full 322 gives 10.
    slideValue = static_cast<int>((splitPoint / 2 + along) / splitPoint);
    ResetValue();
}
