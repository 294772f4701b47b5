// The formulas, apart from any fight.

#include "battle/beads.h"
#include "battle/combatant.h"
#include "battle/damage.h"
#include "battle/skills.h"
#include "battle/stage.h"
#include "battle/treasure.h"
#include "battle/turn_engine.h"
#include "data/ids.h"
#include "data/master_records.h"
#include "support/test_engine.h"
#include "tamlib/node_tools.h"

namespace {

using BattleRules = EngineTest;

// Stats that a caller does not name keep their defaults, so a case lists just what it is about.
BattleCharaData Battler(BattlerStats stats, int side = SIDE_ENEMY) {
    BattleCharaData who;
    who.InitStatus(0, 0, "who", stats, side, 100);
    return who;
}

TEST_F(BattleRules, ABlowFollowsTheFormula) {
    // The blow below hits at 90 and is critical at 10: a roll of 0 falls under both chances, and
    // 99 under neither.
    constexpr int HIT = 0, MISS = 99, CRITICAL = 0, PLAIN = 99, BEST = 999;
    // Cases differ from the first by a value or two, so that the damage shows one rule at a time.
    // Against 137, a weapon of 150 gives 205 and a resistance of 50 gives 68, both rounded down,
    // while a guard gives 69. A miss is -1, which keeps it apart from the 0 of a deflected blow.
    const struct {
        const char* what;
        int defense, side, rate, weapon;
        bool guards;
        int hitRoll, criticalRoll, luck, damage;
    } cases[] = {
        {"least", 40, SIDE_ENEMY, 100, 100, false, HIT, PLAIN, 0, 137},
        {"most", 40, SIDE_ENEMY, 100, 100, false, HIT, PLAIN, BEST, 151},
        {"guarded", 40, SIDE_ENEMY, 100, 100, true, HIT, PLAIN, 0, 69},
        {"critical on an enemy", 40, SIDE_ENEMY, 100, 100, false, HIT, CRITICAL, 0, 220},
        {"critical on a dog", 40, SIDE_PARTY, 100, 100, false, HIT, CRITICAL, 0, 191},
        {"resisted", 40, SIDE_ENEMY, 50, 100, false, HIT, PLAIN, 0, 68},
        {"armed", 40, SIDE_ENEMY, 100, 150, false, HIT, PLAIN, 0, 205},
        {"a miss", 40, SIDE_ENEMY, 100, 150, false, MISS, PLAIN, 0, -1},
        {"a miss on a guard is deflected", 40, SIDE_ENEMY, 100, 100, true, MISS, PLAIN, 0, 0},
        {"no defence counts as the least", 0, SIDE_ENEMY, 100, 100, false, HIT, PLAIN, 0, 1262},
        {"so does less than none", -20, SIDE_ENEMY, 100, 100, false, HIT, PLAIN, 0, 1262},
        {"and what a critical leaves of 6", 6, SIDE_ENEMY, 100, 100, false, HIT, CRITICAL, 0, 1262},
    };
    for (const auto& c : cases) {
        BattleCharaData attacker = Battler({.attack = 100}), target = Battler({.defense = c.defense}, c.side);
        attacker.weaponPower = c.weapon;
        target.registPower[ELEMENT_FIRE] = c.rate;
        target.isGurad = c.guards;
        // The rolls are scripted in the order in which the formula draws them. A roll added to or
        // moved within GetDamageMath shifts the ones after it, and this list has to follow.
        running.random.scripted = {100, c.hitRoll, c.criticalRoll, c.luck};
        const Blow blow{.element = ELEMENT_FIRE, .hitChance = 90, .criticalChance = 10};
        EXPECT_EQ(GetDamageMath(attacker, target, blow).damage, c.damage) << c.what;
    }
}

TEST_F(BattleRules, ArmourAndBuffsBothCountForEvasion) {
    BattleCharaData attacker = Battler({}), target = Battler({});
    target.AddBuffer(BUFF_EVASION_UP, 20, 1);
    EXPECT_EQ(HitChance(attacker, target, 100), 80);
    target.Wear({.eva = 10});
    attacker.AddBuffer(BUFF_ACCURACY_DOWN, 50, 1);
    // Evasion from the buff and the armour is added first, 20 + 10, which leaves 70 of 100. The
    // accuracy loss then halves that to 35; it is not subtracted.
    EXPECT_EQ(HitChance(attacker, target, 100), 35);
    // SURE_HIT passes over both evasion and lost accuracy.
    EXPECT_EQ(HitChance(attacker, target, SURE_HIT), 100);
}

TEST_F(BattleRules, EquipmentAddsUpAndAnUnknownWardIsIgnored) {
    BattleCharaData dog = Battler({.hp = 50, .attack = 20, .defense = 20, .magic = 10}, SIDE_PARTY);
    dog.Wear({.def = 5, .mag = 2, .hp = 20, .exEffect = {50, 60, 61}, .exPower = {20, 30, 40}});
    dog.Carry(ITEM_FIRE_AMULET);
    dog.Carry(ITEM_BOOST_SURE_SUCCESS);
    EXPECT_EQ(dog.st_hpMax, 70);
    EXPECT_EQ(dog.GetDef(), 29);
    EXPECT_EQ(dog.GetMDef(), 15 + 3 + 2);
    // Elements start at 100 and a ward takes its power off: effect 60 with power 30 leaves 70 in
    // the last place. Effect 61 is the unknown one, and its 40 shows up nowhere.
    EXPECT_EQ(dog.registPower, (Table<int, ELEMENT_COUNT>{100, 30, 100, 100, 100, 100, 100, 100, 100, 100, 100, 70}));
}

TEST_F(BattleRules, OnlyAStrongerBuffReplacesOne) {
    BattleCharaData who = Battler({.attack = 57});
    EXPECT_TRUE(who.AddBuffer(BUFF_ATTACK_UP, 10, 1));
    EXPECT_TRUE(who.AddBuffer(BUFF_ATTACK_DOWN, 20, 3));
    // Buffs are applied one after the other, each rounded down: 57 * 110 / 100 = 62, then 62 * 80
    // / 100 = 49.
    EXPECT_EQ(who.GetAtk(), 49);
    // More turns do not help a buff of equal power: 10 for nine turns is refused by 10 for one.
    EXPECT_FALSE(who.AddBuffer(BUFF_ATTACK_UP, 10, 9));
    // A gain weighs turns as well as power, so 30 for two turns comes out below the 20 held for
    // three.
    EXPECT_EQ(who.BuffGain(BUFF_ATTACK_DOWN, 30, 2), -5);

    // False means that the buff has just run out. True covers both a buff that goes on and one
    // that is not held, as the next two lines show.
    EXPECT_FALSE(who.CountDownBuffer(BUFF_ATTACK_UP));
    EXPECT_TRUE(who.CountDownBuffer(BUFF_ATTACK_UP));
    EXPECT_TRUE(who.CountDownBuffer(BUFF_ATTACK_DOWN));
    // With the raise gone only the loss is left: 57 * 80 / 100 = 45.
    EXPECT_EQ(who.GetAtk(), 45);
}

TEST_F(BattleRules, ABuffOfNoTurnsCountsForNothingYetLastsTheTurnAndSixteenFillTheSlots) {
    BattleCharaData who = Battler({.attack = 100});
    // The 0 here is the gain, not a refusal: the buff is held and raises attack until the next
    // countdown.
    EXPECT_EQ(who.AddBuffer(BUFF_ATTACK_UP, 20, 0), 0);
    EXPECT_EQ(who.GetAtk(), 120);
    EXPECT_FALSE(who.CountDownBuffer(BUFF_ATTACK_UP));
    EXPECT_EQ(who.GetAtk(), 100);

    // Held with turns to spare, it is replaced by the weightless one.
    who.AddBuffer(BUFF_ATTACK_UP, 10, 2);
    EXPECT_EQ(who.AddBuffer(BUFF_ATTACK_UP, 30, 0), -20);
    EXPECT_EQ(who.GetAtk(), 130);
    // Asking for a buff with no turns left also drops it, which is why attack is 130 before this
    // call and 100 after it. The order of these checks matters.
    EXPECT_EQ(who.CheckBuffer(BUFF_ATTACK_UP), BattleCharaData::NO_BUFF);
    EXPECT_EQ(who.GetAtk(), 100);

    for (int id = 1; id <= 16; ++id) EXPECT_NE(who.AddBuffer(id, 5, 1), 0) << id;
    EXPECT_EQ(who.AddBuffer(17, 5, 1), 0);
    // With the slots full even a buff of power 50 is turned away, and attack stays at 110 * 95 /
    // 100 = 104.
    EXPECT_EQ(who.AddBuffer(BUFF_ATTACK_UP, 50, 3), 0);
    EXPECT_EQ(who.GetAtk(), 110 * 95 / 100);
    EXPECT_EQ(who.CheckBuffer(17), BattleCharaData::NO_BUFF);
}

TEST_F(BattleRules, BuffSlotsKeepTheirOrderAndCloseUp) {
    BattleCharaData who = Battler({});
    for (int buff : {BUFF_SPEED_UP, BUFF_ATTACK_DOWN, BUFF_MAGIC_UP}) AddBattleStatus(buff, who, 10, 2, false);
    EXPECT_EQ(AddBattleStatus(BUFF_SPEED_UP, who, 50, 1, true), 30);
    // Renewing a held buff changes it in its slot, so it still comes last in the text below, now
    // with 20 for three turns.
    who.AddBuffer(BUFF_MAGIC_UP, 20, 3);
    who.RemoveBuffer_Number(1);
    // Taking off a buff that is not held changes nothing.
    who.RemoveBuffer(BUFF_EVASION_UP);
    EXPECT_EQ(who.debug_checkBuff(), "7:10 t(2)8:20 t(3)");
}

TEST_F(BattleRules, ASpeedKeyStandsOnFourHundred) {
    const struct {
        // The key is 400 + speed / 2 + 100 * skill speed + luck. The last case gives 400 + 20 +
        // 200 + 19 = 639, and in the second half of 1 rounds down to 0, so that -4 brings the key
        // to exactly 0.
        int speed, skillSpeed, luck, key;
    } cases[] = {{0, 0, 0, 400}, {1, -4, 0, 0}, {40, 0, 0, 420}, {40, 2, 19, 639}};
    for (const auto& c : cases) {
        running.random.scripted = {c.luck};
        EXPECT_EQ(SpeedKey(Battler({.speed = c.speed}), SkillData{.speed = c.skillSpeed}), c.key)
            << c.speed << " " << c.skillSpeed;
    }
}

TEST_F(BattleRules, TheFastestGoFirstAndEqualsChangePlaces) {
    BattleCharaData a, b, c;
    Battlers order{&a, &b, &c};
    // Keys belong to the battlers by position on entry: a has 5, b has 9 and c has 7.
    SortBySpeedKey(order, {5, 9, 7});
    EXPECT_EQ(order, (Battlers{&b, &c, &a}));
    order = {&a, &b, &c};
    // Equal keys turn the order round, so a stable sort would not do here.
    SortBySpeedKey(order, {4, 4, 4});
    EXPECT_EQ(order, (Battlers{&c, &b, &a}));
}

TEST_F(BattleRules, AutoBattleSpendsBeadsByPlanAndHealth) {
    // The cases sit on both sides of the limits of health. A plan may ask for more beads than are
    // held, such as 3 with 1 in hand; PowerBeads sets the bound when they are chosen. In the Burst
    // cases that attack, one bead is kept back: 2 held give 1, and 4 give 3.
    const struct {
        BattlePlan plan;
        int health, held;
        BeadChoice choice;
    } cases[] = {
        {Normal, 20, 1, {BEAD_HEAL, 3}},
        {Normal, 40, 1, {BEAD_HEAL, 2}},
        {Normal, 41, 3, {}},
        {Normal, 50, 4, {BEAD_HEAL, 2}},
        {Normal, 60, 4, {BEAD_HEAL, 1}},
        {Normal, 65, 4, {}},
        {Normal, 70, 5, {BEAD_HEAL, 1}},
        {Normal, 89, 5, {BEAD_ATTACK, 1}},
        {Normal, 90, 5, {BEAD_ATTACK, 2}},
        {Safe, 10, 2, {BEAD_HEAL, 3}},
        {Safe, 35, 2, {BEAD_HEAL, 2}},
        {Safe, 36, 3, {}},
        {Safe, 45, 4, {BEAD_HEAL, 2}},
        {Safe, 50, 4, {BEAD_HEAL, 1}},
        {Safe, 51, 4, {}},
        {Safe, 70, 5, {BEAD_HEAL, 1}},
        {Safe, 71, 5, {}},
        {Burst, 35, 5, {BEAD_HEAL, 2}},
        {Burst, 36, 2, {BEAD_ATTACK, 1}},
        {Burst, 36, 3, {BEAD_ATTACK, 2}},
        {Burst, 36, 4, {BEAD_ATTACK, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanBeads(c.plan, c.health, c.held), c.choice) << c.plan << " at " << c.health << " with " << c.held;
}

TEST_F(BattleRules, NoMoreThanThreeBeadsNorMoreThanAreHeld) {
    for (const auto& [held, most] : {std::pair{1, 1}, {5, 3}}) {
        PowerBeads beads{.gyokuPower = held};
        // Taps beyond the bound return false and leave the choice as it was, so five taps with 5
        // held still choose 3.
        for (int tap = 0; tap < 5; ++tap) EXPECT_EQ(beads.Choose(BEAD_DEFENSE), tap < most);
        beads.Commit();
        EXPECT_EQ(beads.TakeSkill(), 152 + most);
    }
}

TEST_F(BattleRules, AStageRollsAtTheSpeedOfItsTemplate) {
    const NodeRef node = NodeTools::createPrefab("Test/RollingStage", {}, true);
    runFrames();
    const Ref<GOS_BattleStage> stage = node->get<GOS_BattleStage>();
    stage->StartRoll();
    // The shares add up to 0.3 + 0.6 + 0.9 + 1 = 2.8 frames at full speed, and the template rolls
    // 10 units a frame.
    for (int frame = 0; frame < 4; ++frame) stage->Proc();
    // It takes four frames to get going: 30, 60, 90 and 100 percent.
    EXPECT_NEAR(node->findChild("field")->localPosition.x, 10 * 2.8f, 0.001f);
}

TEST_F(BattleRules, FoundTreasureAddsUpWithinItsLimits) {
    const TreasureData chest{.sachiID = {5, 6}, .getValue = {200, 1}, .getRate = {50, 30}};
    FoundTreasure found;
    // Rates stack up on one roll: 0 to 49 gives the first item, 50 to 79 the second and 80 or more
    // nothing. So the first is found twice, and 200 + 200 stops at 255.
    running.random.scripted = {49, 50, 80, 0};
    for (int i = 0; i < 4; ++i) found.GetTreasure(chest);
    ASSERT_EQ(found.Entries().count(), 2);
    EXPECT_EQ(found.Entries()[0].count, 255);
    EXPECT_EQ(found.Entries()[1].count, 1);

    // Forty more kinds are offered to the two already there, but the list stops at 30 entries.
    for (int id = 10; id < 50; ++id) found.AddGetTreasure(id, 1);
    EXPECT_EQ(found.Entries().count(), 30);
}

} // namespace
