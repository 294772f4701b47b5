#pragma once

#include <string>

class BattleCharaData;

/// All that a fight needs of the world around it. The rules never touch the scene themselves.
class FightView {
public:
    virtual ~FightView() = default;

    /// Puts a new enemy's puppet and plate on stage.
    virtual void ShowEnemy(const BattleCharaData& enemy) = 0;
    virtual void ShowEnemyName(const BattleCharaData& enemy) = 0;
    virtual void SetBattleAction(const BattleCharaData& who, int action) = 0;
    virtual void AimAt(const BattleCharaData& who, const BattleCharaData& target) = 0;
    virtual bool IsActing(const BattleCharaData& who) const = 0;
    /// True once for each impact that the puppet's action has reached.
    virtual bool TakeImpact(const BattleCharaData& who) = 0;
    virtual void SetSkillEffect(int script, const BattleCharaData& actor, const BattleCharaData& target) = 0;

    /// Redraws the enemy's gauge or, for a dog, the party's.
    virtual void ShowHp(const BattleCharaData& who) = 0;
    virtual void ShowDamage(const BattleCharaData& who, int damage) = 0;
    virtual void ShowBeadGranted(int bead) = 0;
    virtual void ShowBeadChosen(int bead, int kind) = 0;
    virtual void ShowHealDown(bool isDown) = 0;
    virtual void ShowBanner(const std::string& text) = 0;
    virtual void MoveEnemyDoor(bool toOpen) = 0;

    virtual void EntryBattleLog(const std::string& line) = 0;
    /// The next lines replace what the log shows.
    virtual void RestartLog() = 0;
    virtual bool IsLogTyping() const = 0;

    virtual void StartScript(const std::string& name) = 0;
    virtual bool IsScriptRunning() const = 0;
    /// Spends the revival tool. False when the party has none with it.
    virtual bool SpendRevivalTool() = 0;
};
