// The scenery behind and before the puppets.
#pragma once

#include "frame/prefab_object.h"

/// Three layers that roll to the right, each at its own speed, while the party walks.
class GOS_BattleStage final : public PrefabObject {
public:
    void begin() override;
    bool Proc() override;

    void StartRoll() { isRolling = true; }
    void StopRoll() { isRolling = false; }
    void ChangeSpeed(float field, float front, float far);
    void WeatherActive(bool isOn);

    NodeRef FieldObject, FrontObject, FarObject, WeatherObject;
    // Speeds in units a frame: each layer's own, and the one that it eases toward. A template may set its own.
    float fieldSpeed = 2.5f, frontSpeed = 4, farSpeed = 0.5f;
    float fieldSpeedGoal = 2.5f, frontSpeedGoal = 4, farSpeedGoal = 0.5f;
    List<NodeRef> frontItem, farItem;
    /// The leftmost piece of each layer, which tells how long its loop is.
    NodeRef frontLastObject, farLastObject;

private:
    void Roll();

    int frontWidth = 0, farWidth = 0;
    float fieldDefY = 0;
    int rollOn = 0; ///< Percent of the ground's speed: it starts briskly and coasts to a stop.
    bool isRolling = false;
};

/// Two sheets of rain that fall in turn.
class GOS_WEATER_RAIN final : public PrefabObject {
public:
    bool Proc() override;

    List<NodeRef> rains;
};

/// Two sheets of sparks that sink, and sway in the gusts.
class GOS_WEATER_FIRE final : public PrefabObject {
public:
    bool Proc() override;

    List<NodeRef> rains;

private:
    float fireX = 0, fireXSpeed = 0;
    bool isGust = true;
};
