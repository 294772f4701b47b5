#pragma once

#include "battle/beads.h"
#include "battle/gauges.h"

class buttonAction;

/// The values that the command panel's buttons report with BTN_SELECT.
enum BattleCommand : int {
    COMMAND_CHARGE = 0,
    COMMAND_ATTACK_BEAD = 10,
    COMMAND_DEFENSE_BEAD = 20,
    COMMAND_HEAL_BEAD = 30,
    COMMAND_AUTO = 70,
    COMMAND_FLEE = 80,
    COMMAND_UNDO = 99,
    COMMAND_GO = 100,
};

/// The battle's HUD: the party's gauges, the command buttons and the enemies' plates.
class DD_BattleUI final : public NodeScript {
public:
    void wake() override;
    void begin() override { RemoveEnemyStatus(); }

    /// The party's gauge, at this percent of its width.
    void SetHpGage(float value);
    void SetDogHpString(int hp, int hpMax);
    /// Shows this many beads as held, and none as chosen.
    void SetPowerGage(int held);

    /// Every command can be picked.
    void OfferCommands();
    /// Only more of the same kind can be picked; or go, or undo.
    void ShowBeadChoice(const PowerBeads& beads);
    /// Only go or undo.
    void ShowCharge();

    void SetEnemyBlanc(int slot);
    void ReSetEnemyName(int slot, const std::string& name);
    void SetEnemyStatusDisp();
    void RemoveEnemyStatus();

    Table<Ref<GOS_PowerGage>, BEADS_HELD_MAX> powerGage;
    Ref<SpriteRenderer> hpGage;
    Ref<Label> hpString;

    // By BeadKind
    Table<Ref<buttonAction>, BEAD_KINDS> beadButtons;
    Table<Ref<Label>, BEAD_KINDS> upPower;
    Table<Ref<GOS_PowerLightMag>, BEAD_KINDS> powerLightManager;

    Ref<buttonAction> Charge;
    NodeRef Cancel, GoBattle, GoAutoBattle, BattleMenu;
    Table<Ref<GOS_ENEMY_STATUSBAR>, ENEMY_SLOTS> enemyStatus;

private:
    void ShowConfirmation(bool isChosen);

    float hpGageWidth = 0;
};

/// Shows its mark during a full-auto battle, but not over the story.
class GOS_FullAutoDisplay final : public NodeScript {
public:
    void begin() override { tick(); }
    void tick() override;

    NodeRef disp;
};
