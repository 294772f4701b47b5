#pragma once

#include "battle/battle_ids.h"
#include "frame/prefab_object.h"

/// Holds a puppet on a stick and moves it through the actions of the master data.
class GOS_PuppetArm final : public PrefabObject {
public:
    /// Makes an arm with the picture "BattlePpt/" + `picture`, waiting in the wings of its side.
    static Ref<GOS_PuppetArm> Create(BattleSide side, int slot, const std::string& picture, Vec3 pos, NodeRef parent);

    bool Proc() override;

    /// A negative number is ignored.
    void SetAction(int aNum);
    /// Sends the arm into the wings of its side, further out by slot.
    void SetSideOut(int side, int num);
    /// Its place in the line, which its motions are taken from.
    void SetAddDefaultPos(float addX, float addY) { baseAdd = {addX, addY}; }
    /// Motions that go for a target go for this one.
    void SetTargetAddPos(const GOS_PuppetArm& target) { targetAdd = target.baseAdd; }
    /// Turns the picture white for a moment.
    void Flash() { flashFrames = FLASH_FRAMES; }
    /// 1 is its own colours, 0 a silhouette. Every part is made opaque.
    void SetBrightness(float white);

    NodeRef hijiObject;   ///< The elbow.
    NodeRef tekubiObject; ///< The wrist.
    NodeRef targetPoint;  ///< Where effects and numbers land.
    NodeRef pptImage;

    Vec2 baseAdd; ///< Its place in the line.
    bool isNowAction = false;
    bool isInpact = false;

private:
    static constexpr int FLASH_FRAMES = 8;

    /// One freedom of the arm. It picks up speed toward a goal, and the next motion takes over before it arrives.
    struct Axis {
        void HeadFor(float goal, int frames, int framesToFullSpeed);
        void Step();

        float value = 0, speed = 0, topSpeed = 0, acceleration = 0;
    };

    void RunAction();
    void ChangeStartArms(int motion, int frames, bool isReset);
    void StartMotion(int motionID, int frames, bool isReset);
    void Move();
    void Paint();

    int actionNum = -1;
    int motionNum = 0; ///< The action's next step.
    int motionTimer = 0;

    Axis x, y, elbow, wrist;
    Vec2 targetAdd;
    int moveCount = 0; ///< Frames until the follow-on motion.
    int nextMotion = 0;

    float turn = 0, turnGoal = 0, turnSpeed = 0; ///< Of the picture, about the stick.
    float brightness = 1;
    int flashFrames = 0;
};
