// What the rules and the puppets take for granted about the master data, and how hard the battles are.

#include "rehearsal.h"

namespace {

using BattleContent = FightTest;
using Party = List<Rehearsal::Dog>;

TEST_F(BattleContent, SkillsStrikeAndReactionsDoNot) {
    constexpr int KIND_IDLE = 90;
    // Comparing the two truths checks both directions: a skill that is not idle has at least one
    // impact, and an idle one has none.
    for (const SkillData& skill : GM->skillData)
        if (skill.inData) EXPECT_EQ(ImpactsOf(skill.action) > 0, skill.kind != KIND_IDLE) << skill.name;
    for (int action :
         {ALLY_KIHON, ENEMY_KIHON, ALLY_NOCKBACK, ENEMY_NOCKBACK, ALLY_NOCKBACK_S, ENEMY_NOCKBACK_S, ENEMY_DOWN,
          ALLY_DOWN, ALLY_SUSUMU, ALLY_SUSUMU_S, ALLY_SUSUMU_L, TREASURE_OPEN, ALLY_THROWING}) {
        // An action without steps would also count 0 impacts, so the list is first shown to hold
        // something.
        EXPECT_FALSE(GM->armSetData[action].empty()) << action;
        EXPECT_EQ(ImpactsOf(action), 0) << action;
    }
}

TEST_F(BattleContent, EveryEnemyMeetsEveryWeaponAndTheFightEnds) {
    for (int enemy = 0; enemy < GM->enemyName.size(); ++enemy) {
        // The two changed forms are left out because the boss's script brings them in while the
        // drowsy and the calm one are fought.
        if (GM->enemyName[enemy].empty() || enemy == ENEMY_SEIRYU || enemy == ENEMY_SUZAKU) continue;
        const int script = enemy == ENEMY_SEIRYU_DROWSY ? BOSS_SEIRYU : enemy == ENEMY_SUZAKU_CALM ? BOSS_SUZAKU : 0;
        // A boss or the champion stands alone in the middle slot; another enemy gets a second of
        // its kind beside it.
        const int company = script != BOSS_NONE || enemy == ENEMY_CHAMPION ? NOBODY : enemy;
        for (int weapon = 0; weapon < GM->weaponData.size(); ++weapon) {
            if (weapon > 0 && !GM->weaponData[weapon].inData) continue;
            Rehearsal play({{0, weapon, 7}, {1, weapon, 8}, {2, weapon, 9}, {3, weapon, 6}}, ITEM_REVIVAL);
            // A win and a loss both pass. Only a fight still undecided at the rehearsal's limits
            // fails.
            EXPECT_NE(play.PlayFight({company, enemy, NOBODY}, script), TurnOutcome::Running)
                << GM->enemyName[enemy] << " against weapon " << weapon;
        }
    }
}

// Every fight gets a fresh Rehearsal, so no wounds or spent tool carry over, and the count reads
// as a percentage.
int WinsInAHundred(const Party& party, int firstForm, int script) {
    int wins = 0;
    for (int i = 0; i < 100; ++i) wins += Rehearsal(party).PlayFight({-1, firstForm, -1}, script) == TurnOutcome::Won;
    return wins;
}

Party Recommended(int battle) {
    const auto& setUp = *std::ranges::find(GM->yOmakaseBData, battle, &YOmakaseBattleData::targetBattlesID);
    Party party;
    for (int slot = 0; slot < GM->DutyByID(battle).dogLimit; ++slot)
        party.push_back({setUp.dogID[slot], setUp.recWeapon[slot], setUp.recArmor[slot]});
    return party;
}

TEST_F(BattleContent, ABossBeatsStartingGearAndYieldsToTheRecommended) {
    const Party beginners{{0, 1, 1}, {1, 4, 2}, {2, 3, 3}};
    EXPECT_LT(WinsInAHundred(beginners, ENEMY_SEIRYU_DROWSY, BOSS_SEIRYU), 15);
    EXPECT_GT(WinsInAHundred(Recommended(DUTY_SEIRYU_BATTLE), ENEMY_SEIRYU_DROWSY, BOSS_SEIRYU), 80);
    // Gear that beats the first boss has to fail against the second.
    EXPECT_LT(WinsInAHundred(Recommended(DUTY_SEIRYU_BATTLE), ENEMY_SUZAKU_CALM, BOSS_SUZAKU), 15);
    EXPECT_GT(WinsInAHundred(Recommended(DUTY_SUZAKU_BATTLE), ENEMY_SUZAKU_CALM, BOSS_SUZAKU), 80);
}

} // namespace
