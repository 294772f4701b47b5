#pragma once

#include "platform/ref.h"
#include "platform/table.h"

#include <string>

class GOS_DispSpec;
class GOS_DogIcon;
struct YOmakaseBattleData;

enum ItemBoxTab : int {
    ITEM_TAB_WEAPONS = 0,
    ITEM_TAB_ARMOR = 1,
    ITEM_TAB_TOOLS = 2,
    ITEM_TAB_VALUABLES = 3,
    ITEM_TAB_COUNT = 4,
};

/// The window of what the player holds: the menu's item box, a dog's choice of gear, and the tool for a duty.
class ItemBox {
public:
    /// The button value of the row that takes gear off.
    static constexpr int REMOVE_ROW = -1;
    /// ProcCheckItemBox answers tab * ITEM_TAB_STRIDE + position.
    static constexpr int ITEM_TAB_STRIDE = 65536;

    /// Opens the window on `activeItemBoxTab`. `tabsState` has a bit for each tab that gets a button.
    void InitItemBoxTabs(int tabsState, bool isKetteiButton, int baikyakuPrice, int goodAtDogNumber, bool isEquip,
                         const YOmakaseBattleData* yoData = nullptr);
    /// Answers the sort button, the tabs and the rows. Returns the entry picked in this frame, or -1.
    int ProcCheckItemBox(bool isEnableSell, int sortPhase);
    void EntrySortWindow(int sortPhase);
    void ProcItemSortWindow(int retPhase);
    /// Forgets the picked row and empties the card below the list.
    void ClearItemBoxSelection();

    /// The id at a position of the held list that a tab shows.
    int GetHeldID(int tabNum, int position) const;
    /// Of the entry picked on that tab.
    std::string GetItemNameOfItemBox(int tabNum) const;
    /// Shows the sell button, or hides it for a price below 1.
    void SetItemPrice(int price);

    void SetWeaponSpecInfo(Ref<GOS_DispSpec> panel, int weaponID) const;
    void SetArmorSpecInfo(Ref<GOS_DispSpec> panel, int armorID) const;
    void RemoveSpecInfo(Ref<GOS_DispSpec> panel) const;
    void SetGoodAtWeaponDogIcon(int weaponID, const List<Ref<GOS_DogIcon>>& icons) const;

    // A row's plain and highlighted looks. There may be no such row.
    void SetOffSelectButton(NodeRef row) const;
    void SetOnSelectButton(NodeRef row) const;
    void SetOffSelectButton(NodeRef board, int num) const;
    void SetOnSelectButton(NodeRef board, int num) const;
    /// Moves the highlight to a row.
    void ResetEquipSelecting(NodeRef selectObject);
    /// Closes a choice of gear and goes back to the status screen at `equipReturnPhase`.
    void ReturnFromEquip();

    int activeItemBoxTab = ITEM_TAB_WEAPONS;
    /// Per tab, the picked entry's position in the held list, or -1.
    Table<int, ITEM_TAB_COUNT> selectingBoxItem;
    NodeRef lastSelectCursorObject;
    int sellItemID = 0;

    // A choice of gear
    int equipingSelecting = REMOVE_ROW;
    int equipReturnPhase = 0;
    int equipedDog = -1; ///< the other dog that wears the picked piece
};
