/*
 * Keeps the lists of offered duties and battles in the save, and marks duties as cleared. In each
 * list the first `count` entries are in use, and Append lets no id in twice. CheckQuestCleared
 * goes over the rows of the duty table and lets RepairClearedFlag infer what must be done already
 * from quest flags, finds and what is still listed, so these have to be loaded before. It sets
 * flags and takes none back.
 */
#include "world/duty_lists.h"

#include <algorithm>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"

namespace {

struct MapBattle {
    int map, battle;
};
constexpr MapBattle MAP_BATTLES[] = {{ITEM_MAP_FIRST, 450}, {ITEM_MAP_FIRST + 2, 452}};

/// Duties with consecutive ids, the first of which a patrol find opens.
struct FoundChain {
    int first, find, length;
};
// The first row covers duties 19 to 21, opened by find 19; the second covers 22 to 28, opened by
// find 20.
constexpr FoundChain FOUND_CHAINS[] = {{19, 19, 3}, {22, 20, 7}, {29, 21, 3}, {32, 22, 3}};
/// The last duties of the chains of three that set a quest flag only at their end.
constexpr int FLAGGED_CHAIN_ENDS[] = {18, 31, 37, 40, 352};

struct IdRange {
    int first, last;
};
/// The battles that set a quest flag of their own: the first one, the repeating one, and those of the two chapters.
constexpr IdRange SELF_FLAGGED_BATTLES[] = {{8, 8}, {DUTY_KAPPA_BATTLE, DUTY_KAPPA_BATTLE}, {353, 355}, {500, 509}};
constexpr int FIND_SEIRYU = 510;

template <int N> int PlaceOf(const Table<int, N>& list, int count, int qid) {
    // The count comes from the save, so it is held to the table's size.
    for (int place = 0; place < std::min(count, N); ++place)
        if (list[place] == qid) return place;
    return -1;
}

template <int N> bool Append(Table<int, N>& list, int& count, int qid) {
    if (!list.has(count) || PlaceOf(list, count, qid) >= 0) return false;
    list[count++] = qid;
    return true;
}

void MarkCleared(int first, int count) {
    for (int qid = first; qid < first + count; ++qid) GM->questClearFlag_ON2(qid);
}

bool HasOwnQuestFlag(int qid) {
    return std::ranges::any_of(SELF_FLAGGED_BATTLES,
                               [qid](IdRange ids) { return qid >= ids.first && qid <= ids.last; });
}

// With 18 as the last: its flag marks 16 to 18, 18 on the list marks 16 and 17, and 17 on the list
// marks 16. The furthest point reached decides, so the checks run from the end.
void RepairFlaggedChain(int last) {
    const int first = last - 2;
    if (GM->CheckQuestClearFlag(last))
        MarkCleared(first, 3);
    else if (GM->CheckQuestOnList(last))
        MarkCleared(first, 2);
    else if (GM->CheckQuestOnList(last - 1))
        MarkCleared(first, 1);
}

/// Once the find has been read, every link before the listed one is done.
void RepairFoundChain(const FoundChain& chain) {
    // An unread find has opened nothing yet, and a chain with nothing listed would count as
    // finished.
    if (!GM->checkQuestDoneFlag(chain.find) || GM->checkDogNotifList(chain.find)) return;
    // If 25 is listed in the chain from 22, 3 links are counted and 22 to 24 are marked; with none
    // listed, all 7 are.
    int done = 0;
    while (done < chain.length && !GM->CheckQuestOnList(chain.first + done)) ++done;
    MarkCleared(chain.first, done);
}

// A battle that is not listed may also be still to come, so the find must be done, and neither the
// ending nor a phase of the chapter may be pending.
bool IsSeiryuChapterOver() {
    const GEvent& events = *GP::gEvt;
    const bool isEndingDue = GM->player->nextEventOn != 0 && GM->player->nextEventName == "X_510_BATTLE_SEIRYU_END";
    return GM->checkQuestDoneFlag(FIND_SEIRYU) && !GM->CheckBattleOnList(DUTY_SEIRYU_BATTLE) && !isEndingDue &&
           !events.checkFlag(EF_MAIN_PHASE_3_START) && !events.checkFlag(EF_MAIN_PHASE_SEIRYU_BEFORE) &&
           !events.checkFlag(EF_MAIN_PHASE_SEIRYU_AFTER);
}

void RepairClearedFlag(int qid) {
    if (HasOwnQuestFlag(qid) && GM->CheckQuestClearFlag(qid)) MarkCleared(qid, 1);
    if (std::ranges::count(FLAGGED_CHAIN_ENDS, qid) != 0) RepairFlaggedChain(qid);
    for (const FoundChain& chain : FOUND_CHAINS)
        if (chain.first == qid) RepairFoundChain(chain);
    if (qid == DUTY_SEIRYU_BATTLE && IsSeiryuChapterOver()) MarkCleared(qid, 1);
}

} // namespace

bool DutyLists::EntryListupQuest(int qid) {
    return Append(GM->player->listupQuest, GM->player->listupQuestNumber, qid);
}

bool DutyLists::EntryListupBattle(int qid) {
    return Append(GM->player->listupBattle, GM->player->listupBattleNumber, qid);
}

bool DutyLists::RemoveListupQuest(int qid) {
    SaveData& player = *GM->player;
    const int found = PlaceOf(player.listupQuest, player.listupQuestNumber, qid);
    if (found < 0) return false;
    // Lowered first, so that the loop reads no further than the old last entry: 4, 7, 9 without 7
    // becomes 4, 9. The 9 left behind lies past the count and is ignored.
    --player.listupQuestNumber;
    for (int place = found; place < player.listupQuestNumber; ++place)
        player.listupQuest[place] = player.listupQuest[place + 1];
    return true;
}

bool DutyLists::CheckQuestOnList(int qid) const {
    return PlaceOf(GM->player->listupQuest, GM->player->listupQuestNumber, qid) >= 0;
}

bool DutyLists::CheckBattleOnList(int qid) const {
    return PlaceOf(GM->player->listupBattle, GM->player->listupBattleNumber, qid) >= 0;
}

void DutyLists::CheckTreasureMap() {
    for (const auto& [map, battle] : MAP_BATTLES)
        if (GM->CheckItemHaveValue(map) > 0) EntryListupBattle(battle);
}

bool DutyLists::checkQuestClearedFlag3000(int num) const {
    return GP::gEvt->checkFlag(EF_CLEARED_BASE + num);
}

void DutyLists::questClearFlag_ON2(int num) {
    GM->questClearFlag_ON(num);
}

bool DutyLists::CheckQuestClearFlag(int qid) const {
    const int flag = GM->DutyByID(qid).clearOnFlag;
    // A flag of 0 means that the duty names none.
    return flag != 0 && GM->checkQuestFlag(flag);
}

void DutyLists::CheckQuestCleared() {
    for (int row = 0; row < GM->dutyQuestNumber; ++row) RepairClearedFlag(GM->dutyQuestData[row].qid);
}
