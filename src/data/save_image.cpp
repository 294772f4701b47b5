// The layout of the save image. Files on players' devices and on the server depend on every offset here.
// Bytes that no field covers are reserved: written as zero, never read.

#include "control/game_manager.h"
#include "data/save_fields.h"
#include "frame/services.h"

#include <numeric>

namespace {

using enum SaveData::SPOS;

// No start offset is kept here: SetSaveDataPosition adds up the sizes in front of a section.
// Changing a size or the order therefore moves every section behind it, and files already written
// would decode from the wrong places.
struct Section {
    SaveData::SPOS id;
    int size;
};

/// In the order of the file, without gaps.
constexpr Section SECTIONS[] = {
    {TIME, 40},           {SETTING, 40},        {FLAGS, 400},
    {RESERVED, 202},      {PLAYDATA, 500},      {DOGDATA, 6400},
    {ETS, 200},           {ITEMS, 1500},        {SATGOODS, 410},
    {NOTIF, 404},         {LISTUPQUEST, 201},   {EQUIPS, 604},
    {COOLDOWN, 2000},     {LISTUPBATTLE, 101},  {ALBUMDATA, 600},
    {GUEST_DATA, 640},    {FAVO_DATA, 6400},    {OREI_DATA, 406},
    {GUEST_NAME, 1024},   {FLAGS2, 400},        {SUBDOG_DATA, 2048},
    {FAVO_DATA_SD, 6400}, {SUBDOG_NAME, 2048},  {OREI_BOTAN_DATA, 406},
    {ATDOG_DATA, 6272},   {ATDOG_NAME, 6272},   {FAVO_DATA_AT, 19600},
    {MODE_BACKUP, 1000},  {GUEST_DATA_EX, 320},
};

// The id has to be in SECTIONS, since the search result is dereferenced unchecked. LENGTH is the
// one enumerator without an entry. Being constexpr, it can also fill in the sizes of ADDITIONS at
// compile time.
constexpr int SectionSize(SaveData::SPOS id) {
    return std::ranges::find(SECTIONS, id, &Section::id)->size;
}

// Catches a size that was changed by itself. Two changes that cancel out, such as one section 10
// bytes longer and another 10 shorter, keep the sum of 66838 and pass, although offsets have
// moved.
static_assert(std::accumulate(std::begin(SECTIONS), std::end(SECTIONS), 0, [](int end, const Section& section) {
                  return end + section.size;
              }) == SaveData::SECTIONS_END);

// The first versions that hold these sections.
constexpr int GOODS_HISTORY_VERSION = 3;
constexpr int SUB_DOG_VERSION = 11;
constexpr int COLLECT_MODE_VERSION = 12;

/// Bytes that only the layout of `version` and later ones write: a layout before it leaves them zero.
struct Addition {
    int version;
    SaveData::SPOS section;
    // Without `at` and `size` an entry stands for its whole section. The default size is worked
    // out from `section`, which therefore has to be declared before it.
    int at = 0;
    int size = SectionSize(section);
};
// OldestPossibleLayout tells from these entries whether an image's version number can be true.
// Bytes that a new layout starts to use belong here, or an image holding them with too low a
// version would be taken at its word.
constexpr Addition ADDITIONS[] =
    {
        {GOODS_HISTORY_VERSION, FAVO_DATA},      {SUB_DOG_VERSION, SUBDOG_DATA},
        {SUB_DOG_VERSION, FAVO_DATA_SD},         {SUB_DOG_VERSION, SUBDOG_NAME},
        {COLLECT_MODE_VERSION, SETTING, 17, 2}, // the game mode, and whether the duty-mode room is parked
        {COLLECT_MODE_VERSION, OREI_BOTAN_DATA}, {COLLECT_MODE_VERSION, ATDOG_DATA},
        {COLLECT_MODE_VERSION, ATDOG_NAME},      {COLLECT_MODE_VERSION, FAVO_DATA_AT},
        {COLLECT_MODE_VERSION, MODE_BACKUP},
};

constexpr int NAME_SLOT = 32;
constexpr int PARTY_MAX = 4;
constexpr int LAST_SORT_MODE = 2;
/// The section ends two bytes short of the last armours' equippers.
constexpr int SAVED_ARMOR_EQUIPPERS = 98;

// The span shares the table's memory, so reading a field through it fills the table itself.
// `count` must not exceed N.
template <class T, int N> std::span<T> First(Table<T, N>& table, int count) {
    return std::span<T>(table).first(count);
}

/// Moves the record and the characters into an image or out of one; see SaveFields.
template <class Byte> class ImageLayout {
public:
    ImageLayout(SaveData& save, std::span<Byte> image) : save(save), image(image) {}

    // The same calls serve both directions. LaySettings has to come before LayGuests and the two
    // calls at the end, because when reading it sets the version that Holds compares. Without the
    // album, the record keeps the album fields it had.
    void LayAll(bool withAlbum) const {
        LayTime();
        LaySettings();
        LayItems();
        LayFlags();
        LayExtras();
        LayPlacedGoods(In(SATGOODS), 0, save.satonGoodsNumber, save.satonSpotGoods);
        LayOrders();
        LayPlayData();
        LayRecords(DOGDATA, GM->dogStatus, DogStatus::RECORD_SIZE, &DogStatus::GetDogData, &DogStatus::SetDogData);
        LayPatrols();
        LayEquipment();
        if (withAlbum) LayAlbum();
        LayGuests();
        if (Holds(SUB_DOG_VERSION)) LaySubDogs();
        if (Holds(COLLECT_MODE_VERSION)) LayCollectMode();
    }

    /// Reads only what has counts, none of which reaches beyond the record.
    bool HasSoundCounts() const {
        // The settings come first for their version, which decides below whether the collect-mode
        // counts are read. LayTime, LayGuests and LayRecords are left out because they would write
        // into the running game; the guests' gifts are therefore read directly.
        LaySettings();
        LayItems();
        LayPlacedGoods(In(SATGOODS), 0, save.satonGoodsNumber, save.satonSpotGoods);
        LayOrders();
        LayPatrols();
        LayEquipment();
        LayAlbum();
        LayGifts(OREI_DATA, save.oreiStockNumber, save.oreiStock);
        if (Holds(COLLECT_MODE_VERSION)) {
            LayGifts(OREI_BOTAN_DATA, save.botanStockNumber, save.botanStock);
            LayModeBackup();
        }
        // The notice count is stored as four signed bytes and does not pass through Count, so it
        // cannot raise isDamaged and its range is tested here. Both 0 and a full table of 100
        // pass.
        return !isDamaged && save.dogNotifNumber >= 0 && save.dogNotifNumber <= save.dogNotif.size();
    }

private:
    using Fields = SaveFields<Byte>;
    static constexpr bool isReading = Fields::isReading;

    // Needs `sPoses` filled in; with its entries at zero all sections would start at byte 0. The
    // section's end bounds every field laid through the result, and a count that is cut there
    // raises isDamaged for the whole layout.
    Fields In(SaveData::SPOS id) const { return Fields(image.Stretch(save.sPoses[id], SectionSize(id)), &isDamaged); }

    /// The first layout that writes everything the image holds.
    int OldestPossibleLayout() const {
        // The highest version among the additions with a set byte wins. One set byte in ATDOG_NAME
        // gives 12; if all the listed stretches are zero, the result is 0 and rules out no layout
        // from 0 up.
        int oldest = 0;
        for (const Addition& addition : ADDITIONS) {
            const std::span<Byte> bytes = image.Stretch(save.sPoses[addition.section] + addition.at, addition.size);
            if (std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte != 0; }))
                oldest = std::max(oldest, addition.version);
        }
        return oldest;
    }

    /// A version that no layout has, or one older than the data that the image holds, is a damaged one: the image is
    /// read as the current layout, so that one bad byte neither passes over what later layouts added nor steps
    /// their game up as an old one.
    void MendVersion() const {
        int& version = save.sdataVersion;
        // The lower bound also turns away negative numbers, as the oldest layout is at least 0. An
        // 11 with a byte set in MODE_BACKUP fails, and so does a 13: both become 12. An 11 with
        // the collect-mode stretches all zero stays 11.
        if (version >= OldestPossibleLayout() && version <= SaveData::SDATA_VERSION) return;
        Log("Save version {} cannot have written this image; read as {}", version, SaveData::SDATA_VERSION);
        version = SaveData::SDATA_VERSION;
    }

    // Writing always produces the current layout, whatever version the record was loaded from.
    // When reading, a part that the version lacks is passed over, and its fields keep the values
    // they had before.
    bool Holds(int version) const { return !isReading || save.sdataVersion >= version; }

    void LayTime() const {
        const Fields fields = In(TIME);
        fields.String(0, 32, 32, save.lastTime);
        fields.Signed(32, 4, GP::gSys->debugClockFowardSecNext);
        fields.Signed(36, 4, save.debugBackTimeMin);
        // Only debugClockFowardSecNext is in the image, so reading gives debugClockFowardSec the
        // same value.
        if constexpr (isReading) GP::gSys->debugClockFowardSec = GP::gSys->debugClockFowardSecNext;
    }

    void LaySettings() const {
        const Fields fields = In(SETTING);
        fields.Signed(0, 4, save.bgmVolume);
        fields.Signed(4, 4, save.seVolume);
        fields.Signed(8, 4, save.notice);
        if constexpr (isReading) {
            fields.Signed(12, 4, save.sdataVersion);
            // Has to follow the version's read directly, before anything asks Holds.
            MendVersion();
        } else {
            // The constant is written, not the record's sdataVersion, because the bytes around it
            // are in the current layout even if the record came from an older one.
            fields.Signed(12, 4, SaveData::SDATA_VERSION);
        }
        fields.Unsigned(16, 1, save.ppAgree);
        // This byte and the next need no version check. If either is set, MendVersion has already
        // made the version at least 12; in an image accepted as older both are zero and read as 0
        // and false.
        fields.Unsigned(17, 1, save.gameMode);
        fields.Unsigned(18, 1, save.isGoodsBackupMode);
        fields.Unsigned(19, 1, save.dogListMode);
    }

    void LayItems() const {
        const Fields fields = In(ITEMS);
        fields.Count(0, 2, save.haveItemNumber, save.haveItemList.size());
        fields.Signed(2, 2, save.haveItemList);
        fields.Unsigned(402, 1, save.haveItemValue);
        fields.Count(602, 2, save.haveExItemNumber, save.haveExItemList.size());
        // The list is signed, while the values after it are single unsigned bytes indexed by item
        // id, so a stack above 255 would not fit.
        fields.Signed(604, 2, save.haveExItemList);
        fields.Unsigned(1004, 1, save.haveExItemValue);
    }

    void LayFlags() const {
        // The flag words are split into two halves because FLAGS and FLAGS2 lie far apart in the
        // file. EVENT_FLAG_WORDS has to be even, or the middle word would be in neither half.
        const std::span<int> words(save.evflag);
        In(FLAGS).Signed(0, 4, words.first(EVENT_FLAG_WORDS / 2));
        In(FLAGS2).Signed(0, 4, words.last(EVENT_FLAG_WORDS / 2));
    }

    void LayExtras() const {
        const Fields fields = In(ETS);
        fields.Signed(0, 4, save.lastPlayTimeSec);
        fields.Signed(4, 4, save.userID);
        // Count and gold alternate in pairs of 8 bytes: the last pair is at 32 and 36, so the
        // pairs end at 40, where the modes' money begins.
        for (int i = 0; i < save.stockGold.size(); ++i) {
            fields.Signed(8 + 8 * i, 4, save.stockGoldCount[i]);
            fields.Signed(12 + 8 * i, 4, save.stockGold[i]);
        }
        for (const int mode : {GAME_MODE_DUTY, GAME_MODE_COLLECT}) {
            fields.Signed(40 + 6 * mode, 4, save.haveModeMoney[mode]);
            fields.Unsigned(44 + 6 * mode, 2, save.haveModeToku[mode]);
        }
        fields.Unsigned(52, 1, save.trasferPhase);
        fields.Signed(53, 4, save.transferCounter);
        fields.Signed(57, 4, save.transferDataID);
        // The slot fills the section to its end at 200, but the limit of 20 is the smaller one and
        // cuts the text there.
        fields.String(61, 139, 20, save.transferDataName);
    }

    static void LayPlacedGoods(const Fields& fields, int at, int& count, SaveData::PlacedGoods& rows) {
        fields.Count(at, 2, count, rows.size());
        // The rows begin 10 bytes after the count, leaving 8 reserved. With 50 rows of four 2-byte
        // numbers the block takes 410 bytes, which is all of SATGOODS.
        fields.Signed(at + 10, 2, rows);
    }

    void LayOrders() const {
        const Fields fields = In(PLAYDATA);
        fields.Unsigned(4, 2, save.orderedQuest);
        for (int slot = 0; slot < save.orderedQuest.size(); ++slot) {
            Table<int, 5>& party = save.orderedQuestSetDogs[slot];
            // Entry 0 of a party is its size, stored just before the four dog ids. A damaged size
            // of 9 is cut to 4, so loops over the ids stay inside the table.
            fields.Count(10 + 5 * slot, 1, party[0], PARTY_MAX);
            fields.Unsigned(11 + 5 * slot, 1, std::span<int>(party).last(PARTY_MAX));
            // Progress is in the low half and the omakase mark in the high half: ORDER_SUCCEEDED
            // with a mark of 1 is stored as 18. Neither value may exceed 15.
            fields.Nibbles(26 + slot, save.orderedQuestProgress[slot], save.orderedQuestIsOmakase[slot]);
        }
        fields.Count(25, 1, save.orderedQuestNumber, save.orderedQuest.size());
        fields.Unsigned(29, 2, save.orderedQuestProgTimer);
        fields.Unsigned(39, 2, save.orderedQuestSetItem);
        fields.Signed(166, 2, save.orderedQuestReward);
    }

    /// The gaps are the order slots' and the reserved bytes 331-351 and 408.
    void LayPlayData() const {
        const Fields fields = In(PLAYDATA);
        fields.Signed(0, 4, save.inuMathSecCount);
        fields.Signed(35, 4, save.haveMoney);
        fields.Unsigned(45, 2, save.haveToku);
        // The slot leaves 38 bytes after its 2-byte length, but the limit of 32 is smaller and
        // decides.
        fields.String(47, 40, 32, save.playerName);
        fields.Signed(87, 4, save.haveGoodsData);
        fields.Unsigned(151, 1, save.haveFoodNumber);
        fields.Nibbles(163, save.useFoodID, save.lastUseFoodID);
        fields.Unsigned(164, 2, save.foodCharge);
        fields.Unsigned(226, 1, save.nextEventOn);
        fields.String(227, 30, 26, save.nextEventFile);
        fields.String(257, 70, 64, save.nextEventName);
        fields.Signed(327, 4, save.appOnCount);
        fields.Unsigned(352, 1, save.callCount);
        fields.Unsigned(353, 1, save.callCooldown);
        fields.Signed(354, 4, save.lastYatsuTalkTime);
        fields.Signed(358, 2, save.yatsuTalk);
        fields.Unsigned(366, 1, save.gettingFuda);
        fields.Signed(367, 2, save.token);
        fields.Unsigned(407, 1, save.reCheckStay);
        fields.Unsigned(409, 1, save.isAdsButtonHold);
        fields.Unsigned(410, 1, save.chirashiTimeCount);
        fields.Unsigned(411, 1, save.roomNumber);
        fields.Unsigned(412, 1, save.dogColorEnable);
        fields.Unsigned(413, 2, save.dogHairUnlock);
        fields.Signed(445, 2, save.roomPosX);
        fields.Signed(447, 2, save.roomPosY);
        fields.Signed(449, 4, save.lastWanTalkTime);
        fields.Unsigned(453, 1, save.itemSort);
        fields.Signed(463, 1, save.roomSpeed);
        fields.Signed(464, 2, save.inubuePoint);
        fields.Unsigned(466, 1, save.yOmakaseMode);
        fields.Unsigned(467, 1, save.yOmakaseCoolDown);
        // The bytes are read unsigned, so only the upper end needs mending: 2 stays, 7 becomes 0.
        if constexpr (isReading)
            std::ranges::replace_if(
                save.itemSort, [](int mode) { return mode > LAST_SORT_MODE; }, 0);
    }

    void LayPatrols() const {
        const Fields notices = In(NOTIF);
        notices.Signed(0, 4, save.dogNotifNumber);
        for (int i = 0; i < save.dogNotif.size(); ++i) {
            DogNotifData& notice = save.dogNotif[i];
            notices.Signed(4 + 4 * i, 2, notice.foundID);
            notices.Unsigned(6 + 4 * i, 1, notice.dogID);
            notices.Nibbles(7 + 4 * i, notice.areaID, notice.areaGenre);
        }
        In(COOLDOWN).Unsigned(0, 2, save.patrolCoolDown);
        In(LISTUPQUEST).Count(0, 1, save.listupQuestNumber, save.listupQuest.size());
        In(LISTUPQUEST).Unsigned(1, 2, save.listupQuest);
        In(LISTUPBATTLE).Count(0, 1, save.listupBattleNumber, save.listupBattle.size());
        In(LISTUPBATTLE).Unsigned(1, 2, save.listupBattle);
    }

    void LayEquipment() const {
        const Fields fields = In(EQUIPS);
        fields.Count(0, 2, save.haveWeaponNumber, save.haveWeaponList.size());
        fields.Signed(2, 2, save.haveWeaponList);
        fields.Signed(204, 2, save.haveArmorList);
        fields.Signed(404, 1, save.haveWeaponEquiper);
        // The armour count is there twice; the later one is read last, and counts.
        for (const int at : {202, 504}) fields.Count(at, 2, save.haveArmorNumber, save.haveArmorList.size());
        // The image has no equippers for places 98 and 99. Without the fill they would keep what
        // the record held before.
        if constexpr (isReading) save.haveArmorEquiper.fill(SaveData::NOBODY);
        fields.Signed(506, 1, First(save.haveArmorEquiper, SAVED_ARMOR_EQUIPPERS));
    }

    void LayAlbum() const {
        const Fields fields = In(ALBUMDATA);
        fields.Unsigned(0, 2, save.albumPhotoNameCounter);
        // The capacity is ALBUM_MAX, not the table's 300, because only 240 entries are stored. A
        // larger count would cover entries that were never read.
        fields.Count(2, 2, save.albumDataNumber, SaveData::ALBUM_MAX);
        fields.Signed(4, 2, First(save.albumData, SaveData::ALBUM_MAX));
    }

    void LayGuests() const {
        auto& guests = GM->guestStatus;
        using Guest = GuestStatus;
        LayRecords(GUEST_DATA, guests, Guest::RECORD_SIZE, &Guest::GetGuestData, &Guest::SetGuestData);
        LayRecords(GUEST_DATA_EX, guests, Guest::EX_RECORD_SIZE, &Guest::GetGuestDataEx, &Guest::SetGuestDataEx);
        // `favoGoods` is spread over two sections: this one stores the rows from id 0 up to the
        // last guest, LaySubDogs those from SUBDOG_ID_BASE.
        if (Holds(GOODS_HISTORY_VERSION)) LayHistory(FAVO_DATA, save.favoGoods, 0, GUEST_ID_BASE + GUEST_NUMBER_MAX);
        LayGifts(OREI_DATA, save.oreiStockNumber, save.oreiStock);
        LayNames(GUEST_NAME, guests);
    }

    void LaySubDogs() const {
        using Dog = SubDogStatus;
        LayRecords(SUBDOG_DATA, GM->subDogStatus, Dog::RECORD_SIZE, &Dog::GetSubDogData, &Dog::SetSubDogData);
        LayHistory(FAVO_DATA_SD, save.favoGoods, SUBDOG_ID_BASE, SUBDOG_NUMBER_MAX);
        LayNames(SUBDOG_NAME, GM->subDogStatus);
    }

    void LayCollectMode() const {
        using Dog = AtDogStatus;
        LayGifts(OREI_BOTAN_DATA, save.botanStockNumber, save.botanStock);
        LayRecords(ATDOG_DATA, GM->atDogStatus, Dog::RECORD_SIZE, &Dog::GetAtDogData, &Dog::SetAtDogData);
        LayNames(ATDOG_NAME, GM->atDogStatus);
        LayHistory(FAVO_DATA_AT, save.favoGoodsAt, 0, ATDOG_NUMBER_MAX);
        LayModeBackup();
    }

    void LayModeBackup() const {
        const Fields fields = In(MODE_BACKUP);
        fields.Unsigned(6, 1, save.backup_roomNumber);
        fields.Unsigned(7, 1, save.backup_useFoodID);
        fields.Unsigned(8, 2, save.backup_foodCharge);
        fields.Signed(10, 4, save.backup_haveGoodsData);
        fields.Unsigned(74, 1, save.backup_haveFoodNumber);
        // The block ends at 496, so the rest of the 1000 bytes is reserved.
        LayPlacedGoods(fields, 86, save.backup_satonGoodsNumber, save.backup_satonSpotGoods);
    }

    // `encode` and `decode` are member functions of the character class. What `encode` returns
    // must fit into `recordSize` bytes, as the next character's record starts right after them.
    void LayRecords(SaveData::SPOS id, auto& characters, int recordSize, auto encode, auto decode) const {
        const Fields fields = In(id);
        for (int i = 0; i < characters.size(); ++i) {
            const std::span<Byte> record = fields.Stretch(i * recordSize, recordSize);
            if constexpr (isReading) {
                (characters[i].*decode)(record, 0);
            } else {
                std::ranges::copy((characters[i].*encode)(), record.begin());
            }
        }
    }

    void LayNames(SaveData::SPOS id, auto& characters) const {
        const Fields fields = In(id);
        for (int i = 0; i < characters.size(); ++i) {
            // Two bytes of the slot hold the length, so a name is cut to 30 bytes: ten kana at
            // three bytes each in UTF-8.
            fields.String(i * NAME_SLOT, NAME_SLOT, NAME_SLOT, characters[i].name);
        }
    }

    void LayHistory(SaveData::SPOS id, SaveData::GoodsHistory& history, int firstCharacter, int count) const {
        const Fields fields = In(id);
        // Row i of the section belongs to character `firstCharacter + i`. The 6400 bytes of
        // FAVO_DATA have room for 64 rows of 100.
        for (int i = 0; i < count; ++i) fields.Raw(i * history[0].size(), history[firstCharacter + i]);
    }

    void LayGifts(SaveData::SPOS id, int& count, SaveData::GiftStock& gifts) const {
        In(id).Count(0, 2, count, gifts.size());
        In(id).Unsigned(2, 1, gifts);
    }

    SaveData& save;
    Fields image;
    mutable bool isDamaged = false;
};

} // namespace

// The starts follow the order of SECTIONS, not that of the enumeration: ITEMS is third in SPOS but
// starts at 7782, after ETS.
void SaveData::SetSaveDataPosition() {
    int offset = 0;
    for (const Section& section : SECTIONS) {
        sPoses[section.id] = offset;
        offset += section.size;
    }
    Log("SAVEDATA_LENGTH{}", offset);
}

const Bytes& SaveData::DataToBinary() {
    // Clearing the whole buffer first makes reserved bytes zero and removes what an earlier save
    // left there. The returned reference is to this same buffer, so the next call overwrites it.
    savedata.assign(IMAGE_SIZE, 0);
    ImageLayout<std::uint8_t>(*this, savedata).LayAll(true);
    return savedata;
}

void SaveData::BinaryToData(std::span<const std::uint8_t> image, bool isNotLoadAlbumData) {
    Bytes whole(image.begin(), image.end());
    // Pads a short image and cuts a longer one, so each section lies fully inside the copy.
    whole.resize(IMAGE_SIZE);
    ImageLayout<const std::uint8_t>(*this, whole).LayAll(!isNotLoadAlbumData);
    Log("St on good Number {}", satonGoodsNumber);
}

bool SaveData::IsSoundImage(std::span<const std::uint8_t> image) {
    // Decoding fills this throwaway record, so the player's own is left alone.
    const auto scratch = std::make_unique<SaveData>();
    return image.size() == IMAGE_SIZE && ImageLayout<const std::uint8_t>(*scratch, image).HasSoundCounts();
}
