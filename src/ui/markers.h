#pragma once

// Small displays that follow some state of the game by themselves.

#include "data/game_enums.h"
#include "frame/prefab_object.h"
#include "platform/animator.h"
#include "platform/label.h"

/// Shows the picture that its entry of `switchers` names.
class ImageSwitcher : public NodeScript {
public:
    void begin() override;
    void tick() override;

    List<NodeRef> images;
    SWITCHES switchNumber = SWITCH_NONE;
};

/// Pulses while the message window waits for a tap. It owns its node's scale.
class GOS_MessageNext : public PrefabObject {
public:
    static constexpr float FULL_SCALE = 0.8f;

    bool Proc() override;

    NodeRef image;
    int aTimer = 0;
    float nowScale = FULL_SCALE;
};

/// Keeps the event skip button hidden.
class GOD_SkipButton : public NodeScript {
public:
    void begin() override { ResetImageOnOff(true); }
    void tick() override { ResetImageOnOff(false); }
    void ResetImageOnOff(bool /*forceSet*/) { button->setActive(false); }

    NodeRef button;
};

/// The busy spinner, which turns an eighth at a time.
class GOS_Indicator : public PrefabObject {
public:
    bool Proc() override;

    int rotationZ = 0;
};

/// Shows `icon` while any of the flag tests in `onFlag` passes; a 0 is skipped.
class GOS_TutorialIcon : public NodeScript {
public:
    void onShown() override { tick(); }
    void tick() override;

    NodeRef icon;
    List<int> onFlag;
};

class GOS_VersionDisp : public NodeScript {
public:
    void begin() override;

    Ref<Label> versionText;
    /// Moves the label to the lower left corner of the screen.
    bool isScreenEdge = true;
};

/// Destroys its node once its animation has played.
class GOS_SystemEffect : public NodeScript {
public:
    void tick() override;

    Ref<Animator> anim;
    /// Frames so far; an animation that never ends is cut off.
    int ForceFinish = 0;
};

/// Swaps a button for its cover while an event runs.
class GOS_DempButtonDisp : public NodeScript {
public:
    void begin() override { tick(); }
    void tick() override;

    NodeRef buttonObj, buttonObjCover;
};

/// Shows the name of the current game mode, or none before one is chosen.
class GOD_GameModeName : public NodeScript {
public:
    void begin() override { tick(); }
    void tick() override;
    int CheckChangeGameMode(int nowMode, int dispMode);

    /// By GameMode.
    Table<NodeRef, 2> modeName;
    int lastGameMode = -1;
};

/// Sways its node from side to side.
class SC_Charactor : public NodeScript {
public:
    void begin() override { defPos = node->position(); }
    void tick() override;

    Vec3 defPos, addPos;
    float sX = 5;
};
