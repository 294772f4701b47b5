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
    /// Takes the colour at once, and moves its alpha toward `goal` by `step` a frame; fading out needs a negative one.
    void StartOn(Color color, float goal, float step);
    bool Proc() override;

    Ref<SpriteRenderer> screenSprite;

private:
    float goalAlpha = 0, addAlpha = 0;
};

/// Removes an effect a little after the middle of its animation.
class GOS_EffectAction final : public PrefabObject {
public:
    void begin() override;
    void tick() override;

    Ref<Animator> animator;
};

/// Plays the effect scripts of the master data, up to twenty at once.
class EffectPlayer {
public:
    /// `origin` is where effects that belong to nobody are placed.
    EffectPlayer(Ref<GOS_EfColorcreen> screen, Vec2 origin) : screen(screen), origin(origin) {}

    /// Dropped when every slot is busy. A row that needs a puppet that has gone meanwhile is passed over.
    void SetSkillEffect(int script, int actorSide, Ref<GOS_PuppetArm> actor, Ref<GOS_PuppetArm> target);
    void EffectProc();

private:
    struct Playback {
        int script, actorSide;
        Ref<GOS_PuppetArm> actor, target;
        int timer = 0, nextRow = 0;
    };
    struct Row {
        int frame, id, mode, x, y;
    };

    /// False when the script has ended.
    bool SetEffectData(Playback& playback);
    void RunRow(const Row& row, const Playback& playback);
    void PlaceEffect(const Row& row, const Playback& playback);

    Ref<GOS_EfColorcreen> screen;
    Vec2 origin;
    Table<std::optional<Playback>, 20> effectMG;
};
