#pragma once

#include "data/game_enums.h"
#include "frame/prefab_object.h"
#include "frame/sound_list.h"
#include "platform/label.h"
#include "tamlib/int_rect.h"

#include <array>
#include <optional>

/// Every tappable control. It reports an id and a value to the game manager and never calls a screen itself.
/// Its node carries the collider of its kind, and the button owns the node's scale.
class buttonAction : public PrefabObject {
public:
    /// The touch kinds report in every frame that a finger is on them.
    enum ButtonType : int { BOX = 0, CIRCLE = 1, BOX_TOUCH = 2, CIRCLE_TOUCH = 3 };

    /// The `holdTime` of a hold-to-confirm button.
    static constexpr int CONFIRM_HOLD_FRAMES = 120;
    static constexpr int LONG_PRESS_FRAMES = 180;

    void begin() override;
    bool Proc() override;

    /// An inactive button is grey and reports nothing.
    bool SetButtonActive(bool isActive);
    /// Presses and clicks outside the area are ignored.
    void SetClipArea(IntRect rec);
    /// Clips to a list plate's box; a node without one ends the clipping.
    void SetClipArea(NodeRef plateObj);
    void ButtonIsPressing() { node->localScale = forPressingScale; }
    void ButtonIsntPressing() { node->localScale = defaultScale; }
    bool IsTouchNow() const { return isTouching; }
    /// Whether a button at that depth is hidden, or behind a backdrop or a message.
    bool IsDeaf(float z) const;

    ButtonType bType = BOX;
    /// Flattens a circle: vertical distances are divided by it.
    float ellipseP = 1;
    gButtonID gBtnID = BTN_NONE;
    int gBtnValue = 0;
    /// Reported on a long press, and when a hold button is let go too early.
    gButtonID gBtnLongID = BTN_NONE;
    int gBtnLongValue = 0;
    /// The frames that a press must last; 0 for a plain tap.
    int holdTime = 0;
    SE touchSound = SE_NONE, tapSound = SE_NONE;
    bool enablePressAction = true;
    bool isOneTimeButton = false;
    /// False makes the button begin inactive; so does greying it before it has begun.
    bool startActive = true;
    bool isButtonActive = true;
    /// The caption, for the button's users.
    Ref<Label> tmp;
    /// The sprite that turns grey; the node's own when empty.
    Ref<SpriteRenderer> useSpr;

    Vec2 defaultScale{1, 1}, forPressingScale{1, 1};
    Vec3 defaultPosition;
    Vec2 defSize, offPos;
    float radius = 0;
    IntRect colRect, clipRect;
    bool isClipping = false;
    bool isGlayOut = false;
    bool isPressing = false, isClicking = false, isTouching = false, isHoldClicking = false, isLongPress = false;
    /// Frames shown pressed, up to `holdTime`; and frames toward the next long press.
    int pressTimer = 0, pressingTimer = 0;
    int actionCount = 0;

protected:
    void MeasureCollider();

private:
    bool IsBox() const { return bType == BOX || bType == BOX_TOUCH; }
    bool IsInClip(int x, int y) const { return !isClipping || clipRect.contains(x, y); }
    bool IsBoxCovered() const;
    /// The node's corners in the world while it is turned and carries a RectLayout; none while it is upright.
    std::optional<std::array<Vec2, 4>> TurnedQuad() const;
    /// Whether a finger that is down meets `meets(touch, slot)`; leaves the last finger tried in `ctPP`.
    template <class Meets> bool AnyFingerDown(Meets meets);
    /// A finger that is down began in the turned box and is in it now.
    bool IsPressedInQuad(const std::array<Vec2, 4>& quad);
    bool IsQuadCovered(const std::array<Vec2, 4>& quad);
    /// Whether the finger that the last test found is, or clicked, inside the clip.
    bool checkOnWindowTouch() const;
    bool checkOnWindowClick() const;
    void ResetPosition();
    void TestBox();
    void TestCircle();
    void TestTouch();
    void CountPress();
    void Report(gButtonID id, int value, float z);
};

/// A button that hops once when it appears. It owns its local y, so it needs a holder node.
class GOS_AttentionButton : public buttonAction {
public:
    void begin() override;
    bool Proc() override;

    float vSp = 0, sp = 0, nowY = 0;
    bool isMove = false;
};

/// The progress bar of a hold-to-confirm button.
class GOS_HoldButton : public NodeScript {
public:
    void begin() override;
    void tick() override;
    /// Fits the bar into the button's face.
    void ResetSize();

    Ref<buttonAction> btnAction;
    Ref<SpriteRenderer> baseSR, mySR;
    float maxWidth = 0;
    /// The progress shown, 0 to 1.
    float lastPar = 0;
};

/// Shows a hold button's progress as a ring.
class GOD_RingGauge : public NodeScript {
public:
    void tick() override { ringImage->fillAmount = holdButton->lastPar; }

    Ref<GOS_HoldButton> holdButton;
    Ref<SpriteRenderer> ringImage;
};
