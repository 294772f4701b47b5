/*
 * Checks the rules behind the shop's lists and texts directly on GM and the save, without any
 * screen. Items, tokens and weapons are put into the save and read back as sorted views, whose
 * entries pair an id with its position in the held list. The other tests cover who wears a piece
 * of equipment, how skill numbers become text, and which stock flags an arrival check turns on.
 */
#include "data/data_test.h"

namespace {

using ShopTest = DataTest;

// Reduces a view to its held positions, which tell two copies of the same weapon apart where ids
// could not.
Ints Positions(const List<HeldEntry>& view) {
    Ints positions;
    for (const HeldEntry& entry : view) positions.push_back(entry.position);
    return positions;
}

TEST_F(ShopTest, ItemsGoToTheirOwnListUpToTheirStackLimit) {
    GM->questItem[100].maxValue = 3;
    GM->GetQuestItem(100, 2);
    // 2 + 5 would be 7, but the stack stops at its maxValue of 3. Tokens are kept apart: token 2
    // appears as id 52 in the other list, where positions start at 0 again.
    GM->GetQuestItem(100, 5);
    GM->AddPlayerNoto(2, 4);

    EXPECT_EQ(GM->CheckItemHaveValue(100), 3);
    EXPECT_EQ(save().token[2], 4);
    EXPECT_EQ(GM->GetHaveItemList(SORT_HELD), (List<HeldEntry>{{100, 0}}));
    EXPECT_EQ(GM->GetHaveExItemList(SORT_CATALOG), (List<HeldEntry>{{52, 0}}));
    EXPECT_TRUE(GM->GetHaveItemList(SORT_STRENGTH).empty());
}

TEST_F(ShopTest, WeaponViewsLeaveUnknownIdsOutAndKeepHeldPositions) {
    // Weapon 3 is stronger than 4 and comes first in the catalogue; 77 has no row and 200 is outside the table.
    for (const int id : {4, 77, 4, 200, 3}) save().GetWeapon(id);

    // The held order keeps both copies of weapon 4, at 0 and 2. The catalogue order shows each
    // weapon once, at its first position. The strength order keeps both copies, the later one
    // first.
    EXPECT_EQ(Positions(GM->GetHaveWeaponList(SORT_HELD)), (Ints{0, 2, 4}));
    EXPECT_EQ(Positions(GM->GetHaveWeaponList(SORT_CATALOG)), (Ints{4, 0}));
    EXPECT_EQ(Positions(GM->GetHaveWeaponList(SORT_STRENGTH)), (Ints{4, 2, 0}));
    EXPECT_TRUE(GM->GetHaveWeaponList(9).empty());
}

TEST_F(ShopTest, OnlyAnotherDogOfThePackCountsAsAWearer) {
    for (const int dog : {0, 1, 2}) GM->dogStatus[dog].equipWeaponID = 3;
    GM->dogStatus[0].isJoin = GM->dogStatus[2].isJoin = true;
    GM->dogStatus[1].isJoin = false;

    // The second argument is the dog to leave out. Without one, dog 0 is found; leaving out 0
    // gives 2, because dog 1 has not joined.
    EXPECT_EQ(GM->CheckEquipedWeapon(3, Belongings::NO_DOG), 0);
    EXPECT_EQ(GM->CheckEquipedWeapon(3, 0), 2);
    EXPECT_EQ(GM->CheckEquipedArmor(3, 0), Belongings::NO_DOG);
}

TEST_F(ShopTest, SkillTextsSpellOutTheNumbers) {
    GM->skillData[12] = {.element = 1, .power = 30, .crit = 10, .acc = 95, .speed = 1};
    // An accuracy of 250 reads as a sure hit, while 150 is shown as 100. Zero crit, speed and
    // element print nothing, but their separating spaces stay.
    GM->skillData[13] = {.kind = 15, .power = 8, .acc = 250, .area = 2};
    GM->skillData[14] = {.power = 1, .acc = 150, .speed = -2};
    const std::pair<const char*, const char*> cases[] = {
        {"Hot.%r<skill_info12>", "Hot.\nPow:30(Phys・One) FireType\nAcc:95 Crit:+10 Order:+1"},
        {"<skill_info13>!", "Pow:8(Spec・All) \nAcc:Sure Hit !"},
        {"<size=400>Slow.</size><skill_info14>", "<size=400>Slow.</size>Pow:1(Phys・One) \nAcc:100  Order:-2"},
        {"No%rtag > here", "No\ntag > here"},
    };
    for (const auto& [stored, shown] : cases) {
        GM->skillData[1].skillInfo = stored;
        EXPECT_EQ(GM->GetSkillInfoText(1), shown);
    }
    setCurrentLanguage(Language::Japanese);
    EXPECT_EQ(GM->GetSkillInfoDefText(12), "威力:30(技・単体) 火属性\n命中:95 必殺:+10 行動速度:+1");
}

TEST_F(ShopTest, AWhiteDogsStockArrivesOnlyDuringItsVisit) {
    // Runs the arrival check and collects the flags from 400 to 499 that are on, in ascending
    // order, so back() is the highest.
    const auto arrived = [] {
        GM->CheckNewItemArrival();
        Ints flags;
        for (int flag = 400; flag < 500; ++flag)
            if (GP::gEvt->checkFlag(flag)) flags.push_back(flag);
        return flags;
    };
    GM->questClearFlag_ON(DUTY_SEIRYU_BATTLE);
    EXPECT_EQ(arrived(), (Ints{400, 402, 403}));
    GM->isOnComingUn = true;
    EXPECT_EQ(arrived(), (Ints{400, 402, 403, 421, 422}));
    GM->questFlag_ON(QC_22);
    EXPECT_EQ(arrived(), (Ints{400, 402, 403, 420, 421, 422}));
    GM->isOnComingA = true;
    EXPECT_EQ(arrived().back(), 462);
}

} // namespace
