#pragma once

#include "battle/battle_log.h"
#include "battle/effects.h"
#include "battle/fight.h"
#include "battle/registry.h"

class GOS_BattleStage;

enum PanelMove : int { PANEL_HIDE_AT_ONCE = -1, PANEL_SLIDE_OUT = 0, PANEL_SLIDE_IN = 1 };

/// The battle scene as the rules see it: it turns what happens in a fight into puppets, gauges and lines of the log.
class Theatre final : public FightView {
public:
    /// `fight` is only read, and only once it has begun.
    Theatre(Ref<SceneObjectManager_Battle> scene, const Fight& fight);

    void ChangeBattleStage(const std::string& name);
    void MoveStageDoors(bool toOpen);
    /// Moves the command panel.
    void SwitchBUIDisp(PanelMove move);

    void EntryDogPuppets();
    /// One frame of the party's trot.
    void WalkAction();
    void RemoveEnemyPuppet();
    /// Empty for a slot without one.
    Ref<GOS_PuppetArm> PuppetAt(int side, int slot) const {
        return puppetObj[side].has(slot) ? puppetObj[side][slot] : nullptr;
    }

    /// Where effects and numbers land on the combatant, from the battle's centre.
    Vec2 GetCenterDistanse(const BattleCharaData& who) const;

    void ShowEnemy(const BattleCharaData& enemy) override;
    void ShowEnemyName(const BattleCharaData& enemy) override;
    void SetBattleAction(const BattleCharaData& who, int action) override;
    void AimAt(const BattleCharaData& who, const BattleCharaData& target) override;
    bool IsActing(const BattleCharaData& who) const override;
    bool TakeImpact(const BattleCharaData& who) override;
    void SetSkillEffect(int script, const BattleCharaData& actor, const BattleCharaData& target) override;
    void ShowHp(const BattleCharaData& who) override;
    void ShowDamage(const BattleCharaData& who, int damage) override;
    void ShowBeadGranted(int bead) override;
    void ShowBeadChosen(int bead, int kind) override;
    void ShowHealDown(bool isDown) override;
    void ShowBanner(const std::string& text) override;
    void MoveEnemyDoor(bool toOpen) override;
    void EntryBattleLog(const std::string& line) override { log.EntryBattleLog(line); }
    void RestartLog() override { log.Restart(); }
    bool IsLogTyping() const override { return log.IsTyping(); }
    void StartScript(const std::string& name) override;
    bool IsScriptRunning() const override;
    bool SpendRevivalTool() override;

    const Ref<SceneObjectManager_Battle> scene;
    const Ref<DD_BattleUI> ui;
    Ref<GOS_BattleStage> stage;
    BattleLog log;
    EffectPlayer effects;

private:
    Ref<GOS_PuppetArm> PuppetOf(const BattleCharaData& who) const { return PuppetAt(who.pos_side, who.cID); }

    const Fight& fight;
    Table<Table<Ref<GOS_PuppetArm>, PARTY_SLOTS>, 2> puppetObj; ///< By side and slot.
    int walkTimer = 0;
};
