/*
 * Fills the window that reviews the party's gear and tool for an auto battle, and passes the party
 * on. SetOmakaseData keeps the advice in yoData, which the other steps read, so it must come
 * first. It settles isEequipOk, and SetUseTool settles isTookOk; the two together choose which
 * done button shows. DispEquipmentMessage judges one slot and opens the message for it, and
 * SetBattleData gives dogs, weapons and armour to the game manager.
 */
#include "world/auto_battle_window.h"

#include "control/game_manager.h"
#include "shop/item_on_list.h"
#include "world/work_icon.h"

SCRIPT_TYPE(GOS_OmakaseBattleWindow, NodeScript) {
    STORED(title, workIcon, dogEquipment, dogFace, needWeapon, needArmor, recWeaponText, recArmorText);
    STORED(needTool, recToolText, doneButtonOK, doneButtonNG, equipmentReviewWindow, equipmentReviewMes, reqEquipment);
}

namespace {

using Kind = GOS_ItemIcon::Kind;

// The values index equipmentReviewMes and, up to FALLS_SHORT, reqEquipment, so their order must
// match both lists.
enum Verdict : int { GOOD_STAND_IN, AS_RECOMMENDED, FALLS_SHORT, ANYTHING_WILL_DO };

constexpr Color ENOUGH_COLOR{36 / 255.f, 36 / 255.f, 36 / 255.f};
constexpr Color SHORT_COLOR{196 / 255.f, 36 / 255.f, 36 / 255.f};

std::string NameOf(Kind kind, int id) {
    // An id of 0 or less stands for an empty slot and must not reach the tables below.
    if (id <= 0) return Text{"なし", "Nothing"};
    if (kind == Kind::KIND_WEAPON) return GM->weaponData[id].name;
    return kind == Kind::KIND_ARMOR ? GM->armorData[id].name : GM->questItem[id].name;
}

void ShowItem(GOS_ItemOnList& row, Kind kind, int id, bool isEnough = true) {
    if (id <= 0)
        row.SetToItem(NameOf(kind, id), Kind::KIND_NONE, 0, 0);
    else if (kind == Kind::KIND_WEAPON)
        row.SetToWeapon(id);
    else if (kind == Kind::KIND_ARMOR)
        row.SetToArmor(id);
    else
        row.SetToTool(id);
    row.ChangeTextColor(isEnough ? ENOUGH_COLOR : SHORT_COLOR);
}

Verdict Judge(int pick, int recommended, bool isOverSpec) {
    // Without a recommendation the pick does not matter, so this is tested first. With 12
    // recommended, 12 is AS_RECOMMENDED whatever isOverSpec says, and 15 depends on that flag.
    if (recommended <= 0) return ANYTHING_WILL_DO;
    if (pick == recommended) return AS_RECOMMENDED;
    return isOverSpec ? GOOD_STAND_IN : FALLS_SHORT;
}

} // namespace

void GOS_OmakaseBattleWindow::SetOmakaseData(int questID, const YOmakaseBattleData& advice,
                                             const PartyTable<int>& useWeapon, const PartyTable<bool>& recWeaponOver,
                                             const PartyTable<int>& useArmor, const PartyTable<bool>& recArmorOver,
                                             int useTool) {
    yoData = advice;
    workIcon->SetOnIcon(GM->DutyByID(questID).iconGenre);
    title->text = GM->DutyByID(questID).title;

    // Starts true and falls with the first slot whose weapon or armour is short; later slots
    // cannot raise it again.
    isEequipOk = true;
    for (int slot = 0; slot < AUTO_PARTY_MAX; ++slot) Show(dogEquipment[slot], slot < yoData.dogNumber);
    for (int slot = 0; slot < yoData.dogNumber; ++slot) {
        dogFace[slot]->sprite = GM->EntryDogFace(yoData.dogID[slot]);
        ShowItem(*needWeapon[slot], Kind::KIND_WEAPON, useWeapon[slot], recWeaponOver[slot]);
        ShowItem(*needArmor[slot], Kind::KIND_ARMOR, useArmor[slot], recArmorOver[slot]);
        recWeaponText[slot]->text = NameOf(Kind::KIND_WEAPON, yoData.recWeapon[slot]);
        recArmorText[slot]->text = NameOf(Kind::KIND_ARMOR, yoData.recArmor[slot]);
        if (!recWeaponOver[slot] || !recArmorOver[slot]) isEequipOk = false;
    }

    // Comes after the slots, because it refreshes the done buttons, which depend on isEequipOk.
    SetUseTool(useTool);
    const bool namesTool = yoData.recToolNumber != 0 && yoData.recTool[0] > 0;
    // Of three listed tools recTool[2] is named; with none, id 0 gives the word for nothing.
    recToolText->text = NameOf(Kind::KIND_TOOL, namesTool ? yoData.recTool[yoData.recToolNumber - 1] : 0);
    RemoveEquipmentMessage();
}

void GOS_OmakaseBattleWindow::SetUseTool(int useTool) {
    // With no tool recommended, an empty hand will do.
    isTookOk = !yoData.IsRecItemEnable() || (useTool > 0 && yoData.CheckIsRecItem(useTool));
    ShowItem(*needTool, Kind::KIND_TOOL, useTool, isTookOk);
    CheckDoneButtonEnable();
}

void GOS_OmakaseBattleWindow::CheckDoneButtonEnable() {
    Show(doneButtonOK, CheckReadyOk());
    Show(doneButtonNG, !CheckReadyOk());
}

void GOS_OmakaseBattleWindow::DispEquipmentMessage(int dogNumber, bool isWeapon, const PartyTable<int>& useEquipment,
                                                   const PartyTable<bool>& recEquipmentOver) {
    const int recommended = (isWeapon ? yoData.recWeapon : yoData.recArmor)[dogNumber];
    const Verdict verdict = Judge(useEquipment[dogNumber], recommended, recEquipmentOver[dogNumber]);
    ShowOnly(equipmentReviewMes, verdict);
    // ANYTHING_WILL_DO comes only with no recommendation, so the index here is at most
    // FALLS_SHORT.
    if (recommended > 0) ShowItem(*reqEquipment[verdict], isWeapon ? Kind::KIND_WEAPON : Kind::KIND_ARMOR, recommended);
    Show(equipmentReviewWindow);
}

void GOS_OmakaseBattleWindow::RemoveEquipmentMessage() {
    Hide(equipmentReviewWindow);
}

void GOS_OmakaseBattleWindow::SetBattleData(int questItemID, const PartyTable<int>& useWeapon,
                                            const PartyTable<int>& useArmor) const {
    // Holds four, so dogNumber must not be above 4.
    Table<int, 4> dogs;
    for (int slot = 0; slot < yoData.dogNumber; ++slot) {
        dogs[slot] = yoData.dogID[slot];
        GM->SetBattleDogEquip(slot, useWeapon[slot], useArmor[slot]);
        GM->SetBattleDogSkill(slot, dogs[slot], useWeapon[slot]);
    }
    GM->SetBattleData(yoData.dogNumber, dogs, questItemID);
}
