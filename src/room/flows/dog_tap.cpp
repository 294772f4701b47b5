// The small panel of a dog that was tapped in the room.

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "shop/dog_status.h"

namespace {

enum DogTapPhase : int { DOG_TAP_TALK = 2705 };

/// The values of BTN_SELECT on the panel.
enum DogCommand : int { COMMAND_STATUS = 0, COMMAND_TALK = 1 };

void OpenStatus() {
    GM->objMG->ScreenStatus->get<DD_DogStatus>()->SetDogStatus(GM->dogStatus[GM->dispStatusDogNumber]);
    Show(GM->objMG->ScreenStatus);
    // CloseStatus in dog_menu.cpp reads this and returns to the room instead of the list of dogs.
    GM->isTapDogStatus = true;
    GM->eventPhase = DOG_STATUS_OPEN;
}

void Talk() {
    const int dog = GM->dispStatusDogNumber;
    // A dog without a title starts no event here. The talk phase then returns to the room as soon
    // as no event is running.
    if (GM->wanTalkTitle.has(dog))
        GM->SetGameEventer("evt02a_event", GM->GetWanTalkTitle(dog, GM->dogStatus[dog].tapTalk), EVENT_DISPLAY_NONE,
                           false);
    GM->eventPhase = DOG_TAP_TALK;
}

void RunPanel() {
    if (ClosePressed())
        ReturnToRoom();
    else if (Pressed(BTN_SELECT, COMMAND_STATUS))
        OpenStatus();
    else if (Pressed(BTN_SELECT, COMMAND_TALK))
        Talk();
    else
        return;
    // The three branches above end the panel; with no button pressed the return keeps it up.
    Hide(GM->objMG->WanCommand);
}

void WaitForTalk() {
    if (!IsEventRunning()) ReturnToRoom();
}

const RoomFlow flow{{DOG_TAP_MENU_OPEN, RunPanel}, {DOG_TAP_TALK, WaitForTalk}};

} // namespace
