/*
 * Lets a dog try on coats without changing the dog itself. SetDogSkinChanger sets the mirror up
 * for one dog; after that SetDogMikagamiCursor handles each choice by replacing the preview
 * figure, the offered button and the cursor. Two marks are kept apart in the list: the coat being
 * worn and the coat being looked at.
 */
#include "shop/dog_mirror.h"

#include "control/game_manager.h"
#include "room/room_registry.h"
#include "ui/button.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

SCRIPT_TYPE(DD_DogColor, NodeScript) {
    STORED(useItemSelectWindow, dogObj, dogName, skinLock, skinListBoard, dogColorEnableCheck);
    STORED(SkinSetButton, SkinUnlockButton, SkinRefreshButton, hamonBase);
}

namespace {

/// The `exObect` of a "skinList" row.
enum RowPart : int { ROW_NAME, ROW_WORN_MARK, ROW_CURSOR, ROW_NO_CURSOR };

constexpr int NATURAL_COAT = 0;
constexpr int PREVIEW_POSE = 0;

} // namespace

void DD_DogColor::SetDogSkinChanger(const DogStatus& dStatus) {
    dogName->text = dStatus.name;
    SetDogSkinPreview(dStatus, dStatus.hairColor);
    SetDogSkinList(dStatus);
    // Worn and previewed coat are the same here, so no button is offered and the unlock bits do
    // not matter; 0 will do.
    ChangeYesButton(dStatus.hairColor, dStatus.hairColor, 0);
    Hide(useItemSelectWindow);
}

void DD_DogColor::SetDogSkinPreview(const DogStatus& dStatus, int color) {
    // The old figure has to go first, because dObj remembers only one.
    RemoveDogObject();
    dObj = GM->EntryDogObject(dStatus.dogID, 0, 0, 0, PREVIEW_POSE, false, color);
    dObj->setParent(dogObj, false);
}

void DD_DogColor::RemoveDogObject() {
    Hide(dObj);
    Destroy(dObj);
}

void DD_DogColor::SetDogSkinList(const DogStatus& dStatus) {
    skinListBoard->Clear();
    for (int color = 0; color < GM->dogColorNumber[dStatus.dogID]; ++color) {
        buttonAction& row = *skinListBoard->AddRow("skinList")->get<buttonAction>();
        row.gBtnValue = color;
        row.exObect[ROW_NAME]->get<Label>()->text = GM->dogColorName[dStatus.dogID][color];
    }
    // Both marks are set by going through the finished rows, so they must come after the loop that
    // adds them.
    ChangeNowSkin(dStatus.hairColor);
    SetDogSkinCursor(dStatus.hairColor);
    skinListBoard->Finish();
}

void DD_DogColor::ChangeNowSkin(int newNumber) {
    for (const NodeRef node : skinListBoard->Rows()) {
        const buttonAction& row = *node->get<buttonAction>();
        Show(row.exObect[ROW_WORN_MARK], row.gBtnValue == newNumber);
    }
}

void DD_DogColor::SetDogSkinCursor(int activeNumber) {
    for (const NodeRef node : skinListBoard->Rows()) {
        const buttonAction& row = *node->get<buttonAction>();
        Show(row.exObect[ROW_CURSOR], row.gBtnValue == activeNumber);
        Show(row.exObect[ROW_NO_CURSOR], row.gBtnValue != activeNumber);
    }
}

void DD_DogColor::ChangeYesButton(int nowHairNumber, int previewNumber, int unlockFlag) {
    const bool isChange = previewNumber != nowHairNumber;
    const bool isNatural = previewNumber == NATURAL_COAT;
    // The shift binds before the &. With unlockFlag 6 (binary 110), coats 1 and 2 are unlocked and
    // coat 3 is locked. The natural coat needs no bit.
    const bool isLocked = !isNatural && (unlockFlag >> previewNumber & 1) == 0;
    Show(skinLock, isChange && isLocked);
    Show(SkinUnlockButton, isChange && isLocked);
    // At most one of the three buttons shows: unlock for a locked coat, set for an unlocked one,
    // refresh for the natural one. Previewing the worn coat hides them all.
    Show(SkinSetButton, isChange && !isLocked && !isNatural);
    Show(SkinRefreshButton, isChange && isNatural);
}

void DogScreens::SetDogMikagamiCursor(int num) {
    DD_DogColor& mirror = *GM->objMG->DogSkinChanger->get<DD_DogColor>();
    const DogStatus& dog = GM->dogStatus[GM->dispStatusDogNumber];
    // Only the choice is remembered; the dog's hairColor stays, and with it the worn mark in the
    // list.
    selectHairColor = num;
    mirror.SetDogSkinPreview(dog, num);
    // Unlock bits are kept by the dog's number in the pack, unlike the coat names and counts,
    // which go by dogID.
    mirror.ChangeYesButton(dog.hairColor, num, GM->player->dogHairUnlock[GM->dispStatusDogNumber]);
    mirror.SetDogSkinCursor(num);
}
