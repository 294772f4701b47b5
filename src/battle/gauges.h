// The small moving parts of the battle's HUD.
#pragma once

#include "battle/battle_ids.h"
#include "frame/prefab_object.h"

class Label;
class SpriteRenderer;

/// Sets a fill that grows to the right; whatever is not quite empty shows.
void SetFill(SpriteRenderer& fill, float fullWidth, float percent);

/// One bead of the string: gold while it is held, and the colour of its kind once it is chosen.
class GOS_PowerGage final : public PrefabObject {
public:
    void begin() override;
    bool Proc() override;

    void InitPower(bool isOn);
    /// A chosen bead is full and held again.
    void SetCancelGage() { InitPower(true); }
    /// Fills the bead, and blinks it until ChargeGage.
    void SetChargeGage();
    void ChargeGage() { isBlinking = false; }
    void SetUseGage(int kind);
    /// Drains a chosen bead.
    void UseColorGage() { chosen.goal = 0; }
    /// Tints the colour of healing while it is weakened.
    void SetDownHeal();
    void ResetDownHeal();

    Ref<SpriteRenderer> powerGage;
    Table<Ref<SpriteRenderer>, BEAD_KINDS> colorGage;

private:
    struct Level {
        float now = 0, goal = 0;
    };

    void SetGageDisps();
    /// Shows the chosen kind's colour alone.
    void ResetColorGage();
    /// A fill that grows to the right, at this percent of the bead's width; unlike an HP gauge's, it keeps no sliver.
    void SetGageDispOne(SpriteRenderer& sprite, float point) const;

    Level held, chosen;
    int colorNumber = BEAD_NONE;
    float defWSize = 0;
    bool isBlinking = false;
    int gTimer = 0;
};

class GOS_PowerLight final : public NodeScript {
public:
    NodeRef light;
};

/// The lights on a bead button: one for each bead that could be chosen, lit when it is.
class GOS_PowerLightMag final : public NodeScript {
public:
    void SetLight(int num, int maxNum);

    Table<Ref<GOS_PowerLight>, BEADS_SPENT_MAX> powerLight;
};

/// An enemy's name and gauge. It drops in from above and bounces.
class GOS_ENEMY_STATUSBAR final : public PrefabObject {
public:
    void wake() override;
    bool Proc() override;

    /// A weak enemy gets a short gauge.
    void SetEnemyStatus(const std::string& name, int gaugePercent);
    void SetEnemyHpGage(float percent);
    /// Drops from this height onto where the plate stands now.
    void DropFrom(float y);
    /// Where it comes to rest.
    void SetDefaultPos() { restY = node->localPosition.y; }
    /// Starts the fall, which bounces ten times.
    void SetUpper();

    NodeRef disp;
    Ref<Label> nameText;
    Ref<SpriteRenderer> bar, fill;

private:
    int fullBarWidth = 0, rimWidth = 0, fillWidth = 0;
    float restY = 0, fallSpeed = 0;
    int landingsLeft = 0;
};
