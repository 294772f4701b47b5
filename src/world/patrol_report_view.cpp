/*
 * Puts one notice into a list row, and one find into the popup that reads it. A row is either a
 * plain item row or a find row, whose button carries the find's id and the notice's place.
 */
#include "world/patrol_report_view.h"

#include "control/game_manager.h"
#include "room/room_registry.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/show.h"
#include "world/duty_screen.h"

// SetNotifList looks at whether the popup is active to keep the list's scroll position, so hiding
// comes second.
void CloseFindPopup() {
    GM->SetNotifList();
    Hide(DutyScreen().NotificationSetWindow);
}

SCRIPT_TYPE(GOS_NotifWindow, NodeScript) {
    STORED(faceIamge, nameText, genreName, genreSpName, found_item, found_any_text, found_any);
    STORED(buttonImage, normalInfo, specialInfo);
}

void GOS_NotifWindow::SetDogFaceName(int dogID) {
    dogNumber = dogID;
    if (dogID < DOG_STATUS_MAX) {
        faceIamge->sprite = GM->EntryDogFace(dogID);
        nameText->text = GM->dogStatus[dogID].name;
        return;
    }
    // A sub dog is known in stages: its own name once it is in the notebook, a blind name with a
    // clear face once met in the room, and before that the face in black.
    const int number = dogID - SUBDOG_ID_BASE;
    const SubDogStatus& dog = GM->subDogStatus[number];
    faceIamge->sprite = GM->EntrySubDogFace(number);
    if (dog.Has(MET_IN_NOTEBOOK)) {
        nameText->text = dog.name;
        return;
    }
    nameText->richText = true; // off for the names that the player types
    nameText->text = fmt::format("<size=430>{}</size>", GM->subDogData[number].blindName);
    if (!dog.Has(MET_IN_ROOM)) faceIamge->color = Color(0, 0, 0).withAlpha(faceIamge->color.a);
}

void GOS_NotifWindow::SetElementsItem(const std::string& genre, const std::string& item_name) {
    genreName->text = genre;
    found_item->text = Text{"発見:", "Report:"}.str() + item_name;
    found_any->gBtnID = BTN_NONE;
    found_any->enablePressAction = false;
    Show(normalInfo);
    Hide(buttonImage, specialInfo);
}

void GOS_NotifWindow::SetElementsNotification(const std::string& genre, const std::string& text, int buttonValue) {
    genreSpName->text = genre;
    found_any_text->text = Text{"報告『{}』", "Report \"{}\""}.format(text);
    found_any->gBtnValue = buttonValue;
    // numberOfList must hold the notice's place by now, because the button keeps its own copy.
    found_any->exData[0] = numberOfList;
    Show(specialInfo);
    Hide(normalInfo);
}

SCRIPT_TYPE(GOS_Notification_Disp, NodeScript) {
    STORED(title, info, faceIcon, okButton, sellButton, decipherButton, closeButton, watchAdsButton, noWatchButton);
}

void GOS_Notification_Disp::Setup(const PatrolData& pData, int dogNumber, int dogColor, Genre dataGenre,
                                  bool isWatchHold) {
    title->text = pData.found_any;
    info->text = pData.notification;
    faceIcon->SetActiveIcon(dogNumber, dogColor);
    entryPID = pData.pID;
    Show(okButton, dataGenre == PLAIN_FIND);
    // An old map swaps the OK button for three choices: sell, decipher or close.
    for (const NodeRef button : {sellButton, decipherButton, closeButton}) Show(button, dataGenre == OLD_MAP);
    watchAdsButton->holdTime = isWatchHold ? buttonAction::CONFIRM_HOLD_FRAMES : 0;
    Hide(watchAdsButton->node);
    Hide(noWatchButton->node);
}
