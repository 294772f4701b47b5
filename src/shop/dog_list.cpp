/*
 * Chooses which dog menu to show and lists the dogs that have joined. The menu checks the game
 * mode and the mirror in each tick, while the list is built only on request by SetNowStatus. Its
 * rows keep the dog's number in their button, which is how ReSetName later finds the name for each
 * row.
 */
#include "shop/dog_list.h"

#include "control/game_manager.h"
#include "room/flow.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(GOS_SelectDogMenu, NodeScript) {
    STORED(defaultMenu, utushimiMenu, atMenu);
}
SCRIPT_TYPE(DD_SelectDog, NodeScript) {
    STORED(nameText, ex_stateWindow, ex_state_duty, ex_state_patrol, ex_kagami, image, buttonBase);
}
SCRIPT_TYPE(GOS_DogStatusList, NodeScript) {
    STORED(boardObj);
}

namespace {

// Owning the mirror is not enough; the quest flag must be set as well.
bool HasMirror() {
    return GM->CheckItemHaveValue(ITEM_MIRROR) > 0 && GM->checkQuestFlag(QC_01);
}

} // namespace

// The three conditions exclude each other, so exactly one variant is showing at the start.
void GOS_SelectDogMenu::begin() {
    Show(atMenu, IsCollectMode());
    Show(utushimiMenu, !IsCollectMode() && HasMirror());
    Show(defaultMenu, !IsCollectMode() && !HasMirror());
}

void GOS_SelectDogMenu::tick() {
    if (IsCollectMode()) {
        Show(atMenu);
        Hide(utushimiMenu, defaultMenu);
        return;
    }
    Hide(atMenu);
    // The mirror, once offered, stays on the menu for as long as the menu lives.
    if (HasMirror() && !utushimiMenu->activeSelf()) {
        Show(utushimiMenu);
        Hide(defaultMenu);
    }
}

void GOS_DogStatusList::SetNowStatus(int dispState) {
    GOS_ScrollBoard& board = *boardObj->get<GOS_ScrollBoard>();
    board.Clear();
    for (int number = 0; number < INU_NUMBER_MAX; ++number) {
        const DogStatus& dog = GM->dogStatus[number];
        if (!dog.isJoin) continue;
        const DD_SelectDog& row = *board.AddRow("selectDog")->get<DD_SelectDog>();
        row.nameText->text = dog.name;
        row.image->sprite = GM->EntryDogFace(number);
        // The dog's number, not the row's: if only dogs 0 and 2 have joined, the second row
        // carries 2.
        row.buttonBase->gBtnValue = number;

        const bool isOnPatrol = dog.state == CharaStatus::QUEST, isOnDuty = dog.state == CharaStatus::MISSION;
        // The window appears only for a dog that is away, and only when whereabouts are wanted.
        // The patrol and duty parts below are set in either case.
        Show(row.ex_stateWindow, dispState == WITH_WHEREABOUTS && (isOnPatrol || isOnDuty));
        Show(row.ex_state_patrol, isOnPatrol);
        Show(row.ex_state_duty, isOnDuty);
        Hide(row.ex_kagami);
    }
    board.Finish();
}

void GOS_DogStatusList::ReSetName() {
    // Rewrites the names in place, so the rows and their buttons stay as SetNowStatus made them.
    for (const NodeRef node : boardObj->get<GOS_ScrollBoard>()->Rows()) {
        const DD_SelectDog& row = *node->get<DD_SelectDog>();
        row.nameText->text = GM->dogStatus[row.buttonBase->gBtnValue].name;
    }
}
