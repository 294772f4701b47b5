// The sights and sounds that dress a skill.
#pragma once

#include <optional>

#include "frame/prefab_object.h"

class Animator;
class GOS_PuppetArm;
class SpriteRenderer;

/// A sheet of colour between the scenery and the puppets.
class GOS_EfColorcreen final : public PrefabObject {
public:
    /// Takes the colour at once, and moves its alpha by `step` a frame until it reaches `goal`; fading out needs a
    /// negative one.
    void StartOn(Color color, float goal, float step);
    bool Proc() override;

    Ref<SpriteRenderer> screenSprite;

private:
    /// May leave 0..1: a step of the wrong sign moves it away from its goal for good, and it shows clamped.
    float nowAlpha = 0;
    float goalAlpha = 0, addAlpha = 0;
    bool hasStarted = false;
};

/// Removes an effect a little after the middle of its animation.
class GOS_EffectAction final : public PrefabObject {
public:
    void begin() override;
    void tick() override;

    Ref<Animator> animator;
};

/// Where effects land on the puppet, from the battle's centre.
Vec2 GetCenterDistanse(const GOS_PuppetArm& puppet, Vec2 centerXY);

/// One script being played.
struct EffectManager {
    void SetInit(int num, int actorSide, Ref<GOS_PuppetArm> aChara, Ref<GOS_PuppetArm> tChara);

    int actNumber = 0, actorSide = 0;
    Ref<GOS_PuppetArm> actChara, tarChara;
    int timer = 0, actStep = 0; ///< Frames since the start, and the next row.
};

/// Plays the effect scripts of the master data, up to twenty at once.
class EffectPlayer {
public:
    /// `origin` is where effects that belong to nobody are placed.
    EffectPlayer(Ref<GOS_EfColorcreen> screen, Vec2 origin, Vec2 centerXY)
        : centerXY(centerXY), screen(screen), origin(origin) {}

    /// Dropped when every slot is busy. A row that needs a puppet that has gone meanwhile is passed over.
    void SetSkillEffect(int script, int actorSide, Ref<GOS_PuppetArm> actor, Ref<GOS_PuppetArm> target);
    void EffectProc();

    const Vec2 centerXY;

private:
    struct Row {
        int frame, id, mode, x, y;
    };

    /// False when the script has ended.
    bool SetEffectData(EffectManager& playback);
    void RunRow(const Row& row, const EffectManager& playback);
    void PlaceEffect(const Row& row, const EffectManager& playback);

    Ref<GOS_EfColorcreen> screen;
    Vec2 origin;
    Table<std::optional<EffectManager>, 20> effectMG;
};
