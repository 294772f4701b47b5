#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/game_enums.h"
#include "platform/geometry.h"
#include "platform/ref.h"
#include "platform/table.h"
#include "platform/text.h"

/// `keduya`, the coat gloss, is kept in hundredths.
constexpr int GLOSS_SCALE = 100;

/// The bits of `isMeet`: how well the player knows a visitor.
enum MeetBit : int {
    MET_IN_ROOM = 1,
    MET_IN_NOTEBOOK = 2,
    MET_WELL = 4, ///< a dog's name is known; a guest may give its talisman
    MET_TALISMAN_GIVEN = 8,
};

/// Anyone who can stay in the room. The objects live for the whole run and are re-initialised in place.
class CharaStatus {
public:
    enum STATE : int { NONE, STAY, WAIT, QUEST, RETURN, MISSION, REST };

    /// Puts a character on a seat and, unless a stay is already running, draws how long it stays.
    static void SetCharaRoomPosition(CharaStatus& dStatus, int spotID, int itemID, int positionNumber, int usePattern,
                                     int useAction, int lastFood, int placePAction);

    bool IsIn(STATE wanted) const { return isJoin && state == wanted; }
    bool Has(MeetBit bit) const { return (isMeet & bit) != 0; }

    /// The two halves of `stayPosOnGoodsNum`.
    int SeatNumber() const { return stayPosOnGoodsNum & 0xFF; }
    int SeatGoodsAction() const { return stayPosOnGoodsNum >> 8; }

    bool isJoin = false;
    bool inData = false;
    int dogID = 0; ///< character id
    std::string name;
    STATE state = NONE;
    int staySpotID = 0;
    int stayGoodsID = 0;
    int stayPosOnGoodsNum = 0;
    int stayPattern = 0;
    int stayAction = 0;    ///< pose
    int stayTimeCount = 0; ///< world steps left in this state
    int stayTimeMax = 0;
    int playCount = 0;
    int isMeet = 0;      ///< MeetBit
    int photoNumber = 0; ///< the photo on its notebook page, -1 for none
    NodeRef inRoomObject;
    bool resetRoomObject = false;
    Vec3 goodsMetaPos;
    int keepCount = 0; ///< stays in a row
    int absID = 0;
    int ateFood = 0;
    int goodsFavo = 0; ///< how much it likes its seat
};

// Each kind of character has a fixed record in the save image: Get... encodes it, Set... decodes the one at `index`.

/// A dog of the house.
class DogStatus : public CharaStatus {
public:
    static constexpr int RECORD_SIZE = 400;
    static const Table<Text, INU_NUMBER_MAX> dogDefName;

    static void EntryNewDog(DogStatus& dStatus, int dNumber, float level = 1);
    /// Takes the base values from the master tables. A dog that has none there becomes dog 0, not joined.
    static void ResetDogStatus(DogStatus& dStatus);
    /// Takes the two skills from the dog's weapon.
    static void ResetDogSkill(DogStatus& dStatus);

    Bytes GetDogData() const;
    void SetDogData(std::span<const std::uint8_t> data, int index);

    Table<int, 5> b_status; ///< HP, attack, defence, speed, magic
    Table<int, 3> q_status; ///< mind, intelligence, vitality
    int kaku = 0;
    int level = 0;
    bool isEnableWork = false;
    int questAreaNumber = 0;
    int questTimeCount = 0;
    bool isDutyStay = false;
    bool isDisableBattle = false;
    int equipWeaponID = 0; ///< 0 or less for none
    int equipArmorID = 0;
    int hungry = 0;
    int lastFood = 0;
    int hairColor = 0;
    int tapTalk = 0;
    Table<int, 2> skill;
};

/// A spirit who visits in duty mode.
class GuestStatus : public CharaStatus {
public:
    static constexpr int RECORD_SIZE = 20;
    static constexpr int EX_RECORD_SIZE = 10;
    /// Master data: chance in 100 per guest number.
    static Table<int, 30> guestComeRate;

    static void EntryNewGuest(GuestStatus& dStatus, int dNumber, float level = 1);

    Bytes GetGuestData() const;
    void SetGuestData(std::span<const std::uint8_t> data, int index);
    Bytes GetGuestDataEx() const;
    void SetGuestDataEx(std::span<const std::uint8_t> data, int index);
};

/// A dog of the neighbourhood who visits in duty mode.
class SubDogStatus : public CharaStatus {
public:
    static constexpr int RECORD_SIZE = 32;
    /// Master data: chance in 100 per sub-dog number.
    static Table<int, 30> comeRate;

    static void EntryNewSubDog(SubDogStatus& dStatus, int dNumber);

    Bytes GetSubDogData() const;
    void SetSubDogData(std::span<const std::uint8_t> data, int index);

    int keduya = 0; ///< coat gloss * 100
};

/// A visitor of collect mode.
class AtDogStatus : public CharaStatus {
public:
    static constexpr int RECORD_SIZE = 32;

    static void EntryNewAtDog(AtDogStatus& dStatus, int dID);

    const std::string& listDispName() const { return name; }
    Bytes GetAtDogData() const;
    void SetAtDogData(std::span<const std::uint8_t> data, int index);

    int keduya = 0; ///< coat gloss * 100
};

/// Something found on patrol that waits to be reported.
struct DogNotifData {
    static void CopyData(DogNotifData& dstData, const DogNotifData& srcData) { dstData = srcData; }

    int foundID = 0; ///< see FoundID
    int dogID = 0;
    int areaID = 0;
    int areaGenre = 0; ///< 1 when a sub dog found it
};

/// Every character's status; they are saved along with the player's record.
class Characters {
public:
    Table<DogStatus, DOG_STATUS_MAX> dogStatus;
    Table<GuestStatus, GUEST_NUMBER_MAX> guestStatus;
    Table<SubDogStatus, SUBDOG_NUMBER_MAX> subDogStatus;
    Table<AtDogStatus, ATDOG_NUMBER_MAX> atDogStatus;
};
