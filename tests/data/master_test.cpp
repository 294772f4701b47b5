/*
 * Checks that master tables land in the right fields of the game manager, once in Japanese and
 * once in English. The fixture loads the sample while it is constructed, so the tests can read GM
 * at once; the last one loads another file first. Fields are gathered into Ints or Strings and
 * compared as one list, so a failure shows the whole group, and both lists must keep the same
 * order. Some checks read a slot that the sample leaves unfilled, which has to be 0. The expected
 * values follow the sample file, so the two have to change together.
 */
#include "data_test.h"

namespace {

class MasterTest : public DataTest, public testing::WithParamInterface<Language> {
protected:
    MasterTest() {
        // The base constructor has already loaded the tables in English. Texts chosen during
        // loading follow the new language only after this second load.
        setCurrentLanguage(GetParam());
        ColdStart();
    }

    /// The sample's texts end in their language.
    static Strings Local(Strings stems, const std::string& ending = "") {
        // Uses the language in force at the call: "first" with the ending "%w%F" becomes
        // "first-ja%w%F" or "first-en%w%F".
        for (std::string& stem : stems) stem += Text{"-ja", "-en"}.str() + ending;
        return stems;
    }

    // Taken from the parameter and not from the current language, because members are initialised
    // after the base constructor but before this class's constructor body, when the language is
    // still English.
    const std::string twoLines = GetParam() == Language::Japanese ? "一\n二" : "one\ntwo";
};

INSTANTIATE_TEST_SUITE_P(Languages, MasterTest, testing::Values(Language::Japanese, Language::English));

TEST_P(MasterTest, GoodsSeatsAndPatterns) {
    const GoodsData& bench = GM->GoodsByUID(7);
    EXPECT_EQ((Strings{bench.name, bench.cName, bench.cNameShort, bench.shopInfo}),
              Local({"bench", "sub", "short", "shop"}));
    EXPECT_EQ((Strings{bench.structureName, bench.prefabName, bench.catalogName, bench.info}),
              (Strings{"Structure/bench_frame", "bench", "bench_picture", twoLines}));
    EXPECT_EQ((Ints{bench.areaSize, bench.kind, bench.setSpotNumber}), (Ints{1, 2, 2}));
    // Two goods are loaded, yet one has uid 902, so a uid is no position in the table and goods
    // have to be fetched through GoodsByUID.
    EXPECT_EQ((Ints{GM->goodsDataNumber, GM->GoodsByUID(902).uid, GM->goodsInuPosDataNumber}), (Ints{2, 902, 2}));

    // The goods keep indexes into one shared table of seats. The seat found through the second
    // index must lead back to goods 7 by its goodsID.
    const GoodsInuPosData& seat = GM->goodsInuPosData[bench.setSpotDataIndex[1]];
    const auto& likes = seat.favorate;
    EXPECT_EQ((Ints{seat.goodsID, seat.actionCount, seat.actionNum[0]}), (Ints{7, 1, 2}));
    // Slots 8 and 128 lie between filled ones and must stay 0, which shows that values do not
    // spill into neighbouring numbers.
    EXPECT_EQ((Ints{likes[0], likes[1], likes[8], likes[32], likes[45], likes[128], likes[129], likes[140]}),
              (Ints{10, 200, 0, 20, 21, 0, 30, 31}));

    EXPECT_EQ(GM->dogActionLength, 14);
    EXPECT_EQ(GM->placePatternAction, (Ints{0, 0, 0, GACT_m00}));
    const auto& weights = GM->dogPPattern;
    // A pose can exist for one dog and not for another: [0][1][7] is 100 here, while [45][1][7]
    // below stays 0.
    EXPECT_EQ((Ints{weights[7][0][0], weights[140][0][11], weights[0][1][7], weights[45][3][10]}),
              (Ints{200, 100, 100, 100}));
    EXPECT_EQ((Ints{weights[45][1][7], weights[9][0][0]}), (Ints{0, 0})) << "no such pose, no such dog";
}

TEST_P(MasterTest, Shops) {
    const auto goods = [](const GoodsShopData& row) {
        return Ints{row.pid, row.pack, row.price, row.pKind, row.onShopFlag, row.newArrivalFlag};
    };
    // Goods 7 are sold in three of these lists, each with its own price, so a row read into the
    // wrong list shows up. The price 32767 is the largest signed 16-bit number and has to arrive
    // whole, and the flag -101 has to keep its sign.
    EXPECT_EQ(goods(GM->nGShopData[0][0]), (Ints{7, 1, 32767, 1, -101, 462}));
    EXPECT_EQ(goods(GM->atGShopData[0][0]), (Ints{7, 1, 20, 0, 0, 0}));
    EXPECT_EQ(goods(GM->wGShopData[0][1]), (Ints{7, 1, 30, 23, 0, 0}));
    EXPECT_EQ(goods(GM->nFShopData[0][0]), (Ints{902, 3, 90, 0, 1004, 0}));
    EXPECT_EQ(goods(GM->wFShopData[0][0]), (Ints{902, 5, 2, 1, 0, 0}));
    const auto item = [](const ShopData& row) {
        return Ints{row.productKind, row.productID, row.upFlag,         row.price,
                    row.priceGenre,  row.haveMax,   row.newArrivalFlag, row.soldOutFlagNumber};
    };
    EXPECT_EQ(item(GM->shopAllData[0][0]), (Ints{1, 5, 400, 150, 0, 2, 401, 0}));
    EXPECT_EQ(item(GM->wShopAllData[0][0]), (Ints{2, 100, 0, 3, 20, 99, 0, 2}));
    // The row above ends in 2, the number of flags, and the flags themselves are in this list.
    EXPECT_EQ(GM->wShopAllData[0][0].soldOutFlag, (Ints{250, 251}));
    EXPECT_EQ((Ints{GM->nGShopDataNumber[0], GM->atGShopDataNumber[0], GM->wGShopDataNumber[0], GM->nFShopDataNumber[0],
                    GM->wFShopDataNumber[0], GM->shopAllDataNumber[0], GM->wShopAllDataNumber[0]}),
              (Ints{1, 1, 2, 1, 1, 2, 1}));
}

TEST_P(MasterTest, FindsDutiesAndQuestLog) {
    // FindByID takes the find's own number: only one row is loaded, but its id is 999. DutyByID is
    // used in the same way for 19 and 510.
    const PatrolData& find = GM->FindByID(999);
    EXPECT_EQ((Ints{find.pID, find.setupQuestID, find.clearSetFlag, find.foundRate, find.rateFlag[1],
                    find.rateFlagAdd[1], find.needPPower, find.repeatEnableTime, find.foundItem, GM->patrolDataNumber}),
              (Ints{999, 510, 101, 3, 21, -31, 8, 24, 52, 1}));

    const QuestData& duty = GM->DutyByID(19);
    EXPECT_EQ((Strings{find.found_any, duty.title, duty.info_short, GM->qLogTitle[0].name}),
              Local({"find", "duty", "summary", "story"}));
    EXPECT_EQ((Strings{find.notification, duty.info_long}), (Strings{twoLines, twoLines}));
    EXPECT_EQ((Ints{duty.cost_time, duty.dogLimit, duty.needItem, duty.reward_toku, duty.reward_money,
                    duty.reward_item_number, duty.successRateBase, duty.iconGenre, duty.clearOnFlag}),
              (Ints{8, 3, 52, 6, 120, 2, 70, 9, 22}));
    // Two rewards fill the first two places, matching reward_item_number, and the third stays 0.
    // Item and rate are paired by position, so 1003 goes with 50 and 2005 with 100.
    EXPECT_EQ(IntsOf(duty.reward_item), (Ints{1003, 2005, 0}));
    EXPECT_EQ(IntsOf(duty.reward_itemRate), (Ints{50, 100, 0}));
    // A need keeps its own place even when the one before it is absent: the middle 0 is not closed
    // up, and the rates have the same gap.
    EXPECT_EQ(IntsOf(duty.needStatusValue), (Ints{20, 0, 24}));
    EXPECT_EQ(IntsOf(duty.needStatusRate), (Ints{21, 0, 25}));
    // The duty holds an index and not a file name. The same index reads both header tables, so
    // "X_WON" and 510 have to be stored at the same place.
    EXPECT_EQ(GM->reportHeaderEventFile[duty.report_complate], "X_WON");
    EXPECT_EQ(GM->reportHeaderID[duty.report_complate], 510);

    const QuestData& battle = GM->DutyByID(510);
    EXPECT_EQ((Ints{battle.qid, battle.cost_time, battle.successRateBase, battle.report_complate}),
              (Ints{510, 0, 9, 0}));
    EXPECT_EQ(GM->reportHeaderEventFile[battle.report_faild], "X_LOST");

    const List<QuestLogList>& pages = GM->qLogList[0];
    EXPECT_EQ((Ints{GM->qLogTitleNumber, GM->qLogTitle[0].pageNumber, pages[0].dispFlag, pages[1].questID,
                    pages[1].dispFlag}),
              (Ints{1, 2, 3019, 510, 101}));
}

TEST_P(MasterTest, Characters) {
    EXPECT_EQ(IntsOf(GM->dogBaseStatus[1]), (Ints{200, 1, 2, 3, 4}));
    EXPECT_EQ(IntsOf(GM->dogQuestStatus[7]), (Ints{21, 22, 23}));
    // Dog 8 has no data, so its inData stays 0 beside the 1 of dog 7. Dog 7 has two colours, and
    // the next check reads the second.
    EXPECT_EQ((Ints{GM->dogStatus[7].inData, GM->dogStatus[8].inData, GM->dogColorNumber[7]}), (Ints{1, 0, 2}));
    EXPECT_EQ(Strings{GM->dogColorName[7][1]}, Local({"black"}));

    const GuestGiftData& guest = GM->guestGiftData[13];
    EXPECT_EQ(
        (Strings{guest.guestDefName, guest.guestParsonal, guest.guestSpecies, guest.guestKariName, guest.guestSpecial}),
        Local({"guest", "nature", "breed", "unknown", "knack"}));
    EXPECT_EQ((Strings{guest.infomation[0], guest.infomation[1]}), Local({"first", "second"}, "%w%F"));
    // The come rate is read from GuestStatus itself, not from the guest's row, so loading has to
    // fill a table outside the game manager as well. SubDogStatus::comeRate below works alike.
    EXPECT_EQ((Ints{guest.giveZeniMin, guest.giveZeniMax, guest.giveTokuRate, guest.giveTokuMin, guest.giveTokuMax,
                    guest.stayCoolDown, guest.fudaSwitch, GuestStatus::guestComeRate[13]}),
              (Ints{30, 80, 15, 2, 4, 6, 1, 3}));

    const SubDogData& sub = GM->subDogData[12];
    EXPECT_EQ((Strings{sub.defaultName, sub.seikaku, sub.kensyu, sub.blindName}),
              Local({"sub", "nature", "breed", "unknown"}));
    EXPECT_EQ((Strings{sub.yatsuComment[0], sub.yatsuComment[1]}), Local({"first", "second"}, "%w%F"));
    EXPECT_EQ((Ints{sub.sdID, sub.defKeduya, SubDogStatus::comeRate[12]}), (Ints{12, 6200, 4}));

    const AtDogData& visitor = GM->atDogData[140];
    EXPECT_EQ((Strings{visitor.defName, visitor.personality, visitor.breed}), Local({"sub", "nature", "breed"}));
    EXPECT_EQ((Ints{visitor.coat, visitor.zeniMin, visitor.zeniMax, visitor.tokuRate, visitor.comeRate,
                    visitor.stayTimer, visitor.comeCast}),
              (Ints{70, 3, 200, 5, 250, 10, 7}));

    // The two listup counts, 20 and 11, add up to the 31 of atDogDataNumber.
    EXPECT_EQ((Ints{GM->guestBookNumber, GM->guestBookList[1], GM->guestBookList[6], GM->subDogBookList[11],
                    GM->atDogDataNumber, GM->atDogBookList[21], GM->listupDogCountAt, GM->listupGuestCountAt}),
              (Ints{11, 3, 9, 12, 31, 35, 20, 11}));
    EXPECT_EQ((Ints{GM->guestPage, GM->dogPage, GM->atDogPage, GM->atGuestPage}), (Ints{3, 2, 4, 2}));
}

TEST_P(MasterTest, Items) {
    const SachiItemData& jade = GM->sachiItem[99];
    const QuestItemData& tool = GM->questItem[100];
    const WeaponData& weapon = GM->weaponData[3];
    const ArmorData& armor = GM->armorData[5];
    EXPECT_EQ((Strings{jade.name, tool.name, weapon.name, weapon.baseSkillName, weapon.info, armor.name, armor.info}),
              Local({"jade", "amulet", "sword", "cut", "\ninfo", "coat", "\ninfo"}));
    EXPECT_EQ(tool.info, twoLines);
    EXPECT_EQ((Ints{jade.price, jade.icon, jade.baseRare}), (Ints{500, 4, 3}));
    EXPECT_EQ((Ints{tool.genre, tool.icon, tool.baseRare, tool.price, tool.maxValue}), (Ints{2, 6, 3, 201, 99}));
    EXPECT_EQ((Ints{weapon.genre, weapon.icon, weapon.baseRare, weapon.basePower, weapon.skills[1][0],
                    weapon.skills[3][1], weapon.skills[4][0]}),
              (Ints{7, 6, 5, 300, 17, 17, 0}));
    EXPECT_EQ((Ints{armor.def, armor.icon, armor.baseRare}), (Ints{1, 8, 9}));
    // Each effect is a string of its own with an explicit sign and a trailing space. The last one
    // uses the element's name, which comes from the sample and so carries the language suffix.
    EXPECT_EQ(ArmorData::GetEffectString(armor),
              (Strings{Text{"回避率-2 ", "Eva-2 "}, Text{"攻撃力+4 ", "Atk+4 "}, Text{"素早さ+5 ", "Spd+5 "}, "HP+3 ",
                       Text{"霊力+6 ", "Mag+6 "}, Text{"fire-ja-7 ", "fire-en-7 "}}));
    // Only def is set, and the result is empty: def is not listed as an effect, and bonuses left
    // at their defaults add no string.
    EXPECT_TRUE(ArmorData::GetEffectString({.def = 9}).empty());
    EXPECT_EQ((Ints{GM->toolSortNumber, GM->toolSortData[0], GM->weaponSortData[1], GM->armorSortData[0]}),
              (Ints{2, 100, 4, 5}));

    const AreaDropData& lane = GM->areaDrop[0][1];
    EXPECT_EQ((Strings{lane.name, GM->areaDrop[0][3].name}), Local({"lane", "wood"}));
    EXPECT_EQ((Ints{lane.baseRate, lane.itemNumber, lane.itemTotalRate, lane.itemID[1], lane.itemRate[1]}),
              (Ints{40, 2, 300, 99, 100}));
    EXPECT_EQ((Ints{GM->areaDrop[1][12].baseRate, GM->areaDrop[1][12].itemRate[0]}), (Ints{31, 6}));
    const TreasureData& chest = GM->treasureData[19];
    // The chest's third place is unfilled, so its rate stays 0.
    EXPECT_EQ((Ints{chest.sachiID[1], chest.getValue[1], chest.getRate[1], chest.getRate[2]}), (Ints{99, 1, 40, 0}));
}

TEST_P(MasterTest, Battle) {
    // Motion 200 is stored in row 1, so the arrays are read through armMotionIndex and never by
    // the motion's number. armMotionNext holds 200 again, a motion number and not a row.
    const int row = GM->armMotionIndex[200];
    EXPECT_EQ((Ints{row, GM->armMotionX[row], GM->armMotionY[row], GM->armMotionNext[row], GM->armMotionBaseAdd[row],
                    GM->armMotionTargetAdd[row]}),
              (Ints{1, -30, 40, 200, 2, 3}));
    // Both numbers can be held exactly in a float, so comparing with equality is sound here.
    EXPECT_EQ(std::pair(GM->armMotionHR[row], GM->armMotionTR[row]), std::pair(12.5f, -90.f));
    EXPECT_EQ(GM->armSetData[22], (Ints{0, 200, 10, 1, 12, 2000, 5, 0}));
    EXPECT_EQ(GM->effectSetData[22], (Ints{1, 1, 11, -5, 6, 2, 500, 5, 0, 0}));
    EXPECT_EQ(GM->effectSetData[212], (Ints{0, 510, 1, 128, -8, 3, 530, 12, 9, 0}));
    // Effect set 212 holds ten values and has a step length of 2, which makes five values for each
    // step. Set 0 has a time of 0.
    EXPECT_EQ((Ints{GM->armSetDataTime[22], GM->armSetDataTime[0], GM->effectStepLength[212]}), (Ints{17, 0, 2}));

    const SkillData& skill = GM->skillData[16];
    EXPECT_EQ((Strings{skill.name, skill.log, skill.hitlog, skill.skillInfo, GM->enemyName[29]}),
              Local({"nip", "log", "hit", "info", "frog"}));
    // The last value is taken from skill 17, not from skill 16 like the others.
    EXPECT_EQ((Ints{skill.kind, skill.element, skill.power, skill.simPower, skill.crit, skill.acc, skill.area,
                    skill.addEffect, skill.addRate, skill.speed, skill.target, skill.action, skill.hitAction,
                    skill.hitEffect, skill.needSpeedReview, GM->skillData[17].counterGenre}),
              (Ints{250, 10, 300, 301, 5, 200, 3, 17, 35, -6, 2, 22, 1, 212, -4, 1}));
    EXPECT_EQ(IntsOf(skill.powerReview), (Ints{7, 80, 90}));

    const BattleStageData& stage = GM->bStageData[9];
    EXPECT_EQ((Strings{stage.stageFileName, stage.eventDataName, GM->effectFileName[1]}),
              (Strings{"river", "X_RIVER", "spark"}));
    EXPECT_EQ((Ints{stage.pointNumber, stage.pointPos[1], stage.pointIcon[1]}), (Ints{2, 100, 2}));
    EXPECT_EQ(IntsOf(GM->enemyStatusData[29]), (Ints{4000, 2, 3, 4, 5, 6, 16, 17, 0, 70}));
    const auto& rates = GM->enemyStatusRegElement[29];
    EXPECT_EQ((Ints{GM->enemyGageSize[29], rates[0], rates[1], rates[11]}), (Ints{160, 100, 200, 50}));

    // Weapon 3 and armor 5 are the same ids that the Items test reads from weaponData and
    // armorData.
    const YOmakaseBattleData& setup = GM->yOmakaseBData[0];
    EXPECT_EQ((Ints{setup.targetBattlesID, setup.dogID[0], setup.recWeapon[0], setup.recArmor[0], setup.recToolNumber,
                    setup.dogAtkPar[0], setup.dogHealPar[0], setup.dogSptPar[0], setup.dogArmorStr[0],
                    setup.dogArmorSpd[0], setup.dogArmorMag[0], setup.recDef, setup.defPar, setup.redMDef,
                    setup.mdefPar, setup.regPar[0][0], setup.regPar[0][1], setup.multiAttackPar}),
              (Ints{510, 1, 3, 5, 2, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 50, 25, 26}));
    // Item 52 is recommended. Item 0 must not be, since 0 is also what an unfilled item slot
    // holds, as in the duty's rewards.
    EXPECT_TRUE(setup.IsRecItemEnable() && setup.CheckIsRecItem(52));
    EXPECT_FALSE(setup.CheckIsRecItem(0));
}

TEST_P(MasterTest, EventsAndTalks) {
    // Auto events are sorted into three lists with a count each, and a list without events has to
    // count 0.
    EXPECT_EQ((Ints{GM->autoEventFirstNumber, GM->autoEventMainNumber, GM->autoEventWorkNumber}), (Ints{1, 0, 1}));
    EXPECT_EQ(GM->autoEventFirst[0].checkFlag, -101);
    const AutoEventData& event = GM->autoEventWork[0];
    EXPECT_EQ((Strings{event.eventFileName, event.eventDataName}), (Strings{"evt02b_event", "X_WORK"}));
    EXPECT_EQ((Ints{event.checkFlag, event.uiDisp, event.gameMode, event.checkPhase, event.isEnableSkip}),
              (Ints{7, 2, 1, 1200, 1}));
    EXPECT_EQ(GM->yatsuTalkTitle[5], Strings{"X_DEFAULT"});
    EXPECT_EQ(GM->wanTalkTitle[1][2], Strings{"X_1_EVENING"});
    // Titles and colours are parallel lists: "X_COAT" goes with colour 2, and "X_3_ANY" with 0,
    // which suits any coat. A title without its colour would shift the pairs.
    EXPECT_EQ(GM->wanTalkTitle[3][4], (Strings{"X_3_ANY", "X_COAT"}));
    EXPECT_EQ(GM->wanTalkColor[3][4], (Ints{0, 2}));
}

// Much of the check is inside ColdStart, which makes a new game manager and reports each event
// that is not read to its end.
TEST_P(MasterTest, TheGamesOwnTablesLoad) {
    ColdStart("Events/evt00_data");
    EXPECT_EQ(GM->atDogDataNumber, 31);
}

} // namespace
