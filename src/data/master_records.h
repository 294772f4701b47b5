#pragma once

#include <string>

#include "data/game_enums.h"
#include "platform/image.h"
#include "platform/table.h"

// The rows of the master tables. The loader fills them once, with texts in the language of the run.
// In a table that is indexed by id, a row that the data leaves out has `inData` false.

/// A goods item of the room, or a food.
struct GoodsData {
    int uid = 0;
    std::string name;
    std::string cName; ///< the name in the catalogue; may be empty
    std::string cNameShort;
    std::string structureName; ///< "Structure/..."; its template is "Goods/" + this
    std::string prefabName;
    std::string catalogName; ///< its picture under "Images/GoodsCatalog/"
    SpriteRef spriteImage;   ///< set by the catalogue
    int areaSize = 0;        ///< 0 takes a small spot, 1 a large one
    std::string info;
    int kind = 0; ///< catalogue tab
    std::string shopInfo;
    int setSpotNumber = 0;          ///< number of seats
    Table<int, 6> setSpotDataIndex; ///< per seat, its row of `goodsInuPosData`
};

/// One seat on a goods item.
struct GoodsInuPosData {
    int pid = 0;
    int goodsID = 0;
    int actionCount = 0;
    Table<int, 10> actionNum;              ///< the place patterns of this seat
    Table<int, ATDOG_NUMBER_MAX> favorate; ///< liking per character id
};

/// A row of a goods shop or a food shop.
struct GoodsShopData {
    int pid = 0;  ///< goods uid
    int pack = 0; ///< servings per purchase
    int price = 0;
    int pKind = 0; ///< a Currency
    int onShopFlag = 0;
    int newArrivalFlag = 0;
};

/// Something a dog can find on patrol.
struct PatrolData {
    int pID = 0;
    std::string found_any;
    int setupQuestID = 0;
    std::string notification;
    int clearSetFlag = 0; ///< event flag set at the first report
    int foundRate = 0;
    Table<int, 4> rateFlag; ///< quest flag numbers; each adds its `rateFlagAdd` while set
    Table<int, 4> rateFlagAdd;
    int needPPower = 0;
    int repeatEnableTime = 0; ///< world steps; 0 is found only once
    int foundItem = 0;
};

/// A duty, or a battle when `cost_time` is 0.
struct QuestData {
    int qid = 0;
    std::string title;
    std::string info_short;
    std::string info_long;
    int cost_time = 0; ///< hours
    int dogLimit = 0;
    int needItem = 0;
    int reward_toku = 0;
    int reward_money = 0;
    Table<int, 3> reward_item;
    Table<int, 3> reward_itemRate;
    int reward_item_number = 0;
    int report_complate = 0;
    int report_faild = 0;
    int report_pattern = 0;
    int successRateBase = 0; ///< percent; a battle keeps its stage here
    Table<int, 3> needStatusValue;
    Table<int, 3> needStatusRate;
    int iconGenre = 0;
    int clearOnFlag = 0; ///< quest flag number, 0 for none
};

/// A story of the quest log.
struct QuestLogTitle {
    std::string name;
    int pageNumber = 0;
    int replayFlag = 0;
    int dispPageNumber = 0; ///< set by the quest log
};

/// One page of such a story.
struct QuestLogList {
    int questID = 0;
    int fullOpenFlag = 0;
    int dispFlag = 0;
    int replayFlag = 0;
};

/// A treasure, which is sold as soon as it is brought home.
struct SachiItemData {
    bool inData = false;
    std::string name;
    int price = 0;
    int icon = 0;
    int baseRare = 0;
};

/// A tool or a valuable.
struct QuestItemData {
    /// Valuables cannot be sold and are held in a list of their own.
    bool IsValuable() const { return price < 1; }

    bool inData = false;
    std::string name;
    std::string info;
    int genre = 0;
    int icon = 0;
    int baseRare = 0;
    int price = 0;
    int maxValue = 0; ///< stack limit
};

/// The treasures of a patrol area, or of a sub dog's outings.
struct AreaDropData {
    bool inData = false;
    std::string name;
    int baseRate = 0;
    int itemNumber = 0;
    int itemTotalRate = 0;
    Table<int, 20> itemID;
    Table<int, 20> itemRate;
};

struct WeaponData {
    bool inData = false;
    std::string name;
    std::string info; ///< starts with a newline
    int genre = 0;
    int icon = 0;
    int baseRare = 0;
    int basePower = 0;
    std::string baseSkillName;
    int exSkills = 0;                            ///< replaces every dog's second skill; 0 for none
    Table<Table<int, 2>, INU_NUMBER_MAX> skills; ///< per main dog
};

struct ArmorData {
    /// One line for each bonus, such as "Atk+3 "; empty when the armour has none.
    static List<std::string> GetEffectString(const ArmorData& armorData);

    bool inData = false;
    std::string name;
    std::string info; ///< starts with a newline
    int def = 0;
    int eva = 0;
    int mag = 0;
    int hp = 0;
    int str = 0;
    int speed = 0;
    Table<int, 3> exEffect; ///< indexes `aEffectName`; 0 for none
    Table<int, 3> exPower;
    int icon = 0;
    int baseRare = 0;
};

/// A row of the item shop.
struct ShopData {
    int productKind = 0; ///< a ProductKind
    int productID = 0;
    int upFlag = 0;
    int price = 0;
    int priceGenre = 0; ///< a Currency
    int haveMax = 0;
    int newArrivalFlag = 0;
    int soldOutFlagNumber = 0;
    List<int> soldOutFlag; ///< one event flag per piece in stock; none means unlimited
    int zaiko = 0;         ///< pieces left; set by the shop
};

/// A battle's treasure chest.
struct TreasureData {
    bool inData = false;
    Table<int, 4> sachiID;
    Table<int, 4> getValue;
    Table<int, 4> getRate; ///< percent
};

struct SkillData {
    bool inData = false;
    std::string name;
    int kind = 0; ///< genre * 10 + variant
    int element = 0;
    int power = 0;
    int crit = 0;
    int acc = 0;
    int area = 0;
    int addEffect = 0;
    int addRate = 0;
    int addTarget = 0;
    int speed = 0;
    int target = 0;
    int action = 0;
    int hitAction = 0;
    int hitEffect = 0; ///< effect script, EFFECT_REACTION_BASE and up
    std::string log;
    std::string hitlog;
    int simPower = 0;
    std::string skillInfo;
    int counterGenre = 0;
    Table<int, 3> powerReview; ///< what auto duty thinks of it: attack, healing, support
    int needSpeedReview = 0;
};

struct BattleStageData {
    bool inData = false;
    int dID = 0;
    std::string stageFileName;
    std::string eventDataName;
    int pointNumber = 0;
    List<int> pointPos; ///< 0-100 along the way
    List<int> pointIcon;
};

/// What the guide recommends for one battle; the tables of three are per party slot.
struct YOmakaseBattleData {
    bool CheckIsRecItem(int useTool) const;
    bool IsRecItemEnable() const;

    int dogNumber = 0;
    int targetBattlesID = 0;
    Table<int, 3> recWeapon;
    Table<int, 3> recArmor;
    Table<int, 3> recTool;
    int recToolNumber = 0;
    Table<int, 3> dogID;
    Table<int, 3> dogAtkPar;
    Table<int, 3> dogHealPar;
    Table<int, 3> dogSptPar;
    Table<int, 3> dogArmorStr;
    Table<int, 3> dogArmorSpd;
    Table<int, 3> dogArmorMag;
    int recDef = 0;
    int defPar = 0;
    int redMDef = 0;
    int mdefPar = 0;
    Table<Table<int, 2>, 4> regPar; ///< rows of armour effect and weight
    int multiAttackPar = 0;
};

struct GuestGiftData {
    bool inData = false;
    int giveZeniMin = 0;
    int giveZeniMax = 0;
    int giveTokuRate = 0;
    int giveTokuMin = 0;
    int giveTokuMax = 0;
    int stayCoolDown = 0; ///< hours of rest after a stay
    std::string guestDefName;
    std::string guestParsonal;
    std::string guestSpecies;
    std::string guestSpecial;
    std::string guestKariName; ///< shown until the guest is in the notebook
    int fudaSwitch = 0;
    Table<std::string, 2> infomation;
};

struct GiftBotanData {
    int zeniMin = 0;
    int zeniMax = 0;
    int tokuRate = 0;
};

struct SubDogData {
    bool inData = false;
    int sdID = 0;
    std::string defaultName;
    std::string blindName;
    std::string seikaku; ///< personality
    std::string kensyu;  ///< breed
    int defKeduya = 0;   ///< coat gloss * 100
    Table<std::string, 2> yatsuComment;
};

/// A visiting dog of collect mode.
struct AtDogData {
    bool inData = false;
    std::string defName;
    std::string personality;
    std::string breed;
    int coat = 0;
    int zeniMin = 0;
    int zeniMax = 0;
    int tokuRate = 0;
    int comeRate = 0;  ///< out of 255
    int stayTimer = 0; ///< hours
    int comeCast = 0;  ///< hours of rest
};

/// A script that starts by itself once its flag holds.
struct AutoEventData {
    int checkFlag = 0;
    std::string eventFileName;
    std::string eventDataName;
    int uiDisp = 0;
    int gameMode = 0;
    int checkPhase = 0;
    bool isEnableSkip = false;
};
