/*
 * Carries orders through their slots: PlaceOrder fills one, CheckGotoDuty sends its dogs off,
 * CheckDutyWorkTimer counts the time down and FinishDuty rolls the result. A slot is one index
 * into several parallel tables of the save; those below orderedQuestNumber are in use, and slots
 * that are given up are blanked. PlaceOrder relies on that, as it writes no progress of its own. A
 * slot that fails its check, or an exception while a duty ends, drops all orders.
 */
#include "world/duty_orders.h"

#include <algorithm>

#include "control/game_manager.h"

namespace {

constexpr int REWARD_ROLLS = 3;
/// A merit reward from here on stands for a charm instead.
constexpr int CHARM_REWARD_BASE = 100;

/// Applies `change` to each of the slots' parallel tables.
void ForEachSlotTable(auto change) {
    SaveData& player = *GM->player;
    // A new table with an entry per slot has to be added here, or its entries would stay behind
    // when slots move or are blanked.
    change(player.orderedQuest);
    change(player.orderedQuestSetDogs);
    change(player.orderedQuestProgress);
    change(player.orderedQuestIsOmakase);
    change(player.orderedQuestProgTimer);
    change(player.orderedQuestSetItem);
    change(player.orderedQuestReward);
}

void KeepFirstSlots(int count) {
    GM->player->orderedQuestNumber = count;
    ForEachSlotTable([&](auto& table) {
        for (int slot = count; slot < table.size(); ++slot) table[slot] = {};
    });
}

bool IsSoundSlot(int slot) {
    const SaveData& player = *GM->player;
    if (!player.orderedQuest.has(slot) || !GM->HasDuty(player.orderedQuest[slot])) return false;
    const auto& dogs = player.orderedQuestSetDogs[slot];
    // Entry 0 is the number of dogs and their ids follow, so the number must itself be an index of
    // the table. OrderedDogs clamps it and would hide a bad one, hence the check before it is used
    // below.
    if (player.orderedQuestProgress[slot] > ORDER_FAILED || !dogs.has(dogs[0])) return false;
    return std::ranges::all_of(GM->OrderedDogs(slot), [](int dog) { return dog >= 0 && dog < INU_NUMBER_MAX; });
}

/// In percent. Each needed stat gives its share in full once the dog has the needed value.
int SuccessChance(const QuestData& duty, const DogStatus& dog) {
    // Say the rates are 60 and 40 and the needs 50 and 20: a dog with 25 and 30 gets 30 and,
    // capped, 40. At a base of 90 the sum of 70 becomes 63.
    int shares = 0;
    for (int stat = 0; stat < duty.needStatusRate.size(); ++stat) {
        const int rate = duty.needStatusRate[stat], needed = duty.needStatusValue[stat];
        shares += std::min(needed == 0 ? 0 : rate * GM->GetQuestStatus(dog, stat) / needed, rate);
    }
    return shares * duty.successRateBase / 100;
}

// The tool's second roll lifts a chance of 50 percent to 75.
bool RollSuccess(int chance, int tool) {
    if (Random(0, 100) < chance || GM->workSuccessDebug) return true;
    if (tool == ITEM_BOOST_SECOND_ROLL) return Random(0, 100) < chance;
    return tool == ITEM_BOOST_SURE_SUCCESS;
}

void SendHome(DogStatus& dog) {
    dog.isDutyStay = false;
    // Its old place may be taken or gone. If it finds no new one now, it tries again in its next step.
    dog.staySpotID = 0;
    GM->CheckInuStayHouse(dog);
}

/// Uses up the dogs' presence even when some are missing, so that a dog serves only its first slot.
bool Muster(std::span<const int> dogs) {
    bool areAllHome = true;
    // If slot 0 wants dogs 3 and 5 and dog 5 is away, dog 3 is used up all the same, and slot 1
    // cannot take it in this step.
    for (const int dog : dogs)
        if (!std::exchange(GM->dogStatus[dog].isDutyStay, false)) areAllHome = false;
    return areAllHome;
}

} // namespace

// The caller makes sure that a slot is free and that the dogs fit in. Dogs 4 and 7 are stored as
// 2, 4, 7.
void DutyOrders::PlaceOrder(int qid, std::span<const int> dogs, int tool, bool isAuto) {
    SaveData& player = *GM->player;
    const int slot = player.orderedQuestNumber;
    player.orderedQuest[slot] = qid;
    int count = 0;
    for (const int dog : dogs) player.orderedQuestSetDogs[slot][++count] = dog;
    player.orderedQuestSetDogs[slot][0] = count;
    player.orderedQuestSetItem[slot] = tool;
    player.orderedQuestIsOmakase[slot] = isAuto;
    ++player.orderedQuestNumber;
}

// With 3 orders, cancelling slot 0 moves slots 1 and 2 to 0 and 1, and KeepFirstSlots blanks slot
// 2. The dogs' states are left alone.
void DutyOrders::CancelOrderedQuest(int listNumber) {
    const int count = GM->player->orderedQuestNumber;
    if (listNumber < 0 || listNumber >= count) return;
    ForEachSlotTable([&](auto& table) {
        for (int slot = listNumber; slot + 1 < count; ++slot) table[slot] = table[slot + 1];
    });
    KeepFirstSlots(count - 1);
}

bool DutyOrders::CheckToCheckoutList(int qid) const {
    for (int slot = 0; slot < GM->player->orderedQuestNumber; ++slot)
        if (GM->player->orderedQuest[slot] == qid) return true;
    return false;
}

std::span<const int> DutyOrders::OrderedDogs(int slot) const {
    const auto& dogs = GM->player->orderedQuestSetDogs[slot];
    return {dogs.begin() + 1, static_cast<std::size_t>(std::clamp(dogs[0], 0, dogs.size() - 1))};
}

bool DutyOrders::HasResult(int slot) const {
    return GM->player->orderedQuestProgress[slot] > ORDER_WORKING;
}

void DutyOrders::CheckOrderSlots() {
    for (int slot = 0; slot < GM->player->orderedQuestNumber; ++slot)
        if (!IsSoundSlot(slot)) return DropAllOrders(fmt::format("Bad order in slot {}", slot));
}

void DutyOrders::CheckDutyWorkTimer() {
    SaveData& player = *GM->player;
    try {
        for (int slot = 0; slot < player.orderedQuestNumber; ++slot)
            if (player.orderedQuestProgress[slot] == ORDER_WORKING && --player.orderedQuestProgTimer[slot] <= 0)
                FinishDuty(slot);
    } catch (const std::exception& failure) {
        DropAllOrders(failure.what());
    }
}

void DutyOrders::FinishDuty(int slot) {
    SaveData& player = *GM->player;
    const QuestData& duty = GM->DutyByID(player.orderedQuest[slot]);
    // Each dog rolls for itself and one success is enough: two dogs at 50 percent make 75. An
    // order without dogs fails.
    const bool isSuccess = std::ranges::any_of(OrderedDogs(slot), [&](int dog) {
        return RollSuccess(SuccessChance(duty, GM->dogStatus[dog]), player.orderedQuestSetItem[slot]);
    });
    player.orderedQuestProgress[slot] = isSuccess ? ORDER_SUCCEEDED : ORDER_FAILED;
    if (isSuccess) SetQuestReward(player.orderedQuestReward[slot], player.orderedQuest[slot]);
    player.orderedQuestProgTimer[slot] = 0;
    for (const int dog : OrderedDogs(slot)) SendHome(GM->dogStatus[dog]);
}

void DutyOrders::DropAllOrders(const std::string& reason) {
    KeepFirstSlots(0);
    // With the orders gone, no timer would end the mission of these dogs.
    for (DogStatus& dog : GM->dogStatus)
        if (dog.IsIn(CharaStatus::MISSION)) dog.state = CharaStatus::NONE;
    isErrorWork = true;
    workError = reason;
}

void DutyOrders::CheckGotoDuty() {
    SaveData& player = *GM->player;
    for (int slot = 0; slot < player.orderedQuestNumber; ++slot) {
        // Muster uses up the dogs' presence, so it is asked for waiting slots alone. If it fails,
        // the order goes on waiting; earlier slots have first call on a dog.
        if (player.orderedQuestProgress[slot] != ORDER_WAITING || !Muster(OrderedDogs(slot))) continue;
        for (const int dog : OrderedDogs(slot)) GM->dogStatus[dog].state = CharaStatus::MISSION;
        player.orderedQuestProgress[slot] = ORDER_WORKING;
        player.orderedQuestProgTimer[slot] = GM->DutyByID(player.orderedQuest[slot]).cost_time * STEPS_PER_HOUR;
    }
}

void DutyOrders::SetQuestReward(RewardList& intoArray, int questID) const {
    const QuestData& duty = GM->DutyByID(questID);
    // A value of 103 pays no merits but sets the charm mark to 3, while 40 pays 40 merits.
    const bool paysCharm = duty.reward_toku >= CHARM_REWARD_BASE;
    intoArray[REWARD_MERITS] = paysCharm ? 0 : duty.reward_toku;
    intoArray[REWARD_CHARM_MARK] = paysCharm ? duty.reward_toku - CHARM_REWARD_BASE : 0;
    intoArray[REWARD_MONEY] = duty.reward_money;
    int next = REWARD_FIRST_ITEM;
    // Items won are packed: if the second roll fails, the third item directly follows the first.
    // The end mark takes one more entry after them.
    for (int i = 0; i < REWARD_ROLLS; ++i)
        if (Random(0, 100) < duty.reward_itemRate[i]) intoArray[next++] = duty.reward_item[i];
    intoArray[next] = REWARD_END;
}
