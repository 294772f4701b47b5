/*
 * Changes amounts in the player's record and switches progress flags. Money and merits pass
 * through one clamped addition, after which the room's display may be told the new total. Item
 * calls first look up whether the item is valuable, because valuables are counted in a table of
 * their own. Most of the flag calls shift a duty's number into a bank of event flags and leave the
 * storing to the event system.
 */
#include "data/wallet.h"

#include <algorithm>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "room/room_registry.h"

namespace {

constexpr int COUNTING_FRAMES = 20;

/// The sum is taken in 64 bits, so that a huge gift fills the purse instead of emptying it.
void AddWithin(int& amount, int change, int most) {
    // At 99,999,990 a gift of 20 stops at 99,999,999, and spending 30 out of 10 leaves 0. The
    // caller is not told what was cut off, so a price has to be checked beforehand.
    amount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + change, 0, most));
}

} // namespace

void Wallet::AddPlayerMoney(int val, bool setup) {
    AddPlayerMoney(val, setup ? COUNTING_FRAMES : 0);
}

void Wallet::AddPlayerMoney(int val, int setupCount) {
    AddWithin(GM->player->haveMoney, val, MONEY_MAX);
    // The record has already changed here; a count of 0 or a missing `objMG` only leaves the
    // display as it was.
    if (setupCount > 0 && GM->objMG) GM->objMG->SetMoney(GM->player->haveMoney, static_cast<float>(setupCount));
}

void Wallet::AddPlayerToku(int val, bool setup) {
    AddPlayerToku(val, setup ? COUNTING_FRAMES : 0);
}

void Wallet::AddPlayerToku(int val, int setupCount) {
    SaveData& player = *GM->player;
    // A total of 60 brought into duty mode drops to 50 at the next call, even when `val` is 0.
    AddWithin(player.haveToku, val, player.gameMode == GAME_MODE_DUTY ? DUTY_MERITS_MAX : COLLECT_MERITS_MAX);
    if (setupCount > 0 && GM->objMG) GM->objMG->SetToku(player.haveToku, static_cast<float>(setupCount));
}

void Wallet::AddPlayerNoto(int kind, int val, int) {
    if (val > 0) GM->GetQuestItem(ITEM_CHARM_FIRST + kind, val);
    if (val < 0) SpendItem(ITEM_CHARM_FIRST + kind, -val);
}

void Wallet::SpendItem(int iID, int val) {
    if (GM->questItem[iID].IsValuable()) {
        GM->player->ReduceExItem(iID, val, true);
    } else {
        GM->player->ReduceItem(iID, val, true);
    }
}

void Wallet::DeleteQuestItem() {
    SpendItem(GM->questSelectItemID, 1);
}

int Wallet::CheckItemHaveValue(int iID) const {
    return GM->questItem[iID].IsValuable() ? GM->player->haveExItemValue[iID] : GM->player->haveItemValue[iID];
}

void Wallet::InubueAddPoint(int addPoint) {
    GM->InubueTimeMath(addPoint * INUBUE_CHARGE);
}

int Wallet::GetInubuePoint() const {
    // A stored 500 gives 2 whole charges, and the other 20 stay in the record.
    return std::max(GM->player->inubuePoint, 0) / INUBUE_CHARGE;
}

void Progress::questFlag_ON(int num) {
    GP::gEvt->ms_EV_EF_ON(EF_QUEST_BASE + num);
}

void Progress::questFlag_OFF(int num) {
    GP::gEvt->ms_EV_EF_OFF(EF_QUEST_BASE + num);
}

bool Progress::checkQuestFlag(int num) const {
    return GP::gEvt->checkFlag(EF_QUEST_BASE + num);
}

void Progress::questClearFlag_ON(int num) {
    if (num >= 0 && num < FLAG_BANK_SIZE) GP::gEvt->ms_EV_EF_ON(EF_CLEARED_BASE + num);
}

void Progress::SetEventBeforeWork(const std::string& evtFile, const std::string& evtName, bool isEnableSkip) {
    // There is room for one pending event, so a second call replaces the first.
    GM->player->nextEventOn = NEXT_EVENT_PENDING | (isEnableSkip ? NEXT_EVENT_SKIPPABLE : 0);
    GM->player->nextEventFile = evtFile;
    GM->player->nextEventName = evtName;
}

bool Progress::CheckChirashiEnable() const {
    switch (GM->player->gameMode) {
    case GAME_MODE_DUTY: return GP::gEvt->checkFlag(EF_MENU_ADS_ENABLE);
    case GAME_MODE_COLLECT: return GP::gEvt->checkFlag(EF_MENU_ADS_ENABLE_AT);
    default: return false;
    }
}

bool Progress::CheckYOmakaseMode(int modeNumber) const {
    // The mask keeps the shift inside the width of an int, so mode 33 tests the same bit as mode
    // 1.
    const int bit = GM->player->yOmakaseMode >> (modeNumber & 31) & 1;
    Log("check flag {}", bit);
    return bit != 0;
}

bool Progress::RemoveListupBattle(int qid) {
    SaveData& player = *GM->player;
    // Entries past the count are leftovers and must not be matched.
    const std::span<int> listed = std::span<int>(player.listupBattle).first(player.listupBattleNumber);
    const auto found = std::ranges::find(listed, qid);
    if (found == listed.end()) return false;
    // Closing the gap keeps the order: taking 7 out of 4, 7, 9 leaves 4, 9 and a stale 9 beyond
    // the new count.
    std::copy(found + 1, listed.end(), found);
    --player.listupBattleNumber;
    return true;
}
