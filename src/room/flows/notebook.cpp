// Choosing a notebook, its list pages, and the page of one character.

#include "album/friend_note.h"
#include "control/game_manager.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "ui/money_window.h"

namespace {

enum NotebookPhase : int {
    GUEST_LIST_OPEN = 2500,
    GUEST_COMMENT = 2511,
    GUEST_RENAMING = 2520,
    TALISMAN_VIEW = 2530,
    SUB_DOG_LIST_OPEN = 2550,
    SUB_DOG_COMMENT = 2561,
    SUB_DOG_RENAMING = 2570,
    VISITOR_RENAMING = 2585,
};
// The bit of `dogListMode` that holds the order of the list; flipping it switches between two
// orders.
constexpr int DOG_LIST_ORDER_BIT = 1;

// By NoteGenre
constexpr Table<int, 3> LIST_PHASES{GUEST_LIST_OPEN, SUB_DOG_LIST_OPEN, VISITOR_LIST_OPEN};
constexpr Table<int, 3> RENAMING_PHASES{GUEST_RENAMING, SUB_DOG_RENAMING, VISITOR_RENAMING};
// Added to an index within a book to get the character's id. Visitors are listed by the id itself,
// so theirs is 0.
constexpr Table<int, 3> FIRST_CHARACTER_IDS{GUEST_ID_BASE, SUBDOG_ID_BASE, 0};

/// 1 for the next page, -1 for the one before, by an arrow or a swipe; else 0.
int PageTurn() {
    if (Pressed(BTN_TAB)) return GM->gBtnValue != 0 ? 1 : -1;
    // A swipe is looked for only when no button was pressed, so a tap cannot also turn the page. A
    // swipe to the left means the next page.
    const int slide = Pressed(BTN_NONE) ? GM->CheckSideSlide() : GameManager::SLIDE_NONE;
    return slide == GameManager::SLIDE_NONE ? 0 : slide == GameManager::SLIDE_LEFT ? 1 : -1;
}

// `friendListGenre` must be set beforehand, as it picks the list's phase.
void OpenList() {
    Show(GM->objMG->friendListBlockWindow);
    GM->SetOpenListBlock();
    GM->eventPhase = LIST_PHASES[GM->friendListGenre];
}

void RunBookChoice() {
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (!Pressed(BTN_SELECT)) return;
    GM->objMG->moneyWindow->SetDisp(false);
    Hide(GM->objMG->MenuScreen, GM->objMG->SelectBookWindow);
    GM->friendListGenre = GM->gBtnValue;
    OpenList();
}

// Goes back to where the list was opened from: the dog menu in collect mode, else the choice of
// notebooks, which needs the money window that `RunBookChoice` turned off.
void CloseList() {
    Hide(GM->objMG->friendListBlockWindow, GM->objMG->returnButton);
    if (IsCollectMode()) {
        Show(GM->objMG->SelectDogMenu);
        GM->eventPhase = DOG_MENU_OPEN;
    } else {
        Show(GM->objMG->SelectBookWindow);
        GM->objMG->moneyWindow->SetDisp(true);
        GM->eventPhase = NOTEBOOK_CHOICE_OPEN;
    }
}

// `position` is a place in the present list, and `friendListAllay` turns it into the index of a
// character. The place is kept in `dispFriendData`, from which `TurnNote` counts on.
void ShowEntry(int position, bool isTurned = false) {
    GM->dispFriendData = position;
    GM->DispNotePage(GM->friendListGenre);
    GM->ShowNote(GM->friendListAllay[position], true, isTurned);
}

void RunList() {
    if (ClosePressed()) return CloseList();
    if (Pressed(BTN_SELECT)) {
        Hide(GM->objMG->friendListBlockWindow, GM->objMG->returnButton);
        // Marks the note as opened from the list, so that its pages can be turned and closing it
        // leads back here.
        GM->isTapGuest = false;
        ShowEntry(GM->gBtnValue);
    } else if (Pressed(BTN_DONE)) {
        GM->player->dogListMode ^= DOG_LIST_ORDER_BIT;
        GM->ReupDogList();
    } else if (const int turn = PageTurn()) {
        GM->NextNotePage(turn);
        GM->SetOpenListBlock();
    }
}

// Moves on within the list while it can, and else loads the neighbouring page. With 10 entries,
// going on from place 9 gives 10, which is out of range, so the next page opens at 0; going back
// from place 0 gives -1, and the page before opens at its last entry.
void TurnNote(int turn) {
    const int position = GM->dispFriendData + turn;
    if (position >= 0 && position < GM->friendListNumber) return ShowEntry(position, true);
    GM->NextNotePage(turn);
    const int entries = GM->SetOpenListBlock();
    ShowEntry(turn > 0 ? 0 : entries - 1, true);
}

void CloseNote() {
    Hide(GM->OpenNote(), GM->objMG->returnButton);
    GM->isTapGuest ? ReturnToRoom() : OpenList();
}

// How well the character is known decides how many comments there are: two after a talisman was
// given (or, for a dog, once met well), one if merely in the notebook, else none. Visitors have
// none at all.
void AskTheGuide() {
    const int index = GM->OpenNote()->dispFriendID;
    const bool isGuest = GM->friendListGenre == NOTE_GUESTS;
    const CharaStatus& status = *GM->GetCStatus(index, GM->friendListGenre);
    const int comments = status.Has(isGuest ? MET_TALISMAN_GIVEN : MET_WELL) ? 2 : status.Has(MET_IN_NOTEBOOK) ? 1 : 0;
    if (comments == 0 || GM->friendListGenre == NOTE_VISITORS) return;

    const auto& lines = isGuest ? GM->guestGiftData[index].infomation : GM->subDogData[index].yatsuComment;
    GM->EntryFaceObject("yatsu", FACE_CALM);
    GP::gEvt->ms_EV_SYSTEM_TALK("dedo", lines[GM->guestTalk]);
    // Moves on to the next comment for the next time and wraps round: with two, 0 is followed by 1
    // and then by 0 again.
    GM->guestTalk = (GM->guestTalk + 1) % comments;
    // Must be stored before the phase is overwritten on the next line; `WaitForComment` uses it to
    // get back to the note.
    GM->messageReturnPhase = GM->eventPhase;
    GM->eventPhase = isGuest ? GUEST_COMMENT : SUB_DOG_COMMENT;
}

// `isProfSelecting` tells the album that a picture is being chosen for the note.
void PickPhoto() {
    Hide(GM->OpenNote(), GM->objMG->returnButton);
    Show(GM->objMG->ScreenAlbum);
    GM->SetAlbumBoard();
    GM->isProfSelecting = true;
    GM->eventPhase = ALBUM_OPEN;
}

void StartRenaming() {
    const int genre = GM->friendListGenre;
    // The naming needs the id across all characters, so the book's first id is added to the index
    // the note holds.
    GM->SetInputName(FIRST_CHARACTER_IDS[genre] + GM->OpenNote()->dispFriendID, RENAMING_PHASES[genre], true);
    GM->eventPhase = RENAMING_PHASES[genre];
}

// One function serves the notes of all three books; what differs between them is looked up through
// `friendListGenre`.
void RunNote() {
    if (ReturnPressed() || Pressed(BTN_CLOSE)) return CloseNote();
    if (Pressed(BTN_DONE)) return StartRenaming();
    if (Pressed(BTN_NO)) return AskTheGuide();
    if (Pressed(BTN_USE)) return PickPhoto();
    if (Pressed(BTN_YES)) {
        GM->objMG->friendNote->OnDispBigFuda(true);
        GM->eventPhase = TALISMAN_VIEW;
    } else if (const int turn = GM->isTapGuest ? 0 : PageTurn()) {
        TurnNote(turn);
    }
}

// The face and the message are cleared only once the text has been closed, and then the note takes
// taps again.
void WaitForComment() {
    if (IsMessageOpen()) return;
    GM->RemoveAllFaceObject();
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->eventPhase = GM->messageReturnPhase;
}

// Three renaming phases share this function, so the phase to return to is asked from
// `OpenNotePhase` and not fixed here.
void WaitForName() {
    if (GM->isRenaming) return;
    GM->OpenNote()->Rename(GM->friendListGenre);
    GM->eventPhase = GM->OpenNotePhase();
}

void RunTalisman() {
    if (!ClosePressed() && !Pressed(BTN_CANCEL)) return;
    GM->objMG->friendNote->OnDispBigFuda(false);
    GM->eventPhase = GUEST_NOTE_OPEN;
}

// Lists, notes and waits that work alike share a function under several phases. A new book needs
// its own entries here and in the three tables by genre.
const RoomFlow flow{
    {NOTEBOOK_CHOICE_OPEN, RunBookChoice}, {GUEST_LIST_OPEN, RunList},      {SUB_DOG_LIST_OPEN, RunList},
    {VISITOR_LIST_OPEN, RunList},          {GUEST_NOTE_OPEN, RunNote},      {DOG_NOTE_OPEN, RunNote},
    {VISITOR_NOTE_OPEN, RunNote},          {GUEST_COMMENT, WaitForComment}, {SUB_DOG_COMMENT, WaitForComment},
    {GUEST_RENAMING, WaitForName},         {SUB_DOG_RENAMING, WaitForName}, {VISITOR_RENAMING, WaitForName},
    {TALISMAN_VIEW, RunTalisman},
};

} // namespace
