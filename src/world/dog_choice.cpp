/*
 * Builds the rows for choosing dogs and keeps the pick order as they are tapped. The order is held
 * twice: selectedDog lists the dog ids, and each picked row knows its own place as selectedNumber.
 * A tap flips isChoise in CheckChangeChooseDogState, then SwitchChooseDogState brings both in
 * line, with CheckChoosedDogCount to count and renumber. GM->selectingQuestID must be set before,
 * since the limit is read from it.
 */
#include "control/game_manager.h"
#include "shop/item_on_list.h"
#include "ui/scroll_list.h"
#include "world/duty_panels.h"
#include "world/duty_screen.h"

namespace {

/// A place beyond the pick order: counting with it closes no gap.
constexpr int NO_GAP = 99;

int DogLimit() {
    return GM->DutyByID(GM->selectingQuestID).dogLimit;
}

} // namespace

void DogChoice::SetChooseDogs() {
    GOS_ScrollBoard& board = *DutyScreen().chooseDogsBoard;
    board.Clear();
    // CheckChoosedDogCount stops at this number, so while the rows are built one by one it covers
    // just those of this filling.
    chooseDogsObjectNumber = 0;
    for (int id = 0; id < INU_NUMBER_MAX; ++id) {
        if (!GM->dogStatus[id].isJoin || GM->dogStatus[id].isDisableBattle) continue;
        const NodeRef row = board.AddRow("chooseDog");
        SetChooseDogsElement(row, id, chooseDogsObjectNumber, board.node);
        chooseDogsObject[chooseDogsObjectNumber++] = row;
    }
    board.Finish();
    CheckGoToButton();
}

void DogChoice::SetChooseDogsElement(NodeRef obj, int dID, int bNum, NodeRef boardObj) {
    GOS_ChooseDogs& row = *obj->get<GOS_ChooseDogs>();
    // These two carry the row's place, the status button below the dog's id.
    row.selectButton->gBtnValue = row.checkBox->gBtnValue = bNum;
    row.checkStatusButton->gBtnValue = dID;
    for (const Ref<buttonAction>& button : {row.selectButton, row.checkBox, row.checkStatusButton})
        button->SetClipArea(boardObj->get<GOS_ScrollBoard>()->parentPlate);
    row.isChoise = false;
    row.dogID = dID;
    row.dogImage->sprite = GM->EntryDogFace(dID);
    row.dogName->text = GM->dogStatus[dID].name;
    SwitchChooseDogState(row);
}

void DogChoice::CheckChangeChooseDogState(int dNum) {
    GOS_ChooseDogs& row = *chooseDogsObject[dNum]->get<GOS_ChooseDogs>();
    // At the limit a new pick is ignored, while taking one back still works.
    if (!row.isChoise && selectedDogCount >= DogLimit()) return;
    row.isChoise = !row.isChoise;
    GM->SoundIn(row.isChoise ? SE_SELECT : SE_CANCEL);
    SwitchChooseDogState(row);
}

void DogChoice::SwitchChooseDogState(GOS_ChooseDogs& chDogs) {
    ShowOnly(chDogs.selectButton->exObect, chDogs.isChoise ? 0 : 1);
    Show(chDogs.checkImage, chDogs.isChoise);

    // A new pick is already in the count: the third one gets 3 back and takes place 2. Taking back
    // place 1 of the dogs 5, 2, 7 moves the row of dog 7 from place 2 to 1, and the loop below
    // makes selectedDog 5, 7.
    selectedDogCount = CheckChoosedDogCount(chDogs.isChoise ? NO_GAP : chDogs.selectedNumber);
    if (chDogs.isChoise) {
        chDogs.selectedNumber = selectedDogCount - 1;
        selectedDog[chDogs.selectedNumber] = chDogs.dogID;
    } else {
        for (int place = chDogs.selectedNumber; place < selectedDogCount; ++place)
            selectedDog[place] = selectedDog[place + 1];
    }

    ShowDogIcons(DutyScreen().chooseDogsIcon, std::span(selectedDog.data(), selectedDogCount));
    DutyScreen().chooseDogNumber->text = fmt::format("{}/{}", selectedDogCount, DogLimit());
}

int DogChoice::CheckChoosedDogCount(int num) {
    int count = 0;
    for (int place = 0; place < chooseDogsObjectNumber; ++place) {
        GOS_ChooseDogs& row = *chooseDogsObject[place]->get<GOS_ChooseDogs>();
        if (!row.isChoise) continue;
        ++count;
        if (row.selectedNumber > num) --row.selectedNumber;
    }
    return count;
}

void DogChoice::CheckGoToButton() {
    selectedDogCount = CheckChoosedDogCount(NO_GAP);
    buttonAction& go = *DutyScreen().SelectDogDone;
    go.exObect[0]->get<Label>()->color.a = go.SetButtonActive(selectedDogCount > 0) ? 1 : 0.5f;
}

void DogChoice::SetChooseDogsItem(NodeRef listObject, int iID) {
    if (iID > 0) listObject->getInChildren<GOS_ItemOnList>()->SetToTool(iID);
    Show(listObject, iID > 0);
}

int DogChoice::getDogNumberNext(int nowNum, bool isNext) const {
    for (int distance = 1; distance < DOG_STATUS_MAX; ++distance) {
        // Going back adds the table's size less the distance, which keeps the sum from falling
        // below 0: in a table of 8, one step back from 0 is 7.
        const int id = (nowNum + (isNext ? distance : DOG_STATUS_MAX - distance)) % DOG_STATUS_MAX;
        if (GM->dogStatus[id].isJoin) return id;
    }
    // Reached when no other dog has joined.
    return nowNum;
}

Table<float, 5> DogChoice::GetActiveDogStatus(int dID) {
    statusActiveDog = dID;
    Table<float, 5> stats;
    std::ranges::copy(GM->dogStatus[dID].b_status, stats.begin());
    return stats;
}
