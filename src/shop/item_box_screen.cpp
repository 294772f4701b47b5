/*
 * Fills the tabbed lists of held items and the card that describes the picked one. setupWindow
 * takes a tab's sorted view from GM, adds a row per entry and dresses it through GOS_ItemOnList.
 * It also stores its settings, so that resetSortWindow can run it again in another order. ShowTab
 * switches between boards and rebuilds nothing. ShowDetails writes the card's text itself and
 * hands specGOS to GM for the power and skills.
 */
#include "shop/item_box_screen.h"

#include "control/game_manager.h"
#include "shop/item_on_list.h"
#include "ui/button.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_DispSpec, NodeScript) {
    STORED(specWindow, weaponSpec, armorSpec, atkVal, atkSkill, defVal, defSkill);
}
SCRIPT_TYPE(GOS_SortWindow, NodeScript) {
    STORED(checkBoxs);
}
SCRIPT_TYPE(GOS_Screen_ItemBox, NodeScript) {
    STORED(plateObj, boardObj, tabObj, tabOnObj, tabOffObj, infoText, ketteiButton, goodAtWeaponObj, goodAtWeapon,
           specGOS, tabTotalWidth, SortWindow);
    OPTIONAL(buyButtonText, baikyakuButton, sellPrice, sortButton, SortCommandWindow);
}

namespace {

/// The `exObect` of an "itemBoxList" row.
enum RowPart : int { ROW_ITEM, ROW_TEXT };

List<HeldEntry> ViewOfTab(int tab, int sortKind) {
    switch (tab) {
    case ITEM_TAB_WEAPONS: return GM->GetHaveWeaponList(sortKind);
    case ITEM_TAB_ARMOR: return GM->GetHaveArmorList(sortKind);
    case ITEM_TAB_TOOLS: return GM->GetHaveItemList(sortKind);
    default: return GM->GetHaveExItemList(sortKind);
    }
}

// The button value is the entry's position, not its item id. The row that takes gear off has no
// item to show, so its item part is hidden.
buttonAction& AddRow(GOS_ScrollBoard& board, int value) {
    buttonAction& row = *board.AddRow("itemBoxList")->get<buttonAction>();
    row.gBtnValue = value;
    Show(row.exObect[ROW_ITEM], value != ItemBox::REMOVE_ROW);
    return row;
}

// NO_DOG means that nobody wears it; the test also keeps that value from being used as an index
// into dogStatus.
void MarkWearer(GOS_ItemOnList& item, int dog) {
    if (dog != Belongings::NO_DOG) item.AddEquipIcon(dog, GM->dogStatus[dog].hairColor);
}

// SetToWeapon must come first, because it hides both badges. Both can then appear together: one
// for the wearer, one for `dog` if it is good at the weapon.
void ShowWeapon(GOS_ItemOnList& item, int id, int dog) {
    item.SetToWeapon(id);
    MarkWearer(item, GM->CheckEquipedWeapon(id, Belongings::NO_DOG));
    if (GM->CheckGoodAtWeapon(dog, id)) item.AddGoodAtIcon(dog, GM->dogStatus[dog].hairColor);
}

void ShowArmor(GOS_ItemOnList& item, int id) {
    item.SetToArmor(id);
    MarkWearer(item, GM->CheckEquipedArmor(id, Belongings::NO_DOG));
}

// SetToTool has hidden the count, so a tool that can be held only once shows none.
void ShowTool(GOS_ItemOnList& item, int id, int count) {
    item.SetToTool(id);
    if (GM->questItem[id].maxValue > 1) item.SetToCount(count);
}

} // namespace

// Skill "A" with extra skill "B" gives "A / B"; with an empty extra skill the line is just "A".
void GOS_DispSpec::SetWeaponSpec(int atkPower, const std::string& skill, const std::string& exSkill) {
    atkVal->text = std::to_string(atkPower);
    atkSkill->text = exSkill.empty() ? skill : skill + " / " + exSkill;
    isWeaponDisp = true;
    isArmorDisp = false;
    dispReset();
}

void GOS_DispSpec::SetArmorSpec(int defPower, const std::string& skill) {
    defVal->text = std::to_string(defPower);
    defSkill->text = skill;
    isWeaponDisp = false;
    isArmorDisp = true;
    dispReset();
}

// Both flags start false, so neither half is visible until a Set method turns one on and the other
// off.
void GOS_DispSpec::dispReset() {
    Show(weaponSpec, isWeaponDisp);
    Show(armorSpec, isArmorDisp);
}

void GOS_SortWindow::SetCheckMark(int sortKind) {
    ShowOnly(checkBoxs, sortKind);
}

void GOS_Screen_ItemBox::setupWindow(int num, int goodAtDogNumber, bool isEquip, int sortKind, int lightItemID,
                                     const YOmakaseBattleData* battle) {
    // Kept for resetSortWindow, which passes them back in. Only a pointer to the battle is held,
    // so the battle must outlive its use here.
    yoData = battle;
    nowGoodAtDogNumber = goodAtDogNumber;
    nowIsEquip = isEquip;
    Hide(goodAtWeaponObj, SortCommandWindow);

    GOS_ScrollBoard& board = Board(num);
    board.Clear();
    if (isEquip) AddRow(board, ItemBox::REMOVE_ROW).exObect[ROW_TEXT]->get<Label>()->text = Text{"はずす", "Remove"};
    for (const auto& [id, position] : ViewOfTab(num, sortKind)) {
        const buttonAction& row = AddRow(board, position);
        GOS_ItemOnList& item = *row.exObect[ROW_ITEM]->get<GOS_ItemOnList>();
        switch (num) {
        case ITEM_TAB_WEAPONS: ShowWeapon(item, id, goodAtDogNumber); break;
        case ITEM_TAB_ARMOR: ShowArmor(item, id); break;
        case ITEM_TAB_VALUABLES: ShowTool(item, id, GM->player->haveExItemValue[id]); break;
        case ITEM_TAB_TOOLS:
            ShowTool(item, id, GM->player->haveItemValue[id]);
            if (yoData && yoData->CheckIsRecItem(id)) item.SetYatuRec();
            if (id == lightItemID) GM->lastSelectCursorObject = row.node;
        }
    }
    // True only when no tool was asked for; otherwise the loop may already have named the row for
    // the cursor.
    board.Finish(lightItemID == NO_ITEM);
}

void GOS_Screen_ItemBox::resetSortWindow(int num, int sortKind) {
    setupWindow(num, nowGoodAtDogNumber, nowIsEquip, sortKind, NO_ITEM, yoData);
}

void GOS_Screen_ItemBox::ShowTab(int tab) {
    ShowOnly(plateObj, tab);
    ShowOnly(tabOnObj, tab);
    // The off pictures are the reverse of the on pictures: with tab 1 of 4 open, 0, 2 and 3 are
    // shown.
    for (int other = 0; other < tabOffObj.count(); ++other) Show(tabOffObj[other], other != tab);
}

GOS_ScrollBoard& GOS_Screen_ItemBox::Board(int tab) const {
    return *boardObj[tab]->get<GOS_ScrollBoard>();
}

void GOS_Screen_ItemBox::ShowDetails(int kind, int id) {
    // Cleared first, since a tool writes only its text and armour leaves the dog icons alone;
    // parts of the last weapon's card would otherwise stay. A kind outside these three leaves the
    // card blank.
    ClearDetails();
    switch (kind) {
    case PRODUCT_WEAPON:
        SetInfoMessage(GM->weaponData[id].info);
        GM->SetWeaponSpecInfo(specGOS, id);
        GM->SetGoodAtWeaponDogIcon(id, goodAtWeapon);
        return Show(goodAtWeaponObj);
    case PRODUCT_ARMOR: SetInfoMessage(GM->armorData[id].info); return GM->SetArmorSpecInfo(specGOS, id);
    case PRODUCT_TOOL: return SetInfoMessage(GM->questItem[id].info);
    }
}

void GOS_Screen_ItemBox::ClearDetails() {
    SetInfoMessage("");
    GM->RemoveSpecInfo(specGOS);
    Hide(goodAtWeaponObj);
}
