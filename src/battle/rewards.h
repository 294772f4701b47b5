#pragma once

#include <string>

#include "platform/ref.h"
#include "platform/table.h"

/// Merits, money, item codes up to a -1, and last a mark for the charm.
using RewardList = Table<int, 10>;
enum RewardEntry : int { REWARD_MERITS = 0, REWARD_MONEY = 1, REWARD_FIRST_ITEM = 2, REWARD_CHARM_MARK = 9 };
constexpr int REWARD_END = -1;

/// The reward window of battles and duty reports.
class Rewards {
public:
    /// Fills the window and grants the list's items. Money and merits are left to whoever sees it confirmed.
    /// `isDownReward` cuts those two to 60 %.
    void SetRewardList(NodeRef rWindow, const std::string& title, int genre, const RewardList& rwList,
                       bool isDownReward);
    // Its two halves, for a report that may be left half way and must not pay twice.
    void ShowRewardList(NodeRef rWindow, const std::string& title, int genre, const RewardList& rwList,
                        bool isDownReward);
    void GrantRewardItems(const RewardList& rwList) const;
    /// Ends the item codes before the first that names nothing there is, as a damaged save may hold.
    static void EndAtUnknownRewardItem(RewardList& rwList);

    int rewardTokuValue = 0;
    int rewardMoneyValue = 0;
    int rewardBai = 1; ///< Charms per mark: 3 during a hard battle.
};
