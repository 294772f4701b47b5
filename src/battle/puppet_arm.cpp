/*
 * Plays actions from the master data on a jointed arm that holds a puppet's picture. SetAction
 * picks an action; in each frame Proc starts the next step that is due, moves the axes, and hands
 * over to the follow-on motion when the current one runs out. A step moves the arm, turns the
 * picture or raises isInpact, which nothing here lowers again but SetAction.
 */
#include "battle/puppet_arm.h"

#include "control/game_manager.h"
#include "tamlib/node_tools.h"

SCRIPT_TYPE(GOS_PuppetArm, PrefabObject) {
    STORED(hijiObject, tekubiObject, targetPoint, pptImage);
}

namespace {

enum StepColumn { STEP_FRAME, STEP_MOTION, STEP_FRAMES, STEP_RESET };
constexpr int FOLLOW_ON_FRAMES = 10;

} // namespace

Ref<GOS_PuppetArm> GOS_PuppetArm::Create(BattleSide side, int slot, const std::string& picture, Vec3 pos,
                                         NodeRef parent) {
    const bool isParty = side == SIDE_PARTY;
    const Ref<GOS_PuppetArm> arm =
        NodeTools::createPrefab(isParty ? "Puppet_Arm" : "Puppet_ArmLeft", pos, true, parent)->get<GOS_PuppetArm>();
    // The holder is found through the prefab's own picture, so it must be read before pptImage is
    // replaced.
    const NodeRef holder = arm->pptImage->parent();
    arm->pptImage = NodeTools::createPrefab("BattlePpt/" + picture, {}, true, holder);
    arm->pptImage->localPosition = {isParty ? 8 : -8, 223};
    NodeTools::SetMaskInteractionAllChildren(holder);

    arm->SetSideOut(side, slot);
    return arm;
}

void GOS_PuppetArm::SetSideOut(int side, int num) {
    // Side 0 goes to the right and side 1 to the left: slot 2 waits at 1300 or -1300.
    x.value = static_cast<float>((-100 * num - 1100) * (2 * side - 1));
    y.value = -700;
    Move();
}

void GOS_PuppetArm::SetAction(int aNum) {
    if (aNum < 0) return;
    actionNum = aNum;
    motionNum = motionTimer = 0;
    isInpact = false;
}

void GOS_PuppetArm::SetBrightness(float white) {
    brightness = white;
    for (const Ref<SpriteRenderer>& part : pptImage->getAllInChildren<SpriteRenderer>()) part->color.a = 1;
    Paint();
}

bool GOS_PuppetArm::Proc() {
    // Read before RunAction may end the action, so it stays true through the frame that starts the
    // last step. After SetAction it changes only with the next Proc.
    isNowAction = actionNum >= 0;
    if (isNowAction) RunAction();
    Move();
    if (moveCount > 0 && --moveCount == 0) StartMotion(nextMotion, FOLLOW_ON_FRAMES, false);
    if (flashFrames > 0) {
        --flashFrames;
        Paint();
    }
    return true;
}

/// At most one step starts in a frame.
void GOS_PuppetArm::RunAction() {
    const List<int>& steps = GM->armSetData[actionNum];
    // The steps lie end to end in one flat list, armDataLength numbers each.
    const int at = motionNum * armDataLength;
    if (steps.has(at) && motionTimer >= steps[at + STEP_FRAME]) {
        ChangeStartArms(steps[at + STEP_MOTION], steps[at + STEP_FRAMES], steps[at + STEP_RESET] == 1);
        ++motionNum;
    }
    if (!steps.has(motionNum * armDataLength)) actionNum = -1;
    ++motionTimer;
}

void GOS_PuppetArm::ChangeStartArms(int motion, int frames, bool isReset) {
    if (motion == MOTION_HALF_TURN || motion == MOTION_FULL_TURN) {
        turnGoal = motion == MOTION_HALF_TURN ? 180 : 360;
        // The goals are absolute angles, so a full turn after a half turn runs from 180 to 360. At
        // 20 frames each covers 9 degrees a frame.
        turnSpeed = frames > 0 ? 180 / frames : 0;
    } else if (motion >= MOTION_IMPACT && motion < MOTION_HALF_TURN) {
        isInpact = true;
    } else if (GM->armMotionIndex.has(motion) && frames > 0) {
        // HeadFor divides by the frames, hence the test for more than 0.
        StartMotion(motion, frames, isReset);
    }
}

void GOS_PuppetArm::StartMotion(int motionID, int frames, bool isReset) {
    const int row = GM->armMotionIndex[motionID];
    const Vec2 unsteadyHand{RandomFloat(-1.5f, 1.5f), RandomFloat(-1.5f, 1.5f)};
    // The row's two factors decide how far the goal shifts with the arm's own place and with the
    // target's.
    const Vec2 goal = Vec2{GM->armMotionX[row], GM->armMotionY[row]} + unsteadyHand +
                      baseAdd * GM->armMotionBaseAdd[row] + targetAdd * GM->armMotionTargetAdd[row];
    // Takes the short way round: from 350 to a goal of 0, the angle becomes -10 and moves by 10
    // instead of 350.
    for (Axis* angle : {&elbow, &wrist})
        if (angle->value >= 180) angle->value -= 360;

    x.HeadFor(goal.x, frames, 5);
    y.HeadFor(goal.y, frames, 5);
    elbow.HeadFor(GM->armMotionHR[row], frames, 10);
    wrist.HeadFor(GM->armMotionTR[row], frames, 5);
    // Without a reset the old speed carries over, and the motions blend into each other.
    if (isReset) x.speed = y.speed = elbow.speed = wrist.speed = 0;
    // One frame short, so the follow-on motion takes over early. A motion of 1 frame gets no
    // follow-on.
    moveCount = frames - 1;
    nextMotion = GM->armMotionNext[row];
}

void GOS_PuppetArm::Axis::HeadFor(float goal, int frames, int framesToFullSpeed) {
    // From 0 to 100 in 10 frames with 5 to full speed, the top speed is 10 and the gain 2 a frame.
    // From rest that covers 70 in the 9 frames before the follow-on motion.
    topSpeed = (goal - value) / frames;
    acceleration = topSpeed / framesToFullSpeed;
}

void GOS_PuppetArm::Axis::Step() {
    speed += acceleration;
    // Speed beyond the top is cut at once, but speed the other way is worked off gradually: with a
    // top of 10 and a gain of 2, 25 becomes 10 and -6 becomes -4.
    speed = topSpeed >= 0 ? std::min(speed, topSpeed) : std::max(speed, topSpeed);
    value += speed;
}

void GOS_PuppetArm::Move() {
    for (Axis* axis : {&x, &y, &elbow, &wrist}) axis->Step();
    hijiObject->localPosition = {x.value, y.value};
    hijiObject->localRotation.z = elbow.value;
    tekubiObject->localRotation.z = wrist.value;

    if (turnSpeed == 0) return;
    turn += turnSpeed;
    if (turn >= turnGoal) {
        // 360 is stored as 0, so that the next half turn has its way to go.
        turn = std::fmod(turnGoal, 360.f);
        turnSpeed = 0;
    }
    pptImage->localRotation.y = turn;
}

void GOS_PuppetArm::Paint() {
    // The whitening material shows a picture as it is at 0.5.
    const bool isFlashing = flashFrames > 0;
    // A flash fades from near 1 down to 0.5. Proc paints once more when the count reaches 0, which
    // brings back the normal brightness.
    const float level = isFlashing ? 0.5f + 0.5f * flashFrames / FLASH_FRAMES : brightness;
    for (const Ref<SpriteRenderer>& part : pptImage->getAllInChildren<SpriteRenderer>()) {
        part->whitening = isFlashing;
        part->color = {level, level, level, part->color.a};
    }
}
