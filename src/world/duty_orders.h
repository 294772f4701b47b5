#pragma once

#include <span>
#include <string>

#include "platform/table.h"

/// The three order slots, from the order to the result that waits for its report.
class DutyOrders {
public:
    static constexpr int ORDER_SLOTS = 3;

    /// Fills the next free slot. The duty starts in the first world step that finds all its dogs at home.
    void PlaceOrder(int qid, std::span<const int> dogs, int tool, bool isAuto);
    /// Frees the slot; the later ones move up.
    void CancelOrderedQuest(int listNumber);
    /// Whether a slot holds the duty.
    bool CheckToCheckoutList(int qid) const;
    std::span<const int> OrderedDogs(int slot) const;
    bool HasResult(int slot) const;

    // Their parts of a world step
    void CheckDutyWorkTimer();
    void CheckGotoDuty();
    /// Drops all orders, and sets `isErrorWork`, when a slot holds what no order can.
    void CheckOrderSlots();

    /// Draws what a success pays into a RewardList.
    void SetQuestReward(Table<int, 10>& intoArray, int questID) const;

    bool isErrorWork = false;
    std::string workError;
    bool workSuccessDebug = false; ///< every roll succeeds

private:
    void FinishDuty(int slot);
    void DropAllOrders(const std::string& reason);
};
