/*
 * Runs the window of held items: its tabs, row picks, sorting, details and sell price.
 * InitItemBoxTabs opens it, then ProcCheckItemBox is polled each frame and reports a pick as one
 * number. The sort button moves control to the phase that the caller names, where
 * ProcItemSortWindow works until it sets the return phase. Picks are positions in the held lists,
 * so a change of tab or order clears them through ClearItemBoxSelection.
 */
#include "shop/item_box.h"

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "shop/item_box_screen.h"
#include "ui/icons.h"
#include "ui/scroll_list.h"
#include "world/duty_screen.h"

#include <fmt/ranges.h>

namespace {

// The values index selectButtonSprite.
enum RowLook : int { ROW_PLAIN, ROW_HIGHLIGHTED };

GOS_Screen_ItemBox& Window() {
    return *GM->objMG->ScreenItemBox->get<GOS_Screen_ItemBox>();
}

/// Valuables are tools in all but their list.
int KindOfTab(int tab) {
    // Relies on the product kinds having the same numbers as the first three tabs.
    return std::min<int>(tab, PRODUCT_TOOL);
}

void SetLook(NodeRef row, RowLook look) {
    if (row) row->get<SpriteRenderer>()->sprite = GM->selectButtonSprite[look];
}

NodeRef RowOf(NodeRef board, int num) {
    // A negative number stands for no row, such as REMOVE_ROW, and the look functions accept the
    // null that comes back.
    return num < 0 ? nullptr : board->get<GOS_ScrollBoard>()->element[num];
}

int SelectEntry(int position, bool isEnableSell) {
    const int tab = GM->activeItemBoxTab;
    const int id = GM->GetHeldID(tab, position);
    GM->ResetEquipSelecting(GM->gBtnObject);
    GM->selectingBoxItem[tab] = position;
    Window().ShowDetails(KindOfTab(tab), id);
    // A price of 0 hides the sell button, so weapons and armour never offer it here.
    GM->SetItemPrice(isEnableSell && KindOfTab(tab) == PRODUCT_TOOL ? GM->GetSellPrice(id) : 0);
    // Position 5 on tab 2 gives 2 * 65536 + 5 = 131077. Dividing by the stride returns the tab and
    // the remainder the position, as long as positions stay below 65536.
    return tab * ItemBox::ITEM_TAB_STRIDE + position;
}

} // namespace

void ItemBox::InitItemBoxTabs(int tabsState, bool isKetteiButton, int /*baikyakuPrice*/, int goodAtDogNumber,
                              bool isEquip, const YOmakaseBattleData* yoData) {
    GOS_Screen_ItemBox& window = Window();
    // Each tab's list is set up, even if its button stays hidden. A tabsState of 5, binary 101,
    // shows the buttons for weapons and tools.
    for (int tab = 0; tab < ITEM_TAB_COUNT; ++tab) {
        window.setupWindow(tab, goodAtDogNumber, isEquip, GM->player->itemSort[tab], GOS_Screen_ItemBox::NO_ITEM,
                           yoData);
        Show(window.tabObj[tab], (tabsState >> tab & 1) != 0);
    }
    window.ShowTab(activeItemBoxTab);
    ClearItemBoxSelection();
    Show(window.ketteiButton, isKetteiButton);
    Show(window.node);
}

int ItemBox::ProcCheckItemBox(bool isEnableSell, int sortPhase) {
    // A picked row ends the frame's work, so the sort button and tabs are looked at only without
    // one.
    if (Pressed(BTN_SELECT)) return SelectEntry(GM->gBtnValue, isEnableSell);
    if (Pressed(BTN_YES)) EntrySortWindow(sortPhase);
    // Pressing the tab that is already open keeps the current pick.
    if (Pressed(BTN_TAB) && GM->gBtnValue != activeItemBoxTab) {
        activeItemBoxTab = GM->gBtnValue;
        Window().ShowTab(activeItemBoxTab);
        ClearItemBoxSelection();
    }
    return -1;
}

void ItemBox::EntrySortWindow(int sortPhase) {
    const GOS_Screen_ItemBox& window = Window();
    const int kind = KindOfTab(activeItemBoxTab);
    ShowOnly(window.SortWindow, kind);
    // Valuables share the tools' sort window but keep an order of their own, so the mark is read
    // by tab and not by kind.
    window.SortWindow[kind]->SetCheckMark(GM->player->itemSort[activeItemBoxTab]);
    Show(window.SortCommandWindow);
    GM->eventPhase = sortPhase;
}

void ItemBox::ProcItemSortWindow(int retPhase) {
    // A reference into the save, so the chosen order outlasts the window.
    int& sortKind = GM->player->itemSort[activeItemBoxTab];
    if (Pressed(BTN_SELECT) && GM->gBtnValue != sortKind) {
        sortKind = GM->gBtnValue;
        Window().resetSortWindow(activeItemBoxTab, sortKind);
        // After sorting, the old positions would name other items.
        ClearItemBoxSelection();
        equipingSelecting = REMOVE_ROW;
        GM->eventPhase = retPhase;
    } else if (CancelPressed()) {
        Hide(Window().SortCommandWindow);
        GM->eventPhase = retPhase;
    }
}

void ItemBox::ClearItemBoxSelection() {
    ResetEquipSelecting(nullptr);
    selectingBoxItem.fill(-1);
    SetItemPrice(0);
    Window().ClearDetails();
}

// The position is used unchecked, so it must come from a row of that same tab. An unknown tab
// number reads the valuables.
int ItemBox::GetHeldID(int tabNum, int position) const {
    const SaveData& player = *GM->player;
    switch (tabNum) {
    case ITEM_TAB_WEAPONS: return player.haveWeaponList[position];
    case ITEM_TAB_ARMOR: return player.haveArmorList[position];
    case ITEM_TAB_TOOLS: return player.haveItemList[position];
    default: return player.haveExItemList[position];
    }
}

std::string ItemBox::GetItemNameOfItemBox(int tabNum) const {
    if (!selectingBoxItem.has(tabNum)) return "";
    const int id = GetHeldID(tabNum, selectingBoxItem[tabNum]);
    return ProductName(KindOfTab(tabNum), id);
}

void ItemBox::SetItemPrice(int price) {
    // The text is written even when the button is hidden, which leaves no old price behind.
    Show(Window().baikyakuButton, price > 0);
    Window().sellPrice->text = std::to_string(price);
}

void ItemBox::SetWeaponSpecInfo(Ref<GOS_DispSpec> panel, int weaponID) const {
    const WeaponData& weapon = GM->weaponData[weaponID];
    // Shows the skills of the weapon's own record, unlike the status screen, which shows those of
    // the dog. An exSkills of 0 or less means none.
    panel->SetWeaponSpec(weapon.basePower, weapon.baseSkillName,
                         weapon.exSkills > 0 ? GM->skillData[weapon.exSkills].name : "");
    Show(panel->specWindow);
}

void ItemBox::SetArmorSpecInfo(Ref<GOS_DispSpec> panel, int armorID) const {
    const ArmorData& armor = GM->armorData[armorID];
    panel->SetArmorSpec(armor.def, fmt::format("{}", fmt::join(ArmorData::GetEffectString(armor), "")));
    Show(panel->specWindow);
}

void ItemBox::RemoveSpecInfo(Ref<GOS_DispSpec> panel) const {
    Hide(panel->specWindow);
}

void ItemBox::SetGoodAtWeaponDogIcon(int weaponID, const List<Ref<GOS_DogIcon>>& icons) const {
    // All icons are emptied first, as fewer dogs may match this weapon than the last.
    for (const Ref<GOS_DogIcon> icon : icons) icon->DeleteIcon();
    int used = 0;
    // Icons fill from the front in dog order, and dogs beyond the last icon are left out: if dogs
    // 0, 3 and 5 match and there are two icons, 0 and 3 are shown.
    for (int dog = 0; dog < INU_NUMBER_MAX && used < icons.count(); ++dog)
        if (GM->dogStatus[dog].isJoin && GM->CheckGoodAtWeapon(dog, weaponID))
            icons[used++]->SetActiveIcon(dog, GM->dogStatus[dog].hairColor);
}

void ItemBox::SetOffSelectButton(NodeRef row) const {
    SetLook(row, ROW_PLAIN);
}

void ItemBox::SetOnSelectButton(NodeRef row) const {
    SetLook(row, ROW_HIGHLIGHTED);
}

void ItemBox::SetOffSelectButton(NodeRef board, int num) const {
    SetOffSelectButton(RowOf(board, num));
}

void ItemBox::SetOnSelectButton(NodeRef board, int num) const {
    SetOnSelectButton(RowOf(board, num));
}

void ItemBox::ResetEquipSelecting(NodeRef selectObject) {
    // The old row is cleared before the new one is lit; the other way round, picking the same row
    // twice would leave it plain.
    SetOffSelectButton(lastSelectCursorObject);
    SetOnSelectButton(selectObject);
    lastSelectCursorObject = selectObject;
}

void ItemBox::ReturnFromEquip() {
    // The dog chooser comes back only if the status screen was not opened at DOG_STATUS_OPEN.
    if (equipReturnPhase != DOG_STATUS_OPEN) Show(DutyScreen().chooseDogs);
    Hide(GM->objMG->ScreenItemBox);
    Show(GM->objMG->ScreenStatus);
    GM->eventPhase = equipReturnPhase;
}
