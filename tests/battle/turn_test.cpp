// Whole turns, with the game's own skills and monsters.

#include "battle/skills.h"
#include "rehearsal.h"

namespace {

constexpr int WAIT = SKILL_NONE, SIDESTEP = 19, HEALING_WIND = 26, OVER_HERE = 39, HOP_KICK = 51, SLURP = 53;

// Lets a test set the skill of each battler directly and then play whole turns. The optional stays
// empty until Cast has run, so fight(), Count and First must not be used before it.
class BattleTurn : public FightTest {
protected:
    /// Everybody gets one skill, and the monsters hit points enough to last.
    void Cast(const Ints& dogSkills, const Table<int, ENEMY_SLOTS>& enemies, int enemySkill, int tool = 0) {
        // The number of skills sets the size of the party: {WAIT, WAIT, OVER_HERE} brings dogs 0,
        // 1 and 2, and slot 2 gets OVER_HERE.
        List<Rehearsal::Dog> dogs;
        for (int id = 0; id < std::ssize(dogSkills); ++id) dogs.push_back({id});
        play.emplace(dogs, tool);
        fight().EntryEnemies(enemies, BOSS_NONE);
        for (int slot = 0; slot < dogs.count(); ++slot) fight().battleCDog[slot].skill = {dogSkills[slot]};
        for (BattleCharaData& enemy : fight().battleCEnemy) {
            enemy.skill = {enemySkill};
            // This overwrites the hit points of every slot, so a test that needs a weaker enemy
            // has to lower st_hp after Cast.
            enemy.st_hp = enemy.st_hpMax = 5000;
        }
    }

    Fight& fight() { return play->fight; }
    int Count(const std::string& text) const { return std::ssize(play->LinesWith(text)); }
    // Gives the index of a log line, so two results can be compared to see which came first. The
    // at() throws when no line has the text, so a missing message fails the test.
    int First(const std::string& text) const { return play->LinesWith(text).at(0); }

    std::optional<Rehearsal> play;
};

TEST_F(BattleTurn, SignalsFollowTheUnsortedListAndNamesakesGetLetters) {
    // Two namesakes with another monster between them show that the letters follow the slots and
    // that a name which occurs once gets none.
    Cast({WAIT, WAIT}, {BROLLY, LANTERN, BROLLY}, HOP_KICK);
    // Passing true keeps the skills that Cast assigned. The healing test further down leaves it
    // out, so that auto battle chooses instead.
    play->PlayTurn(true);
    Ints signals;
    Strings names;
    for (const BattleCharaData& enemy : fight().battleCEnemy) {
        signals.push_back(enemy.signal);
        names.push_back(enemy.name);
    }
    // Here an enemy's signal is 12 plus its slot, which is why other tests use 12 for the first
    // enemy.
    EXPECT_EQ(signals, (Ints{12, 13, 14}));
    EXPECT_EQ(names, (Strings{"Hop Brolly(A)", "Lick Lantern", "Hop Brolly(B)"}));
    EXPECT_EQ(fight().GetTargetSideBattler(SIGNAL_OTHERS, fight().battleCDog[1]).count(), 3);
}

TEST_F(BattleTurn, BeadsAreCastFirstCostNobodyATurnAndWearOff) {
    Cast({SKILL_NIP, SKILL_NIP}, {BROLLY, NOBODY, NOBODY}, SLURP);
    fight().beads.Choose(BEAD_ATTACK);
    fight().beads.Choose(BEAD_ATTACK);
    EXPECT_EQ(play->PlayTurn(true), TurnOutcome::NextTurn);
    // Index 0 is the very first line of the log, so the blessing came before both nips and before
    // the monster's own skill.
    EXPECT_EQ(First("mighty"), 0);
    EXPECT_EQ(Count("nips"), 2);
    EXPECT_EQ(Count("Bead Blessing wears off."), 2);
    EXPECT_EQ(fight().beads.gyokuPower, 1);
}

TEST_F(BattleTurn, ABlowMeantForTheFallenGoesToTheNext) {
    Cast({SKILL_NIP, SKILL_NIP}, {BROLLY, LANTERN, NOBODY}, WAIT);
    fight().battleCEnemy[0].st_hp = 1; // Both dogs go for the finishing blow.
    play->PlayTurn(true);
    // The first nip fells slot 0, and the second dog's nip has to land on slot 1 afterwards. Had
    // that blow been lost, First would throw for want of a damage line.
    EXPECT_LT(First("Hop Brolly has been defeated!"), First("Lick Lantern takes"));
}

TEST_F(BattleTurn, ATauntDrawsEveryBlowForOneTurn) {
    Cast({WAIT, WAIT, OVER_HERE}, {LANTERN, LANTERN, LANTERN}, SLURP);
    play->PlayTurn(true);
    EXPECT_EQ(Count("Dog2 takes"), 3);
    // The marks of the taunt are gone once the turn has ended, on the dog as well as on the enemy,
    // so they do not carry over into the next turn.
    EXPECT_FALSE(fight().battleCDog[2].isGurad);
    EXPECT_EQ(fight().battleCEnemy[0].provNumber, SIGNAL_NONE);
}

TEST_F(BattleTurn, ACounterStanceAnswersOnlyTheFirstMiss) {
    // At 100 the dog is sure to evade, which takes chance out of the two kicks.
    GM->skillData[SIDESTEP].power = 100;
    Cast({SIDESTEP}, {BROLLY, BROLLY, NOBODY}, HOP_KICK);
    play->PlayTurn(true);
    EXPECT_EQ(Count("evades"), 2);
    // Comparing the whole list with a single index checks two things at once: there is one counter
    // for two evasions, and it stands on the line right after the first.
    EXPECT_EQ(play->LinesWith("strikes back"), Ints{First("evades") + 1});
}

TEST_F(BattleTurn, AStunCostsTheTurnOfWhoeverHasNotActed) {
    GM->skillData[SKILL_CLAP].acc = 100;
    Cast({SKILL_NIP}, {BROLLY, NOBODY, NOBODY}, SKILL_CLAP);
    play->PlayTurn(true);
    EXPECT_EQ(Count("seeing stars"), 1);
    // The clap reached the dog while its nip was still to come, so the nip never gets into the
    // log.
    EXPECT_EQ(Count("nips"), 0);
}

TEST_F(BattleTurn, RegenerationActsOnceAtEachOfThreeTurnEnds) {
    Cast({HEALING_WIND}, {BROLLY, NOBODY, NOBODY}, WAIT);
    fight().dogsHpMax = 400;
    fight().dogsHp = 100;
    play->PlayTurn(true);
    // The wind is cast in the first turn only. Casting it again would renew it and hide when it
    // ends.
    fight().battleCDog[0].skill = {WAIT};
    for (int turn = 0; turn < 4; ++turn) play->PlayTurn(true);
    // The power of HEALING_WIND is the index of another skill, and that skill's power sets the
    // amount. Five turns are played but three of them heal, each by four times that power, on top
    // of the 100 at the start. The maximum of 400 leaves room for 300 points of healing.
    EXPECT_EQ(fight().dogsHp, 100 + 3 * 4 * GM->skillData[GM->skillData[HEALING_WIND].power].power);
    EXPECT_EQ(Count("Healing Wind subsides."), 1);
}

TEST_F(BattleTurn, TheRevivalToolWorksOnce) {
    Cast({WAIT}, {LANTERN, NOBODY, NOBODY}, SLURP, ITEM_REVIVAL);
    // Strong enough for one lick to fell the party, so the first turn uses up the tool and the
    // second is lost.
    fight().battleCEnemy[0].st_atk = 200;
    EXPECT_EQ(play->PlayTurn(true), TurnOutcome::NextTurn);
    EXPECT_GT(fight().dogsHp, 0);
    EXPECT_EQ(play->PlayTurn(true), TurnOutcome::Lost);
    EXPECT_EQ(Count("reviving water"), 1);
}

TEST_F(BattleTurn, ARevivalLeavesAWaitingCounterAndTheTurnListAlone) {
    // The blow misses the dog in counter stance and fells the party through the other.
    GM->skillData[SIDESTEP].power = 100;
    // One lick now goes for both dogs, so the same blow can be evaded by one and hit the other.
    GM->skillData[SLURP].area = AREA_SIDE;
    Cast({SIDESTEP, WAIT}, {LANTERN, NOBODY, NOBODY}, SLURP, ITEM_REVIVAL);
    // The hit points belong to the party as a whole, so a hit on dog 1 is enough to bring both
    // down.
    fight().dogsHp = 1;
    EXPECT_EQ(play->PlayTurn(true), TurnOutcome::NextTurn);
    // The counter was waiting when the party fell. It is still carried out after the revival,
    // which therefore must not empty the counter queue.
    EXPECT_LT(First("reviving water"), First("strikes back"));
    // One lick and one wait show that the turn list was neither started again nor cut short by the
    // revival.
    EXPECT_EQ(Count("big lick"), 1);
    EXPECT_EQ(Count("waits and sees"), 1);
}

TEST_F(BattleTurn, QueuesRefuseWhatTheyHaveNoRoomForAndANewFightStartsWithoutReinforcements) {
    Cast({WAIT}, {BROLLY, NOBODY, NOBODY}, WAIT);
    // Nine entries are more than either queue takes: six counters and three reinforcements stay,
    // and the rest are dropped.
    for (int i = 0; i < 9; ++i) {
        fight().EntryCounter(fight().battleCDog[0], SKILL_COUNTER, fight().battleCEnemy[0]);
        fight().ChangeEntryEnemy(2, LANTERN);
    }
    EXPECT_EQ(fight().counterQueue.count(), 6);
    EXPECT_EQ(fight().reinforcements.count(), 3);
    // Entering new enemies has to clear the queue. Otherwise a lantern still waiting for the empty
    // slot 2 could join in the next turn.
    fight().EntryEnemies({BROLLY, NOBODY, NOBODY}, BOSS_NONE);
    play->PlayTurn(true);
    EXPECT_EQ(Count("joins the battle"), 0);
}

TEST_F(BattleTurn, WeighingSkillsChangesNothing) {
    Cast({WAIT, WAIT}, {BROLLY, LANTERN, NOBODY}, WAIT);
    // No turn is played here, so the battlers are listed by hand before the scoring.
    fight().ListBattlers();
    fight().dogsHp = 50;
    for (int skill = 0; skill < GM->skillData.size(); ++skill)
        for (int target : {0, 12}) ScoreSkill(fight(), fight().battleCDog[0], skill, target);
    EXPECT_EQ(fight().dogsHp, 50);
    EXPECT_EQ(fight().battleCEnemy[0].st_hp, 5000);
    EXPECT_TRUE(play->log.empty() && play->scripts.empty());
}

TEST_F(BattleTurn, WeakenedHealingHealsHalfAndWorriesAutoBattleSooner) {
    Cast({WAIT}, {BROLLY, NOBODY, NOBODY}, WAIT);
    fight().dogsHpMax = 1000;
    fight().dogsHp = 600;
    fight().DownHealPower();
    play->PlayTurn();
    EXPECT_EQ(fight().dogsHp, 600 + 5 * GM->skillData[157].power);
}

TEST_F(BattleTurn, OnlyFullAutoObeysAGuardCommand) {
    Cast({WAIT}, {BROLLY, NOBODY, NOBODY}, WAIT);
    fight().yNextCommand = FullGuard;
    // The first call below must leave this command standing, because the second call is the one
    // that obeys it.
    EntryAutoCommand(fight(), false);
    EXPECT_EQ(fight().beads.usePower, 0);
    EntryAutoCommand(fight(), true);
    EXPECT_EQ(fight().beads.usePower, 2);
    EXPECT_EQ(fight().beads.useGyokuNumber, BEAD_DEFENSE);
    // A command that has been obeyed is cleared, so it does not count again for a later turn.
    EXPECT_EQ(fight().yNextCommand, yCommand_None);
}

TEST_F(BattleTurn, ADogsNameCannotSteerTheLog) {
    Cast({WAIT}, {BROLLY, NOBODY, NOBODY}, WAIT);
    // Replaces the party that Cast entered with a dog whose name holds characters that mean
    // something in the log's markup.
    fight().EntryParty({{.name = "a%F[b", .stats = {50, 20, 20, 20, 20}}}, 0);
    play->PlayTurn(true);
    // Both the % and the [ come out with a % before them, so a%F[b is logged as a%%F%[b.
    EXPECT_EQ(Count("a%%F%[b "), 1);
}

class BattleRoutine : public FightTest {
protected:
    /// The skills that the enemy in the boss's slot chooses at this health; FREE where it has no routine.
    Ints Routine(int percent, int turns) {
        // Only the health is set anew. The boss keeps its routine state between calls, so a second
        // call goes on from where the first stopped.
        BattleCharaData& boss = play.fight.battleCEnemy[BOSS_SLOT];
        boss.st_hp = boss.st_hpMax * percent / 100;
        play.fight.ListBattlers();
        Ints skills;
        while (turns-- > 0) skills.push_back(PatternThink(play.fight, boss).value_or(SkillChoice{FREE}).skill);
        return skills;
    }

    static constexpr int FREE = -1;
    Rehearsal play{{{0}, {1}}};
};

TEST_F(BattleRoutine, SeiryuWarnsOfEveryGreatWave) {
    play.fight.EntryEnemies({NOBODY, ENEMY_SEIRYU, NOBODY}, BOSS_SEIRYU);
    EXPECT_EQ(Routine(100, 3), (Ints{58, FREE, FREE}));
    // The pair 62, 61 comes back after six free choices, which makes a cycle of eight.
    EXPECT_EQ(Routine(60, 10), (Ints{62, 61, FREE, FREE, FREE, FREE, FREE, FREE, 62, 61}));
    EXPECT_EQ(play.fight.yNextCommand, FullGuard);
}

TEST_F(BattleRoutine, SuzakuBuildsUpToHerGemAndThenTires) {
    play.fight.EntryEnemies({NOBODY, ENEMY_SUZAKU, NOBODY}, BOSS_SUZAKU);
    play.fight.bScriptePhase = SUZAKU_ABLAZE;
    // Each round takes four thoughts, and the fourth is the warning. It climbs from 79 to 82 while
    // the guard command climbs from Guard_1 to FullGuard.
    for (const auto& [warning, guard] : {std::pair{79, Guard_1}, {80, Guard_2}, {81, Guard_2}, {82, FullGuard}}) {
        EXPECT_EQ(Routine(100, 4), (Ints{84, 86, 77, warning}));
        EXPECT_EQ(play.fight.yNextCommand, guard);
    }
    EXPECT_EQ(play.fight.autoBattlePlan, Safe);
    EXPECT_EQ(Routine(100, 7), (Ints{85, FREE, FREE, FREE, 77, 83, 85}));
    EXPECT_EQ(play.fight.autoBattlePlan, Burst);
}

TEST_F(BattleRoutine, EachStepOfARoutineKeepsToItsOwnState) {
    const struct {
        const char* what;
        int enemy, bossPhase, thinkPhase, thinkTurn, skill, thinkPhaseAfter;
        BattlePlan plan;
    } cases[] = {
        {"calm Suzaku, once she has moved on", ENEMY_SUZAKU_CALM, SUZAKU_PROVOKED, 1, 0, FREE, 1, Normal},
        {"the champion told to crouch", ENEMY_CHAMPION, BOSS_OPENING, 1, 1, 72, 2, Normal},
        {"the champion told to go all out", ENEMY_CHAMPION, BOSS_OPENING, 5, 1, 73, 6, Normal},
        {"the champion past his last step", ENEMY_CHAMPION, BOSS_OPENING, 7, 1, FREE, 7, Normal},
        {"Suzaku past her gem", ENEMY_SUZAKU, SUZAKU_ABLAZE, 5, 0, FREE, 5, Normal},
        {"Suzaku past her scripts", ENEMY_SUZAKU, SUZAKU_SPENT + 1, 0, 0, FREE, 0, Normal},
        {"Suzaku spent before her last warning", ENEMY_SUZAKU, SUZAKU_SPENT, 2, 0, FREE, 2, Normal},
        {"Suzaku spent after it", ENEMY_SUZAKU, SUZAKU_SPENT, 3, 0, FREE, 3, Burst},
        {"Suzaku spent for longer than her routine", ENEMY_SUZAKU, SUZAKU_SPENT, 3, 5, FREE, 3, Burst},
    };
    for (const auto& c : cases) {
        play.fight.EntryEnemies({NOBODY, c.enemy, NOBODY}, BOSS_NONE);
        play.fight.bScriptePhase = c.bossPhase;
        play.fight.autoBattlePlan = Normal;
        // Taken after the enemies are entered, and then overwritten, so that no case inherits the
        // state that the one before it left.
        BattleCharaData::Routine& routine = play.fight.battleCEnemy[BOSS_SLOT].routine;
        routine.thinkPhase = c.thinkPhase;
        routine.thinkTurn = c.thinkTurn;
        EXPECT_EQ(Routine(100, 1), Ints{c.skill}) << c.what;
        EXPECT_EQ(routine.thinkPhase, c.thinkPhaseAfter) << c.what;
        EXPECT_EQ(play.fight.autoBattlePlan, c.plan) << c.what;
    }
}

TEST_F(BattleRoutine, TheChampionCallsHisFrogsAsHeWeakens) {
    play.fight.EntryEnemies({NOBODY, ENEMY_CHAMPION, NOBODY}, BOSS_NONE);
    EXPECT_EQ(Routine(100, 5), (Ints{74, 66, 66, 71, 55}));
    EXPECT_EQ(Routine(70, 1), Ints{72});
    EXPECT_EQ(Routine(60, 3), (Ints{66, 66, 73})); // No frog has come, so the drummer is called at once.
    Ints called;
    // Flattens each entry to its slot and then its enemy: 18 goes to slot 0, 19 to slot 2 and 20
    // to slot 0.
    for (const auto& [slot, enemy] : play.fight.reinforcements) called.insert(called.end(), {slot, enemy});
    EXPECT_EQ(called, (Ints{0, 18, 2, 19, 0, 20}));
}

TEST_F(BattleRoutine, TheChampionsRotationDrawsTwoDogsOnEveryTurn) {
    // The draws that a turn leaves over show how many it took; a third one goes to a held charge.
    constexpr int ITSELF = -1;
    const struct {
        const char* what;
        int thinkTurn, charge;
        SkillChoice choice;
        int drawsLeft;
    } cases[] = {
        {"stomping", 4, SKILL_NONE, {66, ITSELF}, 3},
        {"stomping again", 5, SKILL_NONE, {66, ITSELF}, 3},
        {"throwing the first dog drawn", 6, SKILL_NONE, {71, 1}, 3},
        {"slamming the second dog drawn", 7, SKILL_NONE, {55, 0}, 3},
        {"charging a third dog drawn", 6, 40, {75, 1}, 2},
    };
    play.fight.EntryEnemies({NOBODY, ENEMY_CHAMPION, NOBODY}, BOSS_NONE);
    BattleCharaData& champion = play.fight.battleCEnemy[BOSS_SLOT];
    play.fight.ListBattlers();
    for (const auto& c : cases) {
        champion.routine.thinkTurn = c.thinkTurn;
        champion.nextUseSkill = c.charge;
        // A normal turn draws dog 1, then dog 0, and leaves three of the five. A held charge takes
        // the third draw as well, which is dog 1 again, and leaves two.
        engine().random.scripted = {1, 0, 1, 0, 0};
        const std::optional<SkillChoice> choice = PatternThink(play.fight, champion);
        ASSERT_TRUE(choice) << c.what;
        EXPECT_EQ(choice->skill, c.choice.skill) << c.what;
        // The table cannot know the champion's signal, so ITSELF stands in for it until here.
        EXPECT_EQ(choice->target, c.choice.target == ITSELF ? champion.signal : c.choice.target) << c.what;
        EXPECT_EQ(std::ssize(engine().random.scripted), c.drawsLeft) << c.what;
        EXPECT_EQ(champion.routine.thinkTurn, c.thinkTurn + 1) << c.what;
    }
    engine().random.scripted = {1, 1};
    champion.routine.thinkTurn = 0;
    EXPECT_EQ(PatternThink(play.fight, champion)->skill, 74);
    EXPECT_EQ(std::ssize(engine().random.scripted), 2); // The opening crouch draws nobody.
    // Draws that nobody took are removed, so they cannot feed a later draw.
    engine().random.scripted.clear();
}

} // namespace
