#pragma once

#include "frame/prefab_object.h"
#include "platform/renderers.h"

/// A colour over the whole screen that flashes or fades.
class GOS_FlashBG final : public PrefabObject {
public:
    bool Proc() override;

    /// Shows the colour at `startAlpha` (0-255) for fCount + 1 frames; with -1 it stays.
    void SetFlash(Color fCol, int fCount, int startAlpha);
    void SetBGFlashOut(Color fCol, int outTimer);
    void SetBGFlashIn(Color fCol, int inTimer);

    Ref<SpriteRenderer> bg;

private:
    void ChangeZ();

    int flashTimer = 0;
    float flashVal = 0; ///< change of alpha per frame; 0 when no fade runs
};

/// The veil over the room: white above level 0 and black below.
class GOS_BGLight final : public PrefabObject {
public:
    void begin() override;
    bool Proc() override;

    void SetLight(int lightValue, int tCount);

    Ref<SpriteRenderer> sp;
    int goalLight = 0, addLight = 0, nowLight = 0;
};

/// The tutorial's spotlight: a hole in a dark sheet.
class GOS_BlackHoll final : public NodeScript {
public:
    void SetHoll(float x, float y, float diameterX, float diameterY);

    NodeRef hollObject; ///< its hole is 100 wide at scale 1
};

/// Makes the dog below it flare up when the mirror changes its coat.
class GOS_MirrorDog final : public PrefabObject {
public:
    bool Proc() override;

    void StartFlash();

    int whiteTop = 8;                  ///< the frame at which it is brightest
    float outCount = 9, intCount = 30; ///< frames for a full rise and a full fall

private:
    void ApplyBrightness();

    int flashTimer = 0;
    float flashPower = 0;
};
