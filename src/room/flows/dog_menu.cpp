/*
 * Runs the dog menu, the list of dogs and the status screen, and opens the album, the mirror and
 * the notebook. The list comes before both the status and the mirror, so RunList is given the
 * function to call once a dog has been picked. The number of that dog, dispStatusDogNumber, ties
 * the functions together, since ShownDog looks it up afresh on each call. The status screen can
 * also be opened from a dog tapped in the room, and isTapDogStatus then decides where closing
 * leads.
 */
#include "room/flows/dog_menu.h"

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/flows/equipment.h"
#include "room/flows/mirror.h"
#include "room/room_registry.h"
#include "shop/dog_list.h"
#include "shop/dog_status.h"
#include "ui/money_window.h"
#include "ui/windows.h"

namespace {

/// The values of BTN_SELECT on the menu.
enum Entry : int { ENTRY_STATUS = 0, ENTRY_ALBUM = 1, ENTRY_MIRROR = 2, ENTRY_NOTEBOOK = 10 };

GOS_DogStatusList& DogList() {
    return *GM->objMG->DogStatusList->get<GOS_DogStatusList>();
}

void OpenList(GOS_DogStatusList::DispState look, DogMenuPhase phase) {
    DogList().SetNowStatus(look);
    DogList().node->get<GOS_WindowAndBoard>()->Setup();
    GM->eventPhase = phase;
}

void OpenAlbum() {
    GM->SetAlbumBoard();
    Show(GM->objMG->ScreenAlbum);
    GM->isProfSelecting = false;
    GM->eventPhase = ALBUM_OPEN;
}

void OpenNotebook() {
    Hide(GM->objMG->MenuScreen, GM->objMG->SelectBookWindow);
    GM->objMG->moneyWindow->SetDisp(false);
    GM->ReupDogList();
    GM->friendListGenre = NOTE_VISITORS;
    GM->eventPhase = VISITOR_LIST_OPEN;
}

void RunMenu() {
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (!Pressed(BTN_SELECT)) return;
    switch (GM->gBtnValue) {
    case ENTRY_STATUS: OpenList(GOS_DogStatusList::WITH_WHEREABOUTS, DOG_LIST_FOR_STATUS); break;
    case ENTRY_MIRROR: OpenList(GOS_DogStatusList::NAMES_ONLY, DOG_LIST_FOR_MIRROR); break;
    case ENTRY_ALBUM: OpenAlbum(); break;
    case ENTRY_NOTEBOOK: OpenNotebook(); break;
    // An unknown value leaves the menu open, since hiding it comes after the switch.
    default: return;
    }
    Hide(GM->objMG->SelectDogMenu);
}

void OpenStatus() {
    StatusScreen().SetDogStatus(ShownDog());
    Show(StatusScreen().node);
    GM->eventPhase = DOG_STATUS_OPEN;
}

void RunList(void (*open)()) {
    if (ClosePressed()) {
        Hide(DogList().node);
        Show(GM->objMG->SelectDogMenu);
        GM->eventPhase = DOG_MENU_OPEN;
    } else if (Pressed(BTN_SELECT)) {
        Hide(DogList().node);
        // Stored before open runs, because OpenStatus draws whichever dog this number names.
        GM->dispStatusDogNumber = GM->gBtnValue;
        open();
    }
}

void CloseStatus() {
    StatusScreen().RemoveDogObject();
    Hide(StatusScreen().node);
    // The exchange clears the mark as it reads it, so the next status opened from the list closes
    // to the list.
    if (std::exchange(GM->isTapDogStatus, false)) return ReturnToRoom();
    Show(DogList().node);
    GM->eventPhase = DOG_LIST_FOR_STATUS;
}

void RunStatus() {
    if (ClosePressed()) return CloseStatus();
    switch (GM->gBtnID) {
    case BTN_DONE:
        GM->SetInputName(GM->dispStatusDogNumber, DOG_NAMING, true);
        GM->eventPhase = DOG_NAMING;
        return;
    case BTN_YES: return StatusScreen().DispFaceObjectClothLoop(ShownDog());
    case BTN_USE:
        // An empty slot opens nothing, and the phase stays.
        if (OpenSkillInfo(GM->gBtnValue)) GM->eventPhase = DOG_SKILL_INFO;
        return;
    case BTN_SELECT: OpenEquipmentPickOf(GM->gBtnValue, DOG_STATUS_OPEN); return;
    case BTN_TAB:
        GM->dispStatusDogNumber = GM->getDogNumberNext(GM->dispStatusDogNumber, GM->gBtnValue == NEXT_DOG);
        return StatusScreen().SetDogStatus(ShownDog());
    default: return;
    }
}

void RunSkillInfo() {
    if (!ClosePressed()) return;
    StatusScreen().RemoveSkillInfo();
    GM->eventPhase = DOG_STATUS_OPEN;
}

void WaitForName() {
    if (GM->isRenaming) return;
    StatusScreen().dogName->text = ShownDog().name;
    // When the status came from a tap in the room, the list is not the screen to return to and is
    // left alone.
    if (!GM->isTapDogStatus) DogList().ReSetName();
    GM->eventPhase = DOG_STATUS_OPEN;
}

const RoomFlow flow{
    {DOG_MENU_OPEN, RunMenu},
    {DOG_LIST_FOR_STATUS, [] { RunList(OpenStatus); }},
    {DOG_LIST_FOR_MIRROR, [] { RunList(OpenMirror); }},
    {DOG_STATUS_OPEN, RunStatus},
    {DOG_SKILL_INFO, RunSkillInfo},
    {DOG_NAMING, WaitForName},
};

} // namespace

DD_DogStatus& StatusScreen() {
    return *GM->objMG->ScreenStatus->get<DD_DogStatus>();
}

// A reference into dogStatus. One kept across a change of dispStatusDogNumber still means the
// earlier dog.
DogStatus& ShownDog() {
    return GM->dogStatus[GM->dispStatusDogNumber];
}

bool OpenSkillInfo(int slot) {
    const int skill = ShownDog().skill[slot];
    // Skill numbers start at 1; anything lower marks an empty slot.
    if (skill < 1) return false;
    StatusScreen().SetOnSkillInfo(GM->skillData[skill].name, GM->GetSkillInfoText(skill));
    return true;
}
