#include "world/world_test.h"

namespace {

/// Two dogs, and three weapons that are judged by their healing alone.
class EquipmentPickerTest : public WorldTest {
protected:
    EquipmentPickerTest() {
        GM->weaponData = {};
        GM->armorData = {};
        advice.dogID = {{0, 1, 0}};
        advice.dogHealPar.fill(1);
    }

    /// A skill that scores `worth`, which is also its id.
    static int Skill(int worth) {
        GM->skillData[worth] = {.inData = true, .needSpeedReview = 4};
        GM->skillData[worth].powerReview[1] = worth;
        return worth;
    }

    YOmakaseBattleData advice{.dogNumber = 2};
};

TEST_F(EquipmentPickerTest, TheWeakerSkillCountsAThird) {
    const struct {
        int first, second, score, speed;
    } cases[] = {{90, 30, 100, 4}, {30, 90, 100, 4}, {60, 60, 80, 4}, {60, 0, 80, 4}, {60, 2, 80, 8}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        GM->weaponData[1].skills[0] = {{Skill(c.first), Skill(c.second)}};
        const EquipmentPoint point = GM->GetSkillPowerPoint(1, 0, 0, 1, 0, 10);
        EXPECT_EQ((Ints{point.powerPoint, point.needSpeed}), (Ints{c.score, c.speed})) << &c - cases;
    }
}

TEST_F(EquipmentPickerTest, ArmourIsRankedByGuardAndBonuses) {
    GM->dogStatus[0].b_status = {};
    GM->armorData[1] = {.inData = true, .def = 20};                       // 200% counts as 125
    GM->armorData[2] = {.inData = true, .def = 10, .eva = 50};            // hit half as often
    GM->armorData[3] = {.inData = true, .def = 10, .eva = 100, .str = 1}; // only its bonus is left
    GM->armorData[4] = {.inData = true, .def = 10, .exEffect = {{5, 0, 0}}, .exPower = {{75, 0, 0}}};
    advice.regPar[0] = {{5, 100}};
    Ints ranking;
    for (const EquipmentPoint& point : GM->ListupUseArmor(0, 10, 1, 0, 1, 1, 0, 0, advice.regPar))
        ranking.insert(ranking.end(), {point.weaponID, point.powerPoint});
    EXPECT_EQ(ranking, (Ints{4, 400, 2, 200, 1, 125, 3, 30}));
}

TEST_F(EquipmentPickerTest, NoWeaponGoesToTwoDogs) {
    struct Case {
        int bestToSecondDog;
        Ints held, recommended, picks, enough;
    };
    const Case cases[] = {
        {90, {1, 2, 3}, {2, 3}, {1, 2}, {1, 1}}, // a tie goes to the first dog
        {99, {1, 2, 3}, {2, 3}, {2, 1}, {1, 1}}, // else to whom it suits better
        {99, {1, 2, 3}, {1, 3}, {1, 2}, {1, 1}}, // unless the other falls short without it
        {90, {2, 3}, {1, 3}, {2, 3}, {0, 1}},    // nothing held is as good as the advice
        {90, {1}, {2, 3}, {1, 0}, {1, 0}},       // too few to go round
        {90, {1, 2}, {1, 1}, {1, 2}, {1, 0}},    // the same advice twice must not loop
    };
    for (const Case& c : cases) {
        save().haveWeaponNumber = 0;
        for (const int id : {1, 2, 3}) {
            GM->weaponData[id].inData = true;
            for (const int dog : {0, 1}) GM->weaponData[id].skills[dog][0] = Skill(120 - 30 * id);
        }
        GM->weaponData[1].skills[1][0] = Skill(c.bestToSecondDog);
        for (const int id : c.held) save().haveWeaponList[save().haveWeaponNumber++] = id;
        std::ranges::copy(c.recommended, advice.recWeapon.begin());
        GM->SetOmakaseEquipment(DUTY_SEIRYU_BATTLE, advice);
        EXPECT_EQ((Ints{GM->useWeapon[0], GM->useWeapon[1]}), c.picks) << &c - cases;
        EXPECT_EQ((Ints{GM->weaponOverSpec[0], GM->weaponOverSpec[1]}), c.enough) << &c - cases;
    }
}

} // namespace
