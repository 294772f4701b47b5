/*
 * Pins the byte layout of the save image against a table that gives the offset and the stored
 * bytes of each probed field. The table serves both ways: its setters fill the play data for an
 * encoding that is compared with an image put together by hand, and its checks examine the play
 * data after such an image is decoded. Other tests blank out or damage parts of an image to see
 * how older layouts, impossible values and random bytes are treated. Loading goes in a fixed
 * order: decoding, stepping an older version up, then mending.
 */
#include "data_test.h"

#include <random>

namespace {

using SaveImageTest = DataTest;

/// One field, at an offset worked out by hand. Tables are probed at their last entry, which pins their stride too.
struct Field {
    const char* name;
    int offset;
    // The bytes as they stand in the image, highest first: 40000 is 156, 64, for 156 * 256 + 64. A
    // text has its length in two bytes before it, counted in bytes and not in characters, so the
    // single character of playerName has length 3.
    Bytes stored;
    // Both functions reach the field only when called, so the table can be built before the game
    // objects exist and still fits after ColdStart.
    std::function<void()> set;
    std::function<bool()> holds;
};

// clang-format off
#define FIELD(offset, field, value, ...) \
    Field{#field, offset, {__VA_ARGS__}, [] { field = value; }, [] { return field == value; }}
#define P GM->player
// Each index below is the last of its table: 16 dogs, 32 guests, 64 sub dogs and 196 visitors.
#define DOG GM->dogStatus[15]
#define GUEST GM->guestStatus[31]
#define SUB GM->subDogStatus[63]
#define AT GM->atDogStatus[195]

// Where two fields share a byte, both entries give the whole byte, as the later copy overwrites
// the earlier: 0x53 at 845 is lastUseFoodID 5 in the upper half and useFoodID 3 in the lower, and
// 0x1C at 10095 is areaGenre 1 and areaID 12. haveArmorNumber stands twice, at 10499 and 10801. A
// new entry needs a value that a cold start does not leave in the field, or its check would hold
// even if the field were never read.
const Field FIELDS[] = {
    FIELD(0, P->lastTime, "ab", 0, 2, 'a', 'b'),
    FIELD(32, GP::gSys->debugClockFowardSecNext, -2, 255, 255, 255, 254),
    FIELD(36, P->debugBackTimeMin, 0x01020304, 1, 2, 3, 4),
    FIELD(40, P->bgmVolume, 3, 0, 0, 0, 3),
    FIELD(44, P->seVolume, 4, 0, 0, 0, 4),
    FIELD(48, P->notice, 1, 0, 0, 0, 1),
    FIELD(52, P->sdataVersion, 12, 0, 0, 0, 12),
    FIELD(56, P->ppAgree, true, 1),
    FIELD(57, P->gameMode, 2, 2),
    FIELD(58, P->isGoodsBackupMode, true, 1),
    FIELD(59, P->dogListMode, 1, 1),
    FIELD(476, P->evflag[99], INT32_MIN + 1, 128, 0, 0, 1),
    FIELD(682, P->inuMathSecCount, 299, 0, 0, 1, 43),
    FIELD(690, P->orderedQuest[2], 999, 3, 231),
    FIELD(702, P->orderedQuestSetDogs[2][0], 4, 4),
    FIELD(706, P->orderedQuestSetDogs[2][4], 7, 7),
    FIELD(707, P->orderedQuestNumber, 3, 3),
    FIELD(709, P->orderedQuestProgress[1], 3, 0x03),
    FIELD(710, P->orderedQuestIsOmakase[2], 1, 0x10),
    FIELD(715, P->orderedQuestProgTimer[2], 40000, 156, 64),
    FIELD(717, P->haveMoney, 99'999'999, 5, 245, 224, 255),
    FIELD(725, P->orderedQuestSetItem[2], 101, 0, 101),
    FIELD(727, P->haveToku, 9999, 39, 15),
    FIELD(729, P->playerName, "あ", 0, 3, 0xE3, 0x81, 0x82),
    FIELD(829, P->haveGoodsData[15], -1, 255, 255, 255, 255),
    FIELD(844, P->haveFoodNumber[11], 200, 200),
    FIELD(845, P->useFoodID, 3, 0x53),
    FIELD(845, P->lastUseFoodID, 5, 0x53),
    FIELD(846, P->foodCharge, 300, 1, 44),
    FIELD(906, P->orderedQuestReward[2][9], -1, 255, 255),
    FIELD(908, P->nextEventOn, 3, 3),
    FIELD(909, P->nextEventFile, "f", 0, 1, 'f'),
    FIELD(939, P->nextEventName, "n", 0, 1, 'n'),
    FIELD(1009, P->appOnCount, 65536, 0, 1, 0, 0),
    FIELD(1034, P->callCount, 201, 201),
    FIELD(1035, P->callCooldown, 202, 202),
    FIELD(1036, P->lastYatsuTalkTime, 0x05060708, 5, 6, 7, 8),
    FIELD(1046, P->yatsuTalk[3], 5001, 19, 137),
    FIELD(1048, P->gettingFuda, 45, 45),
    FIELD(1087, P->token[19], 258, 1, 2),
    FIELD(1089, P->reCheckStay, true, 1),
    FIELD(1091, P->isAdsButtonHold, true, 1),
    FIELD(1092, P->chirashiTimeCount, 203, 203),
    FIELD(1093, P->roomNumber, 204, 204),
    FIELD(1094, P->dogColorEnable, true, 1),
    FIELD(1125, P->dogHairUnlock[15], 0x8001, 128, 1),
    FIELD(1127, P->roomPosX, -1, 255, 255),
    FIELD(1129, P->roomPosY, -300, 254, 212),
    FIELD(1131, P->lastWanTalkTime, 0x090A0B0C, 9, 10, 11, 12),
    FIELD(1144, P->itemSort[9], 2, 2),
    FIELD(1145, P->roomSpeed, -2, 254),
    FIELD(1146, P->inubuePoint, 720, 2, 208),
    FIELD(1148, P->yOmakaseMode, 5, 5),
    FIELD(1149, P->yOmakaseCoolDown, 205, 205),
    FIELD(7182, DOG.isJoin, true, 1),
    FIELD(7183, DOG.dogID, 7, 7),
    FIELD(7230, DOG.kaku, 2, 2),
    FIELD(7231, DOG.level, 3, 3),
    FIELD(7232, DOG.name, "d", 0, 1, 'd'),
    FIELD(7264, DOG.state, CharaStatus::QUEST, 3),
    FIELD(7265, DOG.staySpotID, -1, 255, 255),
    FIELD(7267, DOG.stayGoodsID, -2, 255, 254),
    FIELD(7269, DOG.stayPosOnGoodsNum, -3, 255, 253),
    FIELD(7271, DOG.stayAction, 13, 0, 13),
    FIELD(7273, DOG.stayTimeCount, -4, 255, 255, 255, 252),
    FIELD(7277, DOG.questAreaNumber, 259, 1, 3),
    FIELD(7279, DOG.questTimeCount, 70000, 0, 1, 17, 112),
    FIELD(7283, DOG.equipWeaponID, 30, 0, 30),
    FIELD(7285, DOG.equipArmorID, -1, 255, 255),
    FIELD(7287, DOG.hungry, 206, 206),
    FIELD(7288, DOG.lastFood, 2, 2),
    FIELD(7289, DOG.isEnableWork, true, 1),
    FIELD(7290, DOG.stayTimeMax, 17, 0, 0, 0, 17),
    FIELD(7294, DOG.isDisableBattle, true, 1),
    FIELD(7295, DOG.hairColor, 2, 2),
    FIELD(7296, DOG.tapTalk, 5002, 19, 138),
    FIELD(7582, P->lastPlayTimeSec, 0x6B2F0001, 0x6B, 0x2F, 0, 1),
    FIELD(7586, P->userID, 77, 0, 0, 0, 77),
    FIELD(7614, P->stockGoldCount[3], 78, 0, 0, 0, 78),
    FIELD(7618, P->stockGold[3], 79, 0, 0, 0, 79),
    FIELD(7622, P->haveModeMoney[0], 80, 0, 0, 0, 80),
    FIELD(7626, P->haveModeToku[0], 50, 0, 50),
    FIELD(7628, P->haveModeMoney[1], 81, 0, 0, 0, 81),
    FIELD(7632, P->haveModeToku[1], 82, 0, 82),
    FIELD(7634, P->trasferPhase, 10, 10),
    FIELD(7635, P->transferCounter, 864, 0, 0, 3, 96),
    FIELD(7639, P->transferDataID, 83, 0, 0, 0, 83),
    FIELD(7643, P->transferDataName, "t", 0, 1, 't'),
    FIELD(7782, P->haveItemNumber, 200, 0, 200),
    FIELD(8182, P->haveItemList[199], 110, 0, 110),
    FIELD(8383, P->haveItemValue[199], 255, 255),
    FIELD(8384, P->haveExItemNumber, 199, 0, 199),
    FIELD(8784, P->haveExItemList[199], 84, 0, 84),
    FIELD(8985, P->haveExItemValue[199], 254, 254),
    FIELD(9282, P->satonGoodsNumber, 50, 0, 50),
    FIELD(9690, P->satonSpotGoods[49][3], -1, 255, 255),
    FIELD(9692, P->dogNotifNumber, 100, 0, 0, 0, 100),
    FIELD(10092, P->dogNotif[99].foundID, 1003, 3, 235),
    FIELD(10094, P->dogNotif[99].dogID, 140, 140),
    FIELD(10095, P->dogNotif[99].areaID, 12, 0x1C),
    FIELD(10095, P->dogNotif[99].areaGenre, 1, 0x1C),
    FIELD(10096, P->listupQuestNumber, 100, 100),
    FIELD(10295, P->listupQuest[99], 352, 1, 96),
    FIELD(10297, P->haveWeaponNumber, 100, 0, 100),
    FIELD(10497, P->haveWeaponList[99], 29, 0, 29),
    FIELD(10499, P->haveArmorNumber, 99, 0, 99),
    FIELD(10699, P->haveArmorList[99], 28, 0, 28),
    FIELD(10800, P->haveWeaponEquiper[99], -1, 255),
    FIELD(10801, P->haveArmorNumber, 99, 0, 99),
    FIELD(10900, P->haveArmorEquiper[97], -1, 255),
    FIELD(12899, P->patrolCoolDown[999], 40001, 156, 65),
    FIELD(12901, P->listupBattleNumber, 50, 50),
    FIELD(13000, P->listupBattle[49], 530, 2, 18),
    FIELD(13002, P->albumPhotoNameCounter, 9999, 39, 15),
    FIELD(13004, P->albumDataNumber, 240, 0, 240),
    FIELD(13484, P->albumData[239], 9998, 39, 14),
    FIELD(14222, GUEST.isJoin, true, 1),
    FIELD(14223, GUEST.dogID, 63, 63),
    FIELD(14224, GUEST.state, CharaStatus::REST, 6),
    FIELD(14225, GUEST.staySpotID, -1, 255, 255),
    FIELD(14227, GUEST.stayGoodsID, -2, 255, 254),
    FIELD(14229, GUEST.stayPosOnGoodsNum, -3, 255, 253),
    FIELD(14231, GUEST.stayAction, 10, 0, 10),
    FIELD(14233, GUEST.stayTimeCount, 70001, 0, 1, 17, 113),
    FIELD(14237, GUEST.playCount, 40002, 156, 66),
    FIELD(14239, GUEST.isMeet, 15, 15),
    FIELD(14240, GUEST.photoNumber, -1, 255, 255),
    FIELD(20641, P->favoGoods[63][99], 207, 207),
    FIELD(20642, P->oreiStockNumber, 100, 0, 100),
    FIELD(21043, P->oreiStock[99][3], 208, 208),
    FIELD(22040, GUEST.name, "g", 0, 1, 'g'),
    FIELD(22468, P->evflag[199], 6, 0, 0, 0, 6),
    FIELD(24489, SUB.dogID, 191, 191),
    FIELD(24508, SUB.keduya, 150, 0, 150),
    FIELD(30919, P->favoGoods[191][99], 209, 209),
    FIELD(32936, SUB.name, "s", 0, 1, 's'),
    FIELD(32968, P->botanStockNumber, 99, 0, 99),
    FIELD(33369, P->botanStock[99][3], 210, 210),
    FIELD(39615, AT.dogID, 195, 195),
    FIELD(39634, AT.keduya, 7000, 27, 88),
    FIELD(39636, AT.goodsFavo, 211, 211),
    FIELD(45886, AT.name, "v", 0, 1, 'v'),
    FIELD(65517, P->favoGoodsAt[195][99], 212, 212),
    FIELD(65524, P->backup_roomNumber, 1, 1),
    FIELD(65525, P->backup_useFoodID, 2, 2),
    FIELD(65526, P->backup_foodCharge, 96, 0, 96),
    FIELD(65588, P->backup_haveGoodsData[15], -2, 255, 255, 255, 254),
    FIELD(65603, P->backup_haveFoodNumber[11], 213, 213),
    FIELD(65604, P->backup_satonGoodsNumber, 49, 0, 49),
    FIELD(66012, P->backup_satonSpotGoods[49][3], -1, 255, 255),
    FIELD(66828, GUEST.keepCount, 40, 40),
    FIELD(66829, GUEST.ateFood, 2, 2),
};
// clang-format on

Bytes HandMadeImage() {
    // Bytes that no entry covers stay zero, so that a stray write shows up in the comparison.
    Bytes image(70000);
    for (const Field& field : FIELDS) std::ranges::copy(field.stored, image.begin() + field.offset);
    return image;
}

/// Bytes that a layout writes and those before it leave zero: the goods-use rows of ids 0-63, the sub dogs, and the
/// game mode with the rest of collect mode.
struct Addition {
    // The first layout that writes the bytes from `from` up to, but not including, `to`.
    int version;
    int from, to;
};
// An image of version 5, for example, has the first range but not the other three. Version 12 has
// two ranges, since bytes 57 and 58, gameMode and isGoodsBackupMode, lie far from the rest of what
// it added.
constexpr Addition ADDITIONS[] = {{3, 14242, 20642}, {11, 22472, 32968}, {12, 57, 59}, {12, 32968, 66518}};

/// As a layout of `version` would have written it: what later ones added is zero.
Bytes HandMadeImage(int version) {
    Bytes image = HandMadeImage();
    // The version is written over the 12 of the table entry, in the four bytes from 52.
    ByteCodec::ConnectWrite(version, image, 52, 4);
    // A negative version does not count as an old one, so -1 leaves the image whole, as 13 does.
    for (const auto [added, from, to] : ADDITIONS)
        if (version >= 0 && version < added) std::fill(image.begin() + from, image.begin() + to, 0);
    return image;
}

TEST_F(SaveImageTest, WritesEveryFieldAtItsOffsetAndNothingElse) {
    for (const Field& field : FIELDS) field.set();
    const Bytes expected = HandMadeImage();
    const Bytes& image = save().DataToBinary();
    ASSERT_EQ(image.size(), expected.size());
    // With no difference the position equals the length; otherwise the failure shows the offset of
    // the first wrong byte.
    EXPECT_EQ(std::ranges::mismatch(image, expected).in1 - image.begin(), image.count()) << "first wrong byte";
}

TEST_F(SaveImageTest, ReadsEveryFieldFromItsOffset) {
    Bytes image = HandMadeImage();
    image[10500] = 1; // The armour count that counts is the second.
    save().BinaryToData(image, false);
    for (const Field& field : FIELDS) EXPECT_TRUE(field.holds()) << field.name;
    EXPECT_EQ(GP::gSys->debugClockFowardSec, -2);
    // The base status comes from the master row of the stored dogID, 7, and not from the dog's
    // index, 15.
    EXPECT_EQ(DOG.b_status, GM->dogBaseStatus[7]);
}

TEST_F(SaveImageTest, TheAlbumCanBeLeftAlone) {
    save().albumDataNumber = 3;
    save().BinaryToData(HandMadeImage(), true);
    // With true the album keeps its count of 3 and its empty last entry, though the image has 240
    // and 9998; the battles are read as usual.
    EXPECT_EQ((Ints{save().albumDataNumber, save().albumData[239], save().listupBattleNumber}), (Ints{3, 0, 50}));
}

TEST_F(SaveImageTest, EachOldVersionIsReadAsFarAsItGoesAndSteppedUp) {
    for (const int version : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(version);
        ColdStart();
        // What the reader passes over keeps what it held.
        save().favoGoods[63][99] = 9;
        // Set after the cold start, which would wipe them, to values that differ from both the
        // image and an empty game.
        SUB.name = AT.name = "kept";
        save().backup_foodCharge = 7;
        save().BinaryToData(HandMadeImage(version), false);
        // A version that no layout has is read as the current one.
        const auto passedOver = [version](int added) { return version >= 0 && version < added; };
        // Version 10, say, has the goods rows (207), but neither the sub dogs nor the parked room,
        // so "kept" and 7 remain.
        EXPECT_EQ(save().favoGoods[63][99], passedOver(3) ? 9 : 207);
        EXPECT_EQ(SUB.name, passedOver(11) ? "kept" : "s");
        EXPECT_EQ(AT.name, passedOver(12) ? "kept" : "v");
        EXPECT_EQ(save().backup_foodCharge, passedOver(12) ? 7 : 96);

        save().CheckSDataVersion();
        // Each step applies to its own version and to all older ones, so an old image goes through
        // every step from its version on. Version 8 keeps callCount, evflag and token, but has
        // chirashiTimeCount, roomPosY and the mode reset.
        const auto upTo = [version](int last) { return version >= 0 && version <= last; };
        EXPECT_EQ(save().sdataVersion, 12);
        EXPECT_EQ((Ints{save().oreiStockNumber, GUEST.name.empty(), GUEST.playCount, save().callCount}),
                  upTo(4) ? (Ints{0, true, 0, 0}) : (Ints{100, false, 40002, 201}));
        EXPECT_EQ(save().evflag[199], upTo(6) ? 0 : 6);
        EXPECT_EQ(save().token[19], upTo(7) ? 0 : 258);
        EXPECT_EQ(save().chirashiTimeCount, upTo(8) ? 0 : 203);
        EXPECT_EQ(save().roomPosY, upTo(9) ? -1 : -300);
        EXPECT_EQ((Ints{save().gameMode, save().lastUseFoodID}), upTo(11) ? (Ints{0, 3}) : (Ints{2, 5}));
    }
}

TEST_F(SaveImageTest, AnOldVersionBesideWhatOnlyALaterLayoutWritesIsDamagedAndReadAsTheCurrentOne) {
    for (int version = 0; version < 12; ++version) {
        for (const auto [added, from, to] : ADDITIONS) {
            for (const int at : {from, to - 1}) {
                SCOPED_TRACE(fmt::format("version {}, byte {}", version, at));
                ColdStart();
                Bytes image = HandMadeImage(version);
                image[at] = 1;
                save().BinaryToData(image, false);
                // Version 5 with a 1 at byte 22472 is damaged, as the sub dogs came with 11; with
                // a 1 at 14242 it is not, as the goods rows came with 3.
                const bool isDamaged = version < added;
                EXPECT_EQ(save().sdataVersion, isDamaged ? 12 : version);
                // Nothing of the current layout is stepped up as an old one's.
                save().CheckSDataVersion();
                const auto upTo = [&](int last) { return !isDamaged && version <= last; };
                EXPECT_EQ((Ints{save().oreiStockNumber, save().token[19], save().roomPosY}),
                          (Ints{upTo(4) ? 0 : 100, upTo(7) ? 0 : 258, upTo(9) ? -1 : -300}));
            }
        }
    }
}

TEST_F(SaveImageTest, LongTextsAreCutBetweenCharactersAndSpareTheirNeighbours) {
    // One byte and then a hundred characters of three, 301 bytes in all. The leading "a" puts the
    // boundaries at 1, 4, 7 and so on, so a cut at a multiple of three would split a character.
    const std::string long3 = "a" + replaceAll(std::string(100, 'x'), "x", "あ");
    const auto texts = [] {
        return std::array{&P->lastTime,         &P->playerName, &P->nextEventFile, &P->nextEventName,
                          &P->transferDataName, &DOG.name,      &GUEST.name};
    };
    for (const Field& field : FIELDS) field.set();
    for (std::string* text : texts()) *text = long3;
    const Bytes image = save().DataToBinary();
    ColdStart();
    save().BinaryToData(image, false);

    Ints lengths;
    for (const std::string* text : texts()) {
        EXPECT_TRUE(long3.starts_with(*text));
        lengths.push_back(static_cast<int>(text->size()));
    }
    // Every length is 1 more than a multiple of three. lastTime, for one, has bytes 0 to 31;
    // without the two for its length 30 remain, in which "a" and nine characters, 28 bytes, fit
    // and a tenth would not.
    EXPECT_EQ(lengths, (Ints{28, 31, 25, 64, 19, 28, 28}));
    // These lie behind lastTime, nextEventName and the dog's name, where an overlong text would
    // have run into them.
    EXPECT_EQ((Ints{GP::gSys->debugClockFowardSec, save().appOnCount, DOG.state}), (Ints{-2, 65536, 3}));
}

TEST_F(SaveImageTest, TheLastTwoArmoursComeBackUnworn) {
    // Only 98 armour wearers are stored, up to byte 10900. The next two bytes belong to
    // patrolCoolDown[0], which therefore must stay 0, and these two wearers come back as -1.
    save().haveArmorEquiper[98] = save().haveArmorEquiper[99] = 3;
    save().BinaryToData(save().DataToBinary(), false);
    EXPECT_EQ((Ints{save().haveArmorEquiper[98], save().haveArmorEquiper[99], save().patrolCoolDown[0]}),
              (Ints{-1, -1, 0}));
}

TEST_F(SaveImageTest, AVisitorInTheRoomStillOwesItsGiftAfterAColdStart) {
    GUEST.state = AT.state = CharaStatus::STAY;
    GUEST.stayTimeCount = 9;
    const Bytes image = save().DataToBinary();
    ColdStart();
    save().BinaryToData(image, false);
    // The table has no stored stayTimeMax for guests or visitors; after loading it follows from
    // the state and the count: 9 for the staying guest, 1 for the visitor, whose count was not set
    // here, and 0 for a guest who is not staying.
    EXPECT_EQ((Ints{GUEST.stayTimeMax, AT.stayTimeMax, GM->guestStatus[0].stayTimeMax}), (Ints{9, 1, 0}));
}

TEST_F(SaveImageTest, ImpossibleValuesAreMended) {
    Bytes image(70000, 255);
    ByteCodec::ConnectWrite(12, image, 52, 4);
    image[1183] = 8; // The first dog's id: one past the master data.
    save().BinaryToData(image, false);
    save().setLoadData();
    // Counts of plain entries are held to the size of their tables, such as 50 or 100. Lists of
    // ids end up empty instead, because their entries are looked up and dropped.
    EXPECT_EQ((Ints{save().haveItemNumber, save().haveExItemNumber, save().haveWeaponNumber, save().haveArmorNumber,
                    save().listupQuestNumber, save().listupBattleNumber, save().satonGoodsNumber,
                    save().backup_satonGoodsNumber, save().oreiStockNumber, save().botanStockNumber,
                    save().albumDataNumber, save().orderedQuestNumber, save().orderedQuestSetDogs[1][0]}),
              (Ints{0, 0, 0, 0, 0, 0, 50, 50, 100, 100, 240, 3, 4})); // nothing has the id 65535
    EXPECT_EQ((Ints{save().roomNumber, save().backup_roomNumber, save().gameMode, save().gettingFuda,
                    GM->dogStatus[1].equipWeaponID, GM->dogStatus[1].equipArmorID, save().backup_useFoodID}),
              (Ints{0, 0, GAME_MODE_UNCHOSEN, 0, 0, 0, 0}));
    // Volume 5 is passed on as 50. lastUseFoodID may stay at 15, the most that half a byte holds.
    EXPECT_EQ((Ints{save().bgmVolume, save().seVolume, GP::gAp->bgmVolume, save().useFoodID, save().foodCharge,
                    save().lastUseFoodID, save().dogNotifNumber, save().itemSort[0]}),
              (Ints{5, 5, 50, 0, 0, 15, 0, 0}));
    // Id 8 has no master row, so the dog falls back to 0 and does not count as joined.
    EXPECT_EQ((Ints{GM->dogStatus[0].dogID, GM->dogStatus[0].isJoin, GM->dogStatus[0].b_status[0]}), (Ints{0, 0, 50}));
    EXPECT_EQ((Strings{GM->guestStatus[13].name, GM->guestStatus[14].name}), (Strings{"guest-en", ""}));
}

TEST_F(SaveImageTest, ListedDutiesAndBattlesAreOnlyThoseTheDataHasAsSuch) {
    // An id inside the index that the data lacks finds row 0, duty 19, and would be played as that.
    save().listupQuest[0] = 300, save().listupQuest[1] = 19, save().listupQuest[2] = 510, save().listupQuest[3] = 5000;
    save().listupQuestNumber = 4;
    save().listupBattle[0] = 19, save().listupBattle[1] = 812, save().listupBattle[2] = 510,
    save().listupBattle[3] = -1;
    save().listupBattleNumber = 4;
    save().setLoadData();
    EXPECT_EQ((Ints{save().listupQuestNumber, save().listupQuest[0], save().listupQuest[1]}), (Ints{2, 19, 510}));
    // A duty is not fought: it has no stage.
    EXPECT_EQ((Ints{save().listupBattleNumber, save().listupBattle[0]}), (Ints{1, 510}));
}

TEST_F(SaveImageTest, AnOrdersRewardEndsBeforeAnItemThatIsNotThere) {
    // REWARD_END goes in place of the first missing item, 950 here, and the entries behind it are
    // left as they are.
    save().orderedQuestReward[0] = {6, 120, 5, 1003, 2099, 950, 7, REWARD_END, 0, 1};
    save().orderedQuestReward[1] = {6, 120, 3500, 5, REWARD_END};
    // Here 950 stands behind the end already and is not looked at.
    save().orderedQuestReward[2] = {6, 120, 5, REWARD_END, 950};
    save().setLoadData();
    EXPECT_EQ(save().orderedQuestReward[0], (RewardList{6, 120, 5, 1003, 2099, REWARD_END, 7, REWARD_END, 0, 1}));
    EXPECT_EQ(save().orderedQuestReward[1], (RewardList{6, 120, REWARD_END, 5, REWARD_END}));
    EXPECT_EQ(save().orderedQuestReward[2], (RewardList{6, 120, 5, REWARD_END, 950}));
}

TEST_F(SaveImageTest, APendingEventStaysOnlyWhenItsEventerIsThere) {
    const std::string there = TamLib_Event::GetEventNameList("Events/test_master").front();
    // Only the first pair is whole: the second has a known file and an unknown name, the third an
    // unknown file.
    const std::pair<std::string, std::string> events[] = {
        {"test_master", there}, {"test_master", "NO_SUCH"}, {"qq", there}};
    Ints pending;
    for (const auto& [file, name] : events) {
        save().nextEventOn = NEXT_EVENT_PENDING;
        save().nextEventFile = file, save().nextEventName = name;
        save().setLoadData();
        pending.push_back(save().nextEventOn);
    }
    EXPECT_EQ(pending, (Ints{NEXT_EVENT_PENDING, 0, 0}));
}

TEST_F(SaveImageTest, OnlyDogsWithAFigureStayJoined) {
    for (const int dog : {0, 3, 4, 7}) DogStatus::EntryNewDog(GM->dogStatus[dog], dog);
    save().setLoadData();
    EXPECT_EQ(
        (Ints{GM->dogStatus[0].isJoin, GM->dogStatus[3].isJoin, GM->dogStatus[4].isJoin, GM->dogStatus[7].isJoin}),
        (Ints{1, 1, 0, 0}));
}

TEST_F(SaveImageTest, UnknownWeaponsLeaveTheListWithTheirWearersAndTheRestKeepTheirOrder) {
    // Weapon 300 is unknown and goes together with its wearer 1. Weapon 7 moves up to slot 1, and
    // its wearer 40, who does not exist, becomes NOBODY.
    save().haveWeaponList[0] = 5, save().haveWeaponList[1] = 300, save().haveWeaponList[2] = 7;
    save().haveWeaponEquiper[0] = 2, save().haveWeaponEquiper[1] = 1, save().haveWeaponEquiper[2] = 40;
    save().haveWeaponNumber = 3;
    save().setLoadData();
    EXPECT_EQ((Ints{save().haveWeaponNumber, save().haveWeaponList[0], save().haveWeaponList[1],
                    save().haveWeaponEquiper[0], save().haveWeaponEquiper[1]}),
              (Ints{2, 5, 7, 2, SaveData::NOBODY}));
}

TEST_F(SaveImageTest, NoiseOfAnyLengthDecodesAndEncodesAgain) {
    std::mt19937 noise(1);
    for (const int length : {0, 1, 55, 1200, 66838, 69999, 70000, 70001, 200000}) {
        Bytes image(length);
        // Passed by reference, for a copy would start each length from the same numbers again.
        std::ranges::generate(image, std::ref(noise));
        // The four version bytes end at 55, so shorter images have no room for them.
        if (length > 56) ByteCodec::ConnectWrite(12, image, 52, 4);
        save().BinaryToData(image, false);
        save().CheckSDataVersion();
        save().setLoadData();
        // The first encoding may differ from the noise, since values were mended; from then on
        // decoding and encoding must change nothing.
        const Bytes first = save().DataToBinary();
        save().BinaryToData(first, false);
        EXPECT_TRUE(save().DataToBinary() == first) << length;
    }
}

} // namespace
