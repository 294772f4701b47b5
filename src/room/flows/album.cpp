// Looking through the album, or picking a photo from it for a notebook page.

#include "album/friend_note.h"
#include "album/photo_camera.h"
#include "album/share_button.h"
#include "control/game_manager.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace {

enum AlbumPhase : int {
    ALBUM_VIEW_PHOTO = 1180,
    ALBUM_CONFIRM_DELETE = 1181,
    ALBUM_SHARING = 1182,
    ALBUM_MAKING_SHARE = 1183,
};
/// The values of BTN_YES in the photo view.
enum ProfileChoice : int { PROFILE_SET = 0, PROFILE_REMOVE = 1 };

// Returns a reference into the friend's status, so assigning to the result changes the photo of
// the friend whose note is open.
int& ProfilePhoto() {
    return GM->GetCStatus(GM->OpenNote()->dispFriendID, GM->friendListGenre)->photoNumber;
}

void CloseAlbum() {
    Hide(GM->objMG->ScreenAlbum);
    GM->ReleaseAlbumThumImages();
    // Reads the flag and clears it in one step, so the next visit to the album does not start as a
    // pick for a note.
    if (!std::exchange(GM->isProfSelecting, false)) {
        Show(GM->objMG->SelectDogMenu);
        GM->eventPhase = DOG_MENU_OPEN;
        return;
    }
    Show(GM->OpenNote());
    GM->OpenNote()->SetPhoto(GM->friendListGenre);
    Show(GM->objMG->returnButton);
    GM->eventPhase = GM->OpenNotePhase();
}

void RunBoard() {
    if (ClosePressed()) return CloseAlbum();
    if (!Pressed(BTN_SELECT)) return;
    GM->selectAlbumPos = GM->gBtnValue;
    // The button gives a position in albumData, the entry there is the photo's number. Both are
    // kept, because deleting needs the position for the board and the number for the photo.
    const int number = GM->selectingPhotoNumber = GM->player->albumData[GM->selectAlbumPos];
    // The && keeps ProfilePhoto from looking for an open note when the album is merely being
    // viewed.
    GM->EntryAlbumPhoto(number, GM->isProfSelecting, GM->isProfSelecting && ProfilePhoto() == number);
    GM->eventPhase = ALBUM_VIEW_PHOTO;
}

void ClosePhoto() {
    Hide(GM->objMG->TakenPhotoWindow);
    GM->objMG->photoImageS->SetPhoto(nullptr);
    GM->eventPhase = ALBUM_OPEN;
}

void ChooseProfile(int choice) {
    ProfilePhoto() = choice == PROFILE_SET ? GM->selectingPhotoNumber : NO_PHOTO;
    ClosePhoto();
    // Setting a photo ends the pick, so the phase that ClosePhoto chose is replaced by the note's.
    // Removing one stays on the board.
    if (choice == PROFILE_SET) CloseAlbum();
}

void Share() {
    // Held off already while the share file is made, as it is once the sheet opens.
    GM->isNonReset = true;
    GM->objMG->fCamera->CreateSharePhoto(GM->shareImageName);
    GM->eventPhase = ALBUM_MAKING_SHARE;
}

void OpenSheet() {
    const GOS_PhotoCamera& camera = *GM->objMG->fCamera;
    // Runs again each frame until the share file is written.
    if (camera.isPhotoSaving) return;
    if (camera.lastShareImgPath.empty())
        GM->DispSystemMessage(Text{"この写真はシェアできません", "This photo cannot be shared."}, true);
    GM->objMG->shareButton->SharePhoto2(camera.lastShareImgPath);
    GM->EnterPhase(ALBUM_SHARING);
}

void RunPhoto() {
    if (ClosePressed()) return ClosePhoto();
    if (Pressed(BTN_YES)) return ChooseProfile(GM->gBtnValue);
    if (Pressed(BTN_USE)) return Share();
    if (!Pressed(BTN_NO)) return;
    GM->SetBuyYesNo(
        Text{"この写真を消しますか？\n(元にもどせません)", "Delete this photo?\n(Photos cannot be recovered.)"});
    GM->eventPhase = ALBUM_CONFIRM_DELETE;
}

void ConfirmDelete() {
    // No leads back to the photo. On yes the code goes on, and ClosePhoto at the end replaces that
    // phase with the board's.
    if (!Answered(ALBUM_VIEW_PHOTO)) return;
    GOS_ScrollBoard& board = *GM->objMG->albumBoard;
    board.RemoveElement(GM->selectAlbumPos, true);
    // Buttons behind the gap still hold their old positions. With position 2 removed and four
    // elements left, those at 2 and 3 get the values 2 and 3, so that a tap still finds its own
    // entry in albumData.
    for (int position = GM->selectAlbumPos; position < board.elementNumber; ++position)
        board.element[position]->get<buttonAction>()->gBtnValue = position;

    GM->RemovePhotoFromAlbum(GM->selectingPhotoNumber);
    GM->DeletePhotoData(GM->selectingPhotoNumber);
    GM->AutoSave(true);
    GM->ShowAlbumCount();
    ClosePhoto();
}

void WaitForSharing() {
    if (GM->objMG->shareButton->WaitForSheet()) GM->eventPhase = ALBUM_VIEW_PHOTO;
}

const RoomFlow flow{
    {ALBUM_OPEN, RunBoard},          {ALBUM_VIEW_PHOTO, RunPhoto},    {ALBUM_CONFIRM_DELETE, ConfirmDelete},
    {ALBUM_MAKING_SHARE, OpenSheet}, {ALBUM_SHARING, WaitForSharing},
};

} // namespace
