/*
 * Keeps the player's progress: starting values, belongings, the album limit, a backup of the
 * room's goods, and the state of a data transfer. Belongings go through two small views, Stacks
 * and Rack, which hold references into SaveData, so the same code serves tools and valuables, or
 * weapons and armours. Stacked items keep their amounts by item id, while each piece of equipment
 * has an entry of its own. The goods backup runs as backup, remove, reload, guarded by
 * `isGoodsBackupMode`. setSaveData brings the event flags in before the data is turned into its
 * binary form.
 */
#include "data/save_data.h"

#include <algorithm>
#include <bit>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

namespace {

constexpr int DEFAULT_VOLUME = 7;
constexpr int FIRST_ALBUM_SIZE = 60;
constexpr int PHOTOS_PER_COAT = 6;
// Transfer times are counted in world steps, so CheckTransfer must be given steps as well.
constexpr int TRANSFER_CODE_STEPS = 72 * STEPS_PER_HOUR;
constexpr int TRANSFER_WAIT_STEPS = 24 * STEPS_PER_HOUR;

/// Closes the gap at `place` among the first `count` entries. The last of them stays behind, past the new count.
template <int N> void ShiftUp(Table<int, N>& list, int place, int count) {
    // With 5, 7, 9 and place 0 the list becomes 7, 9, 9, and the caller lowers its count to 2.
    for (int i = place; i + 1 < count; ++i) list[i] = list[i + 1];
}

/// The tools, or the valuables.
struct Stacks {
    // `ids` is ordered by place in the list and `amounts` is indexed by item id, so reordering the
    // list never touches the amounts.
    Table<int, 200>& ids;
    int& count;
    Table<int, 200>& amounts;

    /// `count` when the item is not listed.
    int PlaceOf(int id) const {
        return static_cast<int>(std::find(ids.begin(), ids.begin() + count, id) - ids.begin());
    }

    void Add(int id, int amount) const {
        // Holding 8 of a tool with a limit of 10 and adding 5 gives 10; the surplus is lost.
        amounts[id] = std::clamp(amounts[id] + amount, 0, GM->questItem[id].maxValue);
        // An item already listed keeps its place, even if its amount had dropped to 0. With the
        // list full, the amount still changes but no entry is added.
        if (PlaceOf(id) == count && ids.has(count)) ids[count++] = id;
    }

    void Reduce(int id, int amount, bool unlistWhenGone) const {
        if (amounts[id] != 0) amounts[id] = std::max(amounts[id] - amount, 0);
        const int place = PlaceOf(id);
        // ShiftUp needs the old count, which the postfix decrement passes on before lowering it.
        // An item kept in the list at 0 can be dropped later by reducing it by 0.
        if (amounts[id] == 0 && unlistWhenGone && place < count) ShiftUp(ids, place, count--);
    }
};

/// The weapons, or the armours.
struct Rack {
    // `ids` and `equippers` run in parallel: entry n of both describes one piece. The same id may
    // occur several times, so pieces are addressed by place and not by id.
    Table<int, 100>& ids;
    Table<int, 100>& equippers;
    int& count;

    void Add(int id) const {
        // A full rack drops the new piece silently.
        if (!ids.has(count)) return;
        ids[count] = id;
        equippers[count++] = SaveData::NOBODY;
    }

    void Remove(int place) const {
        if (place < 0 || place >= count) return;
        ShiftUp(ids, place, count);
        // The count is lowered only in this second call. Lowering it in the first would move one
        // equipper too few and leave the last pieces with the wrong owner.
        ShiftUp(equippers, place, count--);
    }

    void Swap(int a, int b) const {
        // The places are not checked, so callers must pass listed ones.
        std::swap(ids[a], ids[b]);
        std::swap(equippers[a], equippers[b]);
    }
};

Stacks Tools(SaveData& save) {
    return {save.haveItemList, save.haveItemNumber, save.haveItemValue};
}

Stacks Valuables(SaveData& save) {
    return {save.haveExItemList, save.haveExItemNumber, save.haveExItemValue};
}

Rack Weapons(SaveData& save) {
    return {save.haveWeaponList, save.haveWeaponEquiper, save.haveWeaponNumber};
}

Rack Armors(SaveData& save) {
    return {save.haveArmorList, save.haveArmorEquiper, save.haveArmorNumber};
}

void MirrorCharm(SaveData& save, int id) {
    // `token` repeats the amounts of the charms, counted from the first charm's id. It has to run
    // after each change, so that it copies the amount already limited by Stacks.
    if (id >= ITEM_CHARM_FIRST && id <= ITEM_CHARM_LAST) save.token[id - ITEM_CHARM_FIRST] = save.haveExItemValue[id];
}

} // namespace

SaveData::SaveData() : savedata(IMAGE_SIZE) {
    SetSaveDataPosition();
}

void SaveData::initSaveData() {
    sdataVersion = SDATA_VERSION;
    gameMode = GAME_MODE_UNCHOSEN;
    bgmVolume = seVolume = DEFAULT_VOLUME;
    notice = vibrationEnable = 1;
    roomPosY = DEFAULT_ROOM_POSITION;

    lastTime.clear();
    lastPlayTimeSec = debugBackTimeMin = inuMathSecCount = appOnCount = userID = 0;
    evflag = {};
    // Zero counts are enough to empty the item lists; what stays in their entries is no longer
    // looked at.
    haveMoney = haveToku = haveItemNumber = haveExItemNumber = 0;
    token = {};
    // Amounts are looked up by id without regard to the lists, so they need clearing themselves.
    haveItemValue = haveExItemValue = {};
    roomNumber = satonGoodsNumber = useFoodID = foodCharge = 0;
    listupQuestNumber = listupBattleNumber = nextEventOn = yOmakaseMode = 0;
    callCount = callCooldown = gettingFuda = chirashiTimeCount = dogListMode = 0;
    dogColorEnable = reCheckStay = ppAgree = isAdsButtonHold = isGoodsBackupMode = false;
}

void SaveData::SetTimeNow(int) {
    // Uses the local clock plus the debug offset, and not the argument. The text and the seconds
    // below come from this one reading and so agree.
    const DateTime now = DateTime::fromSeconds(engine().clock.localSeconds() + GP::gSys->debugClockFowardSec);
    lastTime = fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                           now.second);
    Log("LAST TIME {}", lastTime);
    lastPlayTimeSec = TamLib_System::DateToSec(now);
}

void SaveData::GetItem(int iID, int val) {
    Tools(*this).Add(iID, val);
}

void SaveData::ReduceItem(int iID, int val, bool removeList) {
    Tools(*this).Reduce(iID, val, removeList);
}

void SaveData::SortChangeItem(int sPos, int dPos) {
    // Swapping the ids is enough, since the amounts do not depend on the place.
    std::swap(haveItemList[sPos], haveItemList[dPos]);
}

void SaveData::GetExItem(int iID, int val) {
    Valuables(*this).Add(iID, val);
    MirrorCharm(*this, iID);
}

void SaveData::ReduceExItem(int iID, int val, bool removeList) {
    Valuables(*this).Reduce(iID, val, removeList);
    MirrorCharm(*this, iID);
}

void SaveData::SortChangeExItem(int sPos, int dPos) {
    std::swap(haveExItemList[sPos], haveExItemList[dPos]);
}

void SaveData::GetWeapon(int iID) {
    Weapons(*this).Add(iID);
}

void SaveData::ReduceWeapon(int reduceNumber) {
    Weapons(*this).Remove(reduceNumber);
}

void SaveData::SortChangeWeapon(int sPos, int dPos) {
    Weapons(*this).Swap(sPos, dPos);
}

void SaveData::GetArmor(int iID) {
    Armors(*this).Add(iID);
}

void SaveData::ReduceArmor(int reduceNumber) {
    Armors(*this).Remove(reduceNumber);
}

void SaveData::SortChangeArmor(int sPos, int dPos) {
    Armors(*this).Swap(sPos, dPos);
}

int SaveData::GetMaxPicture() const {
    int extraCoats = 0;
    // The shift leaves out the lowest bit, so only coats beyond it count. Bits 1011 become 101,
    // which is two extra coats and raises the album from 60 to 72.
    for (const int coats : dogHairUnlock) extraCoats += std::popcount(static_cast<unsigned>(coats) >> 1);
    return std::min(FIRST_ALBUM_SIZE + PHOTOS_PER_COAT * extraCoats, ALBUM_MAX);
}

void SaveData::BackupGoodsAndMoney() {
    // A second call overwrites the first copy. Called after the goods were removed, it would store
    // the emptied state.
    backup_roomNumber = roomNumber;
    backup_useFoodID = useFoodID;
    backup_foodCharge = foodCharge;
    backup_haveGoodsData = haveGoodsData;
    backup_haveFoodNumber = haveFoodNumber;
    backup_satonGoodsNumber = satonGoodsNumber;
    backup_satonSpotGoods = satonSpotGoods;
    isGoodsBackupMode = true;
}

bool SaveData::RemoveGoodsAndoMoney() {
    // Without a backup nothing is cleared. The mode stays on afterwards, because
    // ReloadGoodsAndMoney needs it.
    if (!isGoodsBackupMode) return false;
    haveMoney = haveToku = 0;
    roomNumber = useFoodID = lastUseFoodID = foodCharge = satonGoodsNumber = 0;
    haveGoodsData = {};
    haveFoodNumber = {};
    satonSpotGoods = {};
    return true;
}

void SaveData::ReloadGoodsAndMoney() {
    if (!isGoodsBackupMode) return;
    roomNumber = backup_roomNumber;
    // `lastUseFoodID` has no backup of its own and takes the restored food.
    useFoodID = lastUseFoodID = backup_useFoodID;
    foodCharge = backup_foodCharge;
    haveGoodsData = backup_haveGoodsData;
    haveFoodNumber = backup_haveFoodNumber;
    satonGoodsNumber = backup_satonGoodsNumber;
    satonSpotGoods = backup_satonSpotGoods;
    isGoodsBackupMode = false;
}

void SaveData::SetNowSavedataTransfer(int phase) {
    trasferPhase = phase;
    // Only these phases restart the counter; others go on with what is left of it.
    if (phase == TRANSFER_CODE_ISSUED) transferCounter = TRANSFER_CODE_STEPS;
    if (phase == TRANSFER_UPLOADING || phase == TRANSFER_CANCELLED) transferCounter = TRANSFER_WAIT_STEPS;
}

void SaveData::CheckTransfer(int count) {
    transferCounter = std::max(transferCounter - count, 0);
    // Reaching 0 ends whatever phase is set: 30 steps left and a count of 50 give 0. A phase set
    // while the counter is already 0 lasts only until this next runs.
    if (transferCounter == 0) trasferPhase = TRANSFER_NONE;
}

void SaveData::ResetTransferEvent() {
    // Cleared first and set again only while a code is out, so the flag matches the phase whatever
    // it was before. Changing the phase does not update it; this must be called for that.
    GP::gEvt->ms_EV_EF_OFF(EF_IS_TRANSFER_DATA);
    if (trasferPhase == TRANSFER_CODE_ISSUED) GP::gEvt->ms_EV_EF_ON(EF_IS_TRANSFER_DATA);
}

void SaveData::setSaveData() {
    // The flags in use live in GP::ef. Copied after DataToBinary, they would miss this save.
    evflag = GP::ef;
    Log("Set save Data");
    DataToBinary();
}
