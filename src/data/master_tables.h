#pragma once

#include <string>

#include "data/game_enums.h"
#include "data/master_records.h"
#include "platform/table.h"

class TamLib_Event;

/// The blocks of "Events/evt00_data", by the number that follows the entry command.
enum MasterBlock : int {
    MASTER_PADDING = 1,
    MASTER_PLACE_PATTERNS = 9,
    MASTER_GOODS = 11,
    MASTER_FINDS = 12,
    MASTER_DUTIES = 13,
    MASTER_CHARACTERS = 15,
    MASTER_ITEMS = 16,
    MASTER_BATTLE = 17,
    MASTER_EVENTS = 18,
};

/// The game's read-only tables, compiled from content/data/ and loaded during the first loading.
/// A table with a count beside it is filled in reading order; the others are indexed by id.
class MasterTables {
public:
    /// Reads one block of records from the running eventer. An unknown number reads nothing.
    void LoadMasterBlock(int loadNumber, TamLib_Event& script);

    /// The row of an id, through its index table. An id that the data lacks gives row 0.
    GoodsData& GoodsByUID(int uid) { return goodsData[goodsDataIndexFromUID[uid]]; }
    PatrolData& FindByID(int findID) { return patrolData[patrolDataIndex[findID]]; }
    QuestData& DutyByID(int dutyID) { return dutyQuestData[dQuestIndex[dutyID]]; }
    /// The data has a duty or battle of that id, which DutyByID alone cannot tell from row 0.
    bool HasDuty(int dutyID) const {
        return dQuestIndex.has(dutyID) && dutyQuestData[dQuestIndex[dutyID]].qid == dutyID;
    }

    // Goods
    Table<GoodsData, 100> goodsData;
    int goodsDataNumber = 0;
    Table<int, 3000> goodsDataIndexFromUID;
    Table<GoodsInuPosData, 200> goodsInuPosData;
    int goodsInuPosDataNumber = 0;

    // Place patterns: the ways to use a seat
    int dogActionLength = 0;                 ///< number of poses
    List<int> placePatternAction;            ///< per pattern, the goods action that it sets
    Table<List<List<int>>, 192> dogPPattern; ///< weight by [character id][pattern][pose]

    // Shops by [shop][row]: n is the ordinary shop, at collect mode's, w the white dogs'
    Table<List<GoodsShopData>, 10> nGShopData, atGShopData, wGShopData;
    Table<int, 10> nGShopDataNumber, atGShopDataNumber, wGShopDataNumber;
    Table<List<GoodsShopData>, 10> nFShopData, wFShopData;
    Table<int, 10> nFShopDataNumber, wFShopDataNumber;
    Table<List<ShopData>, 5> shopAllData, wShopAllData;
    Table<int, 5> shopAllDataNumber, wShopAllDataNumber;

    // Patrol finds and duties
    Table<PatrolData, 250> patrolData;
    int patrolDataNumber = 0;
    Table<int, 1000> patrolDataIndex;
    Table<QuestData, 250> dutyQuestData;
    int dutyQuestNumber = 0;
    Table<int, 1000> dQuestIndex;
    Table<int, 700> reportHeaderID;                ///< per report, the duty that it opens
    Table<std::string, 700> reportHeaderEventFile; ///< per report, its eventer in "evt01_quest"
    Table<QuestLogTitle, 100> qLogTitle;
    Table<List<QuestLogList>, 100> qLogList;
    int qLogTitleNumber = 0;

    // Characters
    Table<Table<int, 5>, INU_NUMBER_MAX> dogBaseStatus;  ///< HP, attack, defence, speed, magic
    Table<Table<int, 3>, INU_NUMBER_MAX> dogQuestStatus; ///< mind, intelligence, vitality
    Table<int, INU_NUMBER_MAX> dogColorNumber;
    Table<Table<std::string, 3>, INU_NUMBER_MAX> dogColorName;
    Table<GiftBotanData, 256> charaGiftBotanData;
    Table<GuestGiftData, 64> guestGiftData;
    int guestDataNumber = 0;
    Table<SubDogData, SUBDOG_NUMBER_MAX> subDogData;
    int subDogDataNumber = 0;
    Table<AtDogData, ATDOG_NUMBER_MAX> atDogData;
    int atDogDataNumber = 0;

    // Who is in the notebooks, and on how many pages
    Table<int, 30> guestBookList;
    int guestBookNumber = 0;
    Table<int, 30> subDogBookList;
    Table<int, 50> atDogBookList;
    int listupDogCountAt = 0;
    int listupGuestCountAt = 0;
    int guestPage = 0;
    int dogPage = 0;
    int atDogPage = 0;
    int atGuestPage = 0;

    // Items and equipment
    Table<SachiItemData, 100> sachiItem;
    Table<QuestItemData, 200> questItem;
    Table<List<AreaDropData>, 2> areaDrop; ///< [0] by patrol area, [1] by sub dog
    Table<WeaponData, 100> weaponData;
    Table<ArmorData, 100> armorData;
    Table<int, 30> weaponSortData, armorSortData;
    Table<int, 100> toolSortData;
    int weaponSortNumber = 0;
    int armorSortNumber = 0;
    int toolSortNumber = 0;
    Table<std::string, 110> aEffectName;
    Table<TreasureData, 20> treasureData;

    // Battle
    Table<int, 500> armMotionIndex; ///< a motion id's row in the tables below
    Table<int, 500> armMotionX, armMotionY, armMotionNext, armMotionBaseAdd, armMotionTargetAdd;
    Table<float, 500> armMotionHR, armMotionTR;
    Table<List<int>, 100> armSetData; ///< per action, `armDataLength` values a step
    Table<int, 100> armSetDataTime;
    Table<List<int>, 300> effectSetData; ///< per script, `efDataLength` values a step
    Table<int, 300> effectStepLength;
    Table<std::string, 30> effectFileName;
    Table<SkillData, 200> skillData;
    Table<BattleStageData, 100> bStageData;
    Table<std::string, 30> enemyName;
    Table<Table<int, 10>, 30> enemyStatusData; ///< five stats, picture, three skills, stun resistance
    Table<int, 30> enemyGageSize;
    Table<Table<int, 12>, 30> enemyStatusRegElement;
    Table<YOmakaseBattleData, 30> yOmakaseBData;
    int yOmakaseBDataNumber = 0;

    // Automatic events and talk
    Table<AutoEventData, 20> autoEventFirst;
    int autoEventFirstNumber = 0;
    Table<AutoEventData, 50> autoEventMain;
    int autoEventMainNumber = 0;
    Table<AutoEventData, 20> autoEventWork;
    int autoEventWorkNumber = 0;
    Table<List<std::string>, 6> yatsuTalkTitle;         ///< four times of day, any time, the default
    Table<Table<List<std::string>, 5>, 4> wanTalkTitle; ///< by [dog][four times of day, any time]
    Table<Table<List<int>, 5>, 4> wanTalkColor;         ///< the coat that a talk needs; 0 for any
};
