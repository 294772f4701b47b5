#include "battle/result_windows.h"

#include "battle/registry.h"
#include "battle/treasure.h"
#include "control/game_manager.h"
#include "shop/item_on_list.h"
#include "tamlib/node_tools.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(DD_RewardWindow, NodeScript) {
    STORED(title, getMoney, getToku, moneyPosX, tokuPosX, rewardBoard);
}
SCRIPT_TYPE(DD_RewardItem, NodeScript) {
    STORED(itemList);
}

namespace {

enum RewardEntry : int { REWARD_MERITS = 0, REWARD_MONEY = 1, REWARD_FIRST_ITEM = 2, REWARD_CHARM_MARK = 9 };
constexpr int WEAPON_CODE_BASE = 1000, ARMOR_CODE_BASE = 2000;

GOS_ItemOnList& AddRewardRow(GOS_ScrollBoard& board) {
    return *board.AddRow("rewardItem")->get<DD_RewardItem>()->itemList;
}

/// Equipment that the item box has no room for is shown, but lost.
void Grant(int code, GOS_ItemOnList& row) {
    SaveData& player = *GM->player;
    const int id = code % WEAPON_CODE_BASE;
    if (code < WEAPON_CODE_BASE) {
        row.SetToTool(id);
        GM->GetQuestItem(id, 1);
    } else if (code < ARMOR_CODE_BASE) {
        row.SetToWeapon(id);
        if (player.haveWeaponList.has(player.haveWeaponNumber)) player.GetWeapon(id);
    } else {
        row.SetToArmor(id);
        if (player.haveArmorList.has(player.haveArmorNumber)) player.GetArmor(id);
    }
}

void GrantCharms(int count, GOS_ItemOnList& row) {
    const QuestItemData& charm = GM->questItem[ITEM_CHARM_FIRST];
    const std::string name = count > 1 ? fmt::format("{} x {}", charm.name, count) : charm.name;
    row.SetToItem(name, charm.genre, charm.icon, charm.baseRare);
    GM->GetQuestItem(ITEM_CHARM_FIRST, count);
}

} // namespace

void DD_RewardWindow::ShowAmounts(int money, int merits) {
    getMoney->SetToMoney(money);
    getMoney->node->setActive(money != 0);
    getMoney->node->localPosition.x = merits != 0 ? moneyPosX : 0;
    getToku->SetToToku(merits);
    getToku->node->setActive(merits != 0);
    getToku->node->localPosition.x = money != 0 ? tokuPosX : 0;
}

void Rewards::SetRewardList(NodeRef rWindow, const std::string& title, int /*genre*/, const RewardList& rwList,
                            bool isDownReward) {
    const int tenths = isDownReward ? 6 : 10;
    rewardTokuValue = rwList[REWARD_MERITS] * tenths / 10;
    rewardMoneyValue = rwList[REWARD_MONEY] * tenths / 10;

    DD_RewardWindow& window = *rWindow->get<DD_RewardWindow>();
    window.title->text = title;
    // TODO(world): the work icon
    window.ShowAmounts(rewardMoneyValue, rewardTokuValue);

    GOS_ScrollBoard& board = *window.rewardBoard;
    board.Clear();
    for (int i = REWARD_FIRST_ITEM; i < REWARD_CHARM_MARK && rwList[i] >= 0; ++i) Grant(rwList[i], AddRewardRow(board));
    if (rwList[REWARD_CHARM_MARK] != 0) GrantCharms(rewardBai, AddRewardRow(board));
    board.Finish();
}

int DispTreasureTotal(SceneObjectManager_Battle& scene, const FoundTreasure& found) {
    constexpr int PRICE_WIDTH = 180;
    int total = 0;
    scene.otakaraBoard->Clear();
    for (const auto& [sachiID, count] : found.Entries()) {
        const SachiItemData& treasure = GM->sachiItem[sachiID];
        const NodeRef price = NodeTools::createPrefab("ItemOnList", {}, true);
        price->get<GOS_ItemOnList>()->SetToMoney(treasure.price, PRICE_WIDTH, true);
        const NodeRef row = scene.otakaraBoard->AddRow("SachiElement")->get<PrefabObject>()->exObect[0];
        row->get<GOS_ItemOnList>()->SetToGetSachi(treasure.name, count, price, treasure.icon, treasure.baseRare);
        total += treasure.price * count;
    }
    scene.otakaraBoard->Finish();
    scene.otakaraTotal->text = std::to_string(total);
    scene.otakaraWindow->setActive(true);
    return total;
}
