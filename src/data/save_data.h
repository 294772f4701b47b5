#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/chara_status.h"
#include "data/flags.h"
#include "data/game_enums.h"
#include "platform/table.h"

/// The columns of `satonSpotGoods`.
enum PlacedGoodsColumn : int {
    SATON_SPOT,
    SATON_GOODS,
    SATON_ACTION,
    SATON_USER, ///< the character whose place pattern set the action, or -1
};

/// The columns of `oreiStock` and `botanStock`.
enum GiftColumn : int { OREI_GIVER, OREI_KIND, OREI_VALUE };

/// Values of `orderedQuestProgress`.
enum OrderProgress : int { ORDER_WAITING, ORDER_WORKING, ORDER_SUCCEEDED, ORDER_FAILED };

/// Bits of `nextEventOn`.
enum NextEventBit : int { NEXT_EVENT_PENDING = 1, NEXT_EVENT_SKIPPABLE = 2 };

/// Bit numbers of `yOmakaseMode`.
enum OmakaseMode : int { OMAKASE_DUTY = 0, OMAKASE_BATTLE = 2 };

/// Values of `trasferPhase`.
enum TransferPhase : int {
    TRANSFER_NONE = 0,
    TRANSFER_UPLOADING = 1,
    TRANSFER_CODE_ISSUED = 10,
    TRANSFER_CANCELLED = 20,
};

/// Everything that is kept of one player. With the characters' status it encodes into the save image.
class SaveData {
public:
    static constexpr int SDATA_VERSION = 12;
    static constexpr int IMAGE_SIZE = 70000;
    static constexpr int SECTIONS_END = 66838; ///< where the last section ends; the rest of the image is zero
    static constexpr int ALBUM_MAX = 240;
    static constexpr int NOBODY = -1; ///< the equipper of what no dog wears
    static constexpr int DEFAULT_ROOM_POSITION = -1;

    /// The sections of the image.
    enum SPOS : int {
        TIME,
        SETTING,
        ITEMS,
        FLAGS,
        ETS,
        RESERVED,
        SATGOODS,
        PLAYDATA,
        DOGDATA,
        NOTIF,
        LISTUPQUEST,
        EQUIPS,
        COOLDOWN,
        LISTUPBATTLE,
        ALBUMDATA,
        GUEST_DATA,
        FAVO_DATA,
        OREI_DATA,
        GUEST_NAME,
        FLAGS2,
        SUBDOG_DATA,
        FAVO_DATA_SD,
        SUBDOG_NAME,
        OREI_BOTAN_DATA,
        ATDOG_DATA,
        ATDOG_NAME,
        FAVO_DATA_AT,
        MODE_BACKUP,
        GUEST_DATA_EX,
        LENGTH
    };

    using PlacedGoods = Table<Table<int, 4>, 50>;              ///< by [row][PlacedGoodsColumn]
    using GiftStock = Table<Table<int, 4>, 100>;               ///< by [gift][GiftColumn]
    using GoodsHistory = Table<Table<std::uint8_t, 100>, 200>; ///< by [character id]; goods uids, newest first

    SaveData();

    /// A new game's defaults. Fields that a fresh record already has right are left alone.
    void initSaveData();
    /// Stamps the record with the game clock's time.
    void SetTimeNow(int addSec = 0);

    // Tools and valuables (Ex): a list of ids, and a count per id up to the item's stack limit.
    void GetItem(int iID, int val);
    void ReduceItem(int iID, int val, bool removeList);
    void SortChangeItem(int sPos, int dPos);
    void GetExItem(int iID, int val);
    void ReduceExItem(int iID, int val, bool removeList);
    void SortChangeExItem(int sPos, int dPos);

    // Weapons and armours: one list entry each. A full list takes nothing more; Reduce... takes a list place.
    void GetWeapon(int iID);
    void ReduceWeapon(int reduceNumber);
    void SortChangeWeapon(int sPos, int dPos);
    void GetArmor(int iID);
    void ReduceArmor(int reduceNumber);
    void SortChangeArmor(int sPos, int dPos);

    /// The album's capacity, which grows with every coat colour unlocked.
    int GetMaxPicture() const;

    /// Parks the duty-mode room in the backup fields while collect mode runs.
    void BackupGoodsAndMoney();
    /// Empties the room and the wallet; refuses (false) unless the room is parked.
    bool RemoveGoodsAndoMoney();
    /// Brings a parked room back.
    void ReloadGoodsAndMoney();

    void SetNowSavedataTransfer(int phase);
    /// Lets `count` world steps of the transfer phase pass.
    void CheckTransfer(int count);
    /// Raises the transfer reminder exactly while a code waits to be used.
    void ResetTransferEvent();

    /// Takes the live event flags and rebuilds `savedata`. Writes no file.
    void setSaveData();
    /// Encodes the record and the characters into `savedata`.
    const Bytes& DataToBinary();
    /// Decodes as much as the image's version holds; a version that cannot have written the image counts as the
    /// current one. A short image counts as padded with zeros.
    void BinaryToData(std::span<const std::uint8_t> image, bool isNotLoadAlbumData);
    /// For an image from outside: it is whole, and no count in it is past its table's end. Changes nothing.
    static bool IsSoundImage(std::span<const std::uint8_t> image);
    /// Steps a decoded record up to SDATA_VERSION.
    void CheckSDataVersion();
    /// Hands the decoded flags, volumes and names to the running game, mending what is out of range.
    void setLoadData();
    /// Gives the scripts' name placeholders the current names.
    void ResetPlayerDogNames() const;
    void ResetBlankGuestName() const;

    int sdataVersion = 0;
    std::string lastTime;
    int lastPlayTimeSec = 0;
    int debugBackTimeMin = 0;
    int inuMathSecCount = 0; ///< seconds carried toward the next world step
    int appOnCount = 0;
    int userID = 0;
    std::string playerName;
    Table<int, EVENT_FLAG_WORDS> evflag;

    // Options
    int bgmVolume = 0; ///< 0-10
    int seVolume = 0;
    int notice = 0;
    int vibrationEnable = 0;
    int roomSpeed = 0;
    int dogListMode = 0;
    Table<int, 10> itemSort;
    bool isAdsButtonHold = false;
    bool ppAgree = false;
    int gameMode = 0; ///< a GameMode

    // Wallet
    int haveMoney = 0;
    int haveToku = 0;
    Table<int, 2> haveModeMoney; ///< kept for each game mode while the other runs
    Table<int, 2> haveModeToku;
    Table<int, 20> token; ///< mirrors the count of charm k
    Table<int, 4> stockGoldCount;
    Table<int, 4> stockGold;

    // Belongings
    Table<int, 200> haveItemList;
    int haveItemNumber = 0;
    Table<int, 200> haveItemValue; ///< by item id, not by list place
    Table<int, 200> haveExItemList;
    int haveExItemNumber = 0;
    Table<int, 200> haveExItemValue;
    Table<int, 100> haveWeaponList;
    Table<int, 100> haveWeaponEquiper;
    int haveWeaponNumber = 0;
    Table<int, 100> haveArmorList;
    Table<int, 100> haveArmorEquiper;
    int haveArmorNumber = 0;
    bool dogColorEnable = false;
    Table<int, DOG_STATUS_MAX> dogHairUnlock; ///< per dog, one bit per coat colour

    // The room
    int roomNumber = 0;
    int roomPosX = 0;
    int roomPosY = 0;
    Table<int, 16> haveGoodsData; ///< one bit per goods uid
    PlacedGoods satonSpotGoods;
    int satonGoodsNumber = 0;
    Table<int, 12> haveFoodNumber;
    int useFoodID = 0;
    int lastUseFoodID = 0;
    int foodCharge = 0;
    bool reCheckStay = false;

    // The duty-mode room while collect mode runs
    bool isGoodsBackupMode = false;
    int backup_roomNumber = 0;
    Table<int, 16> backup_haveGoodsData;
    PlacedGoods backup_satonSpotGoods;
    int backup_satonGoodsNumber = 0;
    Table<int, 12> backup_haveFoodNumber;
    int backup_useFoodID = 0;
    int backup_foodCharge = 0;

    // Patrols and duties
    Table<DogNotifData, 100> dogNotif;
    int dogNotifNumber = 0;
    Table<int, 1000> patrolCoolDown; ///< world steps, by find id
    Table<int, 100> listupQuest;
    int listupQuestNumber = 0;
    Table<int, 50> listupBattle;
    int listupBattleNumber = 0;
    int yOmakaseMode = 0;
    int yOmakaseCoolDown = 0;

    // The three order slots
    int orderedQuestNumber = 0;
    Table<int, 3> orderedQuest;
    Table<Table<int, 5>, 3> orderedQuestSetDogs; ///< the number of dogs, then their ids
    Table<int, 3> orderedQuestProgress;
    Table<int, 3> orderedQuestIsOmakase;
    Table<int, 3> orderedQuestProgTimer;
    Table<int, 3> orderedQuestSetItem;
    Table<Table<int, 10>, 3> orderedQuestReward; ///< merits, money, then item ids up to a -1

    // Visitors
    GoodsHistory favoGoods;
    GoodsHistory favoGoodsAt;
    GiftStock oreiStock;
    int oreiStockNumber = 0;
    GiftStock botanStock; ///< collect mode's gifts
    int botanStockNumber = 0;
    int callCount = 0;
    int callCooldown = 0;
    int gettingFuda = 0; ///< the guest who brings a talisman, 0 for none
    int inubuePoint = 0;
    int chirashiTimeCount = 0;

    // Events and talk
    int nextEventOn = 0;
    std::string nextEventFile;
    std::string nextEventName;
    int lastYatsuTalkTime = 0;
    Table<int, 4> yatsuTalk;
    int lastWanTalkTime = 0;

    // Album
    int albumPhotoNameCounter = 0;
    int albumDataNumber = 0;
    Table<int, 300> albumData; ///< the first ALBUM_MAX are saved
    Table<int, 300> albumProf;

    // Moving to another device
    int trasferPhase = 0;
    int transferCounter = 0; ///< world steps left in the phase
    int transferDataID = 0;
    std::string transferDataName; ///< the shown user ID that the upload was filed under

    Table<int, LENGTH> sPoses; ///< where each section starts
    Bytes savedata;

private:
    void SetSaveDataPosition();
};
