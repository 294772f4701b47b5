#include "battle/result_windows.h"

#include "battle/registry.h"
#include "battle/treasure.h"
#include "control/game_manager.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(DD_RewardWindow, NodeScript) {
    STORED(title, rewardBoard);
}

namespace {

enum RewardEntry : int { REWARD_MERITS = 0, REWARD_MONEY = 1, REWARD_FIRST_ITEM = 2, REWARD_CHARM_MARK = 9 };
constexpr int WEAPON_CODE_BASE = 1000, ARMOR_CODE_BASE = 2000;

/// Equipment that the item box has no room for is lost.
void Grant(int code) {
    SaveData& player = *GM->player;
    if (code < WEAPON_CODE_BASE) {
        GM->GetQuestItem(code, 1);
    } else if (code < ARMOR_CODE_BASE) {
        if (player.haveWeaponList.has(player.haveWeaponNumber)) player.GetWeapon(code - WEAPON_CODE_BASE);
    } else if (player.haveArmorList.has(player.haveArmorNumber)) {
        player.GetArmor(code % 1000);
    }
}

} // namespace

// TODO(battle): the amounts and the rows, once GOS_ItemOnList is there.
void Rewards::SetRewardList(NodeRef rWindow, const std::string& title, int /*genre*/, const RewardList& rwList,
                            bool isDownReward) {
    const int tenths = isDownReward ? 6 : 10;
    rewardTokuValue = rwList[REWARD_MERITS] * tenths / 10;
    rewardMoneyValue = rwList[REWARD_MONEY] * tenths / 10;

    DD_RewardWindow& window = *rWindow->get<DD_RewardWindow>();
    window.title->text = title;
    window.rewardBoard->Clear();
    for (int i = REWARD_FIRST_ITEM; i < REWARD_CHARM_MARK && rwList[i] >= 0; ++i) Grant(rwList[i]);
    if (rwList[REWARD_CHARM_MARK] != 0) GM->GetQuestItem(ITEM_CHARM_FIRST, rewardBai);
    window.rewardBoard->Finish();
}

int DispTreasureTotal(SceneObjectManager_Battle& scene, const FoundTreasure& found) {
    int total = 0;
    scene.otakaraBoard->Clear();
    for (const auto& [sachiID, count] : found.Entries()) total += GM->sachiItem[sachiID].price * count;
    scene.otakaraBoard->Finish();
    scene.otakaraTotal->text = std::to_string(total);
    scene.otakaraWindow->setActive(true);
    return total;
}
