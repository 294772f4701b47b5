#pragma once

#include "battle/decisions.h"
#include "battle/turn_engine.h"
#include "data/data_test.h"

/// A fight without a theatre: a puppet reaches its impacts at once, and everything else is only noted down.
class Rehearsal final : public FightView {
public:
    struct Dog {
        int id = 0, weapon = 0, armor = 0;
    };

    explicit Rehearsal(const List<Dog>& dogs, int tool = 0);

    /// Beads are chosen as in a full-auto battle, unless `byHand` has chosen them.
    TurnOutcome PlayTurn(bool byHand = false);
    /// Running stands for a fight that would not end.
    TurnOutcome PlayFight(const Table<int, ENEMY_SLOTS>& enemies, int bossScript = BOSS_NONE);
    /// The places in `log` of the lines that hold this text.
    Ints LinesWith(const std::string& text) const;

    BattleSwitches switches;
    Fight fight{*GM, switches, *this};
    TurnEngine engine{fight};
    int tool;
    int turns = 0;
    Strings log, scripts;

private:
    void ShowEnemy(const BattleCharaData&) override {}
    void ShowEnemyName(const BattleCharaData&) override {}
    void SetBattleAction(const BattleCharaData& who, int action) override;
    void AimAt(const BattleCharaData&, const BattleCharaData&) override {}
    bool IsActing(const BattleCharaData& who) const override { return impacts[who.pos_side][who.cID] > 0; }
    bool TakeImpact(const BattleCharaData& who) override { return IsActing(who) && impacts[who.pos_side][who.cID]--; }
    void SetSkillEffect(int, const BattleCharaData&, const BattleCharaData&) override {}
    void ShowHp(const BattleCharaData&) override {}
    void ShowDamage(const BattleCharaData&, int) override {}
    void ShowBeadGranted(int) override {}
    void ShowBeadChosen(int, int) override {}
    void ShowHealDown(bool) override {}
    void ShowBanner(const std::string&) override {}
    void MoveEnemyDoor(bool) override {}
    void EntryBattleLog(const std::string& line) override { log.push_back(line); }
    void RestartLog() override {}
    bool IsLogTyping() const override { return false; }
    void StartScript(const std::string& name) override;
    bool IsScriptRunning() const override { return false; }
    bool SpendRevivalTool() override { return tool == ITEM_REVIVAL && std::exchange(tool, 0); }

    Table<Table<int, PARTY_SLOTS>, 2> impacts;
};

int ImpactsOf(int action);

/// The game's own master data, in English.
class FightTest : public DataTest {
protected:
    FightTest() { ColdStart("Events/evt00_data"); }

    static constexpr int NOBODY = -1;
    static constexpr int BROLLY = 0, LANTERN = 1;
};
