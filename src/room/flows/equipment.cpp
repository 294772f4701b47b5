/*
 * Lets the player choose a weapon or armour for the dog on the status screen, and swaps gear with
 * another dog if that one wears the chosen item. Both kinds run through the same functions, and a
 * constant Slot tells them which field, item box tab and phases to use. OpenEquipmentPick sets up
 * the item box and the return phase, after which RunPick handles the buttons each frame. Decide
 * either puts the item on at once or asks first, and ConfirmSwap acts on the answer. The picked
 * row is kept in GM->equipingSelecting between frames.
 */
#include "room/flows/equipment.h"

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/flows/dog_menu.h"
#include "room/room_registry.h"
#include "shop/dog_status.h"
#include "shop/item_box_screen.h"
#include "ui/button.h"

namespace {

/// One of the two things that a dog wears, with the phases of choosing it.
struct Slot {
    ItemBoxTab tab;
    ProductKind kind;
    // The DogStatus field that holds the worn item's ID, as a pointer to member, so one function
    // can write either field.
    int DogStatus::*worn;
    int (Belongings::*findWearer)(int id, int selfNumber) const;
    int pickPhase, swapPhase, sortPhase;
};

constexpr Slot WEAPON{
    ITEM_TAB_WEAPONS, PRODUCT_WEAPON, &DogStatus::equipWeaponID, &Belongings::CheckEquipedWeapon, 1150, 1151, 1153};
constexpr Slot ARMOR{ITEM_TAB_ARMOR, PRODUCT_ARMOR, &DogStatus::equipArmorID, &Belongings::CheckEquipedArmor, 1160,
                     1161,           1163};
constexpr int NOTHING = 0;

// The ID behind the picked row, or NOTHING for the row that takes the gear off.
int PickedID(const Slot& slot) {
    return GM->equipingSelecting == ItemBox::REMOVE_ROW ? NOTHING : GM->GetHeldID(slot.tab, GM->equipingSelecting);
}

void Wear(const Slot& slot) {
    ShownDog().*slot.worn = PickedID(slot);
    // Only the dog menu lets the player rename.
    StatusScreen().SetDogStatus(ShownDog(), GM->equipReturnPhase == DOG_STATUS_OPEN);
    GM->ReturnFromEquip();
}

void Pick(const Slot& slot) {
    GM->equipingSelecting = GM->gBtnValue;
    GM->ResetEquipSelecting(GM->gBtnObject);
    GOS_Screen_ItemBox& window = *GM->objMG->ScreenItemBox->get<GOS_Screen_ItemBox>();
    // PickedID reads equipingSelecting, so the row has to be stored first.
    const int id = PickedID(slot);
    id == NOTHING ? window.ClearDetails() : window.ShowDetails(slot.kind, id);
}

void Decide(const Slot& slot) {
    // OpenEquipmentPick starts on the remove row, so without this check the use button would strip
    // the dog before any row was picked.
    if (!GM->lastSelectCursorObject) return;
    const int id = PickedID(slot);
    GM->equipedDog = id == NOTHING ? Belongings::NO_DOG : ((*GM).*slot.findWearer)(id, GM->dispStatusDogNumber);
    if (GM->equipedDog == Belongings::NO_DOG) return Wear(slot);

    const Text question{"{}が装備しています\n持ち替えますか？", "This is equipped to {}.\nSwap gear?"};
    GM->SetBuyYesNo(question.format(GM->dogStatus[GM->equipedDog].name));
    GM->eventPhase = slot.swapPhase;
}

void RunPick(const Slot& slot) {
    GM->objMG->ScreenItemBox->get<GOS_Screen_ItemBox>()->ketteiButton->get<buttonAction>()->SetButtonActive(
        static_cast<bool>(GM->lastSelectCursorObject));
    if (ClosePressed()) return GM->ReturnFromEquip();
    if (Pressed(BTN_YES)) GM->EntrySortWindow(slot.sortPhase);
    if (Pressed(BTN_SELECT)) Pick(slot);
    if (Pressed(BTN_USE)) Decide(slot);
}

void ConfirmSwap(const Slot& slot) {
    if (!Answered(slot.pickPhase)) return;
    DogStatus& other = GM->dogStatus[GM->equipedDog];
    // Must come before Wear, which overwrites the shown dog's item. If the shown dog wears 5 and
    // picks the other's 8, the other gets 5 here and Wear then puts on 8. A shown dog with nothing
    // on leaves the other with nothing.
    other.*slot.worn = ShownDog().*slot.worn;
    DogStatus::ResetDogSkill(other);
    Wear(slot);
}

const RoomFlow flow{
    {WEAPON.pickPhase, [] { RunPick(WEAPON); }},
    {WEAPON.swapPhase, [] { ConfirmSwap(WEAPON); }},
    {WEAPON.sortPhase, [] { GM->ProcItemSortWindow(WEAPON.pickPhase); }},
    {ARMOR.pickPhase, [] { RunPick(ARMOR); }},
    {ARMOR.swapPhase, [] { ConfirmSwap(ARMOR); }},
    {ARMOR.sortPhase, [] { GM->ProcItemSortWindow(ARMOR.pickPhase); }},
};

} // namespace

void OpenEquipmentPick(bool isWeapon, int returnPhase) {
    const Slot& slot = isWeapon ? WEAPON : ARMOR;
    Hide(GM->objMG->ScreenStatus);
    GM->equipingSelecting = ItemBox::REMOVE_ROW;
    GM->activeItemBoxTab = slot.tab;
    // The first argument is a bit mask of tabs, so tab 2 would give 4. The shown dog's number is
    // passed for weapons, and NO_DOG for armour.
    GM->InitItemBoxTabs(1 << slot.tab, true, 0, isWeapon ? GM->dispStatusDogNumber : Belongings::NO_DOG, true);
    GM->equipReturnPhase = returnPhase;
    GM->eventPhase = slot.pickPhase;
}

bool OpenEquipmentPickOf(int tab, int returnPhase) {
    // Turns away every other tab before anything is hidden or changed, so the status screen stays
    // as it was.
    if (tab != ITEM_TAB_WEAPONS && tab != ITEM_TAB_ARMOR) return false;
    OpenEquipmentPick(tab == ITEM_TAB_WEAPONS, returnPhase);
    return true;
}
