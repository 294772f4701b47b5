/*
 * Fills the reward and treasure windows and hands out reward items. Showing, granting and checking
 * a reward list all read its codes through ItemCodes, so they agree on where the list ends.
 * ShowRewardList also leaves the amounts of money and merits in the Rewards object, while
 * GrantRewardItems deals only with items and charms. A list that may be damaged has to pass
 * EndAtUnknownRewardItem before the other two, which look its codes up unchecked.
 */
#include "battle/result_windows.h"

#include "battle/registry.h"
#include "battle/treasure.h"
#include "control/game_manager.h"
#include "shop/item_on_list.h"
#include "tamlib/node_tools.h"
#include "ui/scroll_list.h"
#include "world/work_icon.h"

SCRIPT_TYPE(DD_RewardWindow, NodeScript) {
    STORED(title, workIcon, getMoney, getToku, moneyPosX, tokuPosX, rewardBoard);
}
SCRIPT_TYPE(DD_RewardItem, NodeScript) {
    STORED(itemList);
}

namespace {

// The thousands tell the type and the rest is the ID: 5 is tool 5, 1005 is weapon 5 and 2005 is
// armour 5.
constexpr int WEAPON_CODE_BASE = 1000, ARMOR_CODE_BASE = 2000;

GOS_ItemOnList& AddRewardRow(GOS_ScrollBoard& board) {
    return *board.AddRow("rewardItem")->get<DD_RewardItem>()->itemList;
}

// A view into the list, not a copy, so the list must outlive it. The search stops at the charm
// mark, which limits a list without a -1 to seven codes.
std::span<const int> ItemCodes(const RewardList& rewards) {
    const int* const first = rewards.begin() + REWARD_FIRST_ITEM;
    return {first, std::find_if(first, rewards.begin() + REWARD_CHARM_MARK, [](int code) { return code < 0; })};
}

void ShowItem(int code, GOS_ItemOnList& row) {
    const int id = code % WEAPON_CODE_BASE;
    code < WEAPON_CODE_BASE ? row.SetToTool(id) : code < ARMOR_CODE_BASE ? row.SetToWeapon(id) : row.SetToArmor(id);
}

void ShowCharms(int count, GOS_ItemOnList& row) {
    const QuestItemData& charm = GM->questItem[ITEM_CHARM_FIRST];
    const std::string name = count > 1 ? fmt::format("{} x {}", charm.name, count) : charm.name;
    row.SetToItem(name, charm.genre, charm.icon, charm.baseRare);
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

void Rewards::SetRewardList(NodeRef rWindow, const std::string& title, int genre, const RewardList& rwList,
                            bool isDownReward) {
    ShowRewardList(rWindow, title, genre, rwList, isDownReward);
    GrantRewardItems(rwList);
}

void Rewards::GrantRewardItems(const RewardList& rwList) const {
    for (const int code : ItemCodes(rwList)) {
        const int id = code % WEAPON_CODE_BASE;
        // Equipment that the item box has no room for is lost.
        code < WEAPON_CODE_BASE  ? GM->GetQuestItem(id, 1)
        : code < ARMOR_CODE_BASE ? GM->player->GetWeapon(id)
                                 : GM->player->GetArmor(id);
    }
    // Any nonzero mark counts as one. The number of charms comes from rewardBai, just as in the
    // row that ShowRewardList adds.
    if (rwList[REWARD_CHARM_MARK] != 0) GM->GetQuestItem(ITEM_CHARM_FIRST, rewardBai);
}

void Rewards::EndAtUnknownRewardItem(RewardList& rwList) {
    const auto isKnown = [](int code) {
        const int id = code % WEAPON_CODE_BASE;
        // Armour needs an upper bound as well: 3005 % 1000 is 5, and would otherwise pass for
        // armour 5. Negative codes do not get here, as ItemCodes stops at them.
        return code < WEAPON_CODE_BASE  ? GM->questItem.has(id)
               : code < ARMOR_CODE_BASE ? GM->weaponData.has(id)
                                        : code < ARMOR_CODE_BASE + WEAPON_CODE_BASE && GM->armorData.has(id);
    };
    const std::span<const int> codes = ItemCodes(rwList);
    const auto unknown = std::ranges::find_if_not(codes, isKnown);
    // Everything after the unknown code goes too: if the second of three codes is unknown, only
    // the first remains. The charm mark is left as it is.
    if (unknown != codes.end()) rwList[REWARD_FIRST_ITEM + static_cast<int>(unknown - codes.begin())] = REWARD_END;
}

void Rewards::ShowRewardList(NodeRef rWindow, const std::string& title, int genre, const RewardList& rwList,
                             bool isDownReward) {
    // Counted in whole tenths and rounded down: 33 merits at 6 tenths become 19.
    const int tenths = isDownReward ? 6 : 10;
    rewardTokuValue = rwList[REWARD_MERITS] * tenths / 10;
    rewardMoneyValue = rwList[REWARD_MONEY] * tenths / 10;

    DD_RewardWindow& window = *rWindow->get<DD_RewardWindow>();
    window.title->text = title;
    window.workIcon->SetOnIcon(genre);
    // The window shows the amounts after the cut, the same ones that are kept in the fields.
    window.ShowAmounts(rewardMoneyValue, rewardTokuValue);

    GOS_ScrollBoard& board = *window.rewardBoard;
    // Rows from an earlier list must go first, as the same window can be filled again.
    board.Clear();
    for (const int code : ItemCodes(rwList)) ShowItem(code, AddRewardRow(board));
    if (rwList[REWARD_CHARM_MARK] != 0) ShowCharms(rewardBai, AddRewardRow(board));
    board.Finish();
}

int SetBoardGetTreasure(GOS_ScrollBoard& boardObj, const FoundTreasure& found) {
    constexpr int PRICE_WIDTH = 180;
    int total = 0;
    boardObj.Clear();
    for (const auto& [sachiID, count] : found.Entries()) {
        const SachiItemData& treasure = GM->sachiItem[sachiID];
        // Made without a parent, then handed to the row below. It shows the price of a single
        // piece, not of the whole count.
        const NodeRef price = NodeTools::createPrefab("ItemOnList", {}, true);
        price->get<GOS_ItemOnList>()->SetToMoney(treasure.price, PRICE_WIDTH, true);
        const NodeRef row = boardObj.AddRow("SachiElement")->get<PrefabObject>()->exObect[0];
        row->get<GOS_ItemOnList>()->SetToGetSachi(treasure.name, count, price, treasure.icon, treasure.baseRare);
        // Three pieces at 200 add 600. Finding nothing gives an empty board and a total of 0.
        total += treasure.price * count;
    }
    boardObj.Finish();
    return total;
}

int DispTreasureTotal(SceneObjectManager_Battle& scene, const FoundTreasure& found) {
    const int total = SetBoardGetTreasure(*scene.otakaraBoard, found);
    scene.otakaraTotal->text = std::to_string(total);
    scene.otakaraWindow->setActive(true);
    return total;
}
