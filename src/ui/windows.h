#pragma once

#include "ui/button.h"

/// The backdrop of a modal window. It catches the taps that reach it, and from the next frame on every button behind
/// it is deaf.
class GOS_BackScreen : public buttonAction {
public:
    void begin() override;
    void AfterProc() override;
};

/// A button that follows another node's position and box.
class GOS_ActiveWindowRect : public buttonAction {
public:
    bool Proc() override;
    void SetRect(NodeRef base, int buttonValue, float posZ);
    void CheckChangeRect();

    /// The backdrop whose value SetRect sets.
    NodeRef BackScreen;
    NodeRef baseObject;
    Vec3 basePos;
    float baseWidth = 0, baseHeight = 0;
};

/// A window whose list two buttons stretch to a full height and back. It must lie behind those buttons.
class GOS_StretchWindow : public PrefabObject {
public:
    void begin() override;
    bool Proc() override;

    NodeRef mainWindow, fullButton, normalButton, listPlate;
    float fullSizeHeight = 0;
    bool isStretchUpward = false, isStretchLoward = false;

    Vec2 defWindowSize;
    Vec3 defWindowPos;
    float reSizeHeight = 0;

private:
    void Stretch(bool isFull);
};

class GOS_WindowAndBoard : public NodeScript {
public:
    void Setup() { node->setActive(true); }

    NodeRef listBoard, mainWindow;
};
