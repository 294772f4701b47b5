/*
 * Builds the list pages of the three books and opens a character's note. BuildListPage turns a
 * page into places in the book and those into indexes of the genre's status table, which it leaves
 * in friendListAllay under the value that each entry's button carries. ShowNote takes a status
 * index and picks the guests' or the dogs' note for it. The open book is GM->friendListGenre and
 * its page dogListPage; NextNotePage only moves that number, and the list changes when it is built
 * again.
 */
#include "album/notebooks.h"

#include "album/acquaintance.h"
#include "album/friend_note.h"
#include "control/game_manager.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/scroll_list.h"

namespace {

// Indexed by genre, while the names in BookName are indexed by TECHO, whose order differs.
constexpr Table<TECHO, 3> BOOK_OF_GENRE{Guests, DogPals, Friends};

/// The extra nodes of a list entry. The three faces are in the order of Acquaintance::Face.
enum EntryNode : int { ENTRY_PHOTO, ENTRY_FIRST_FACE, ENTRY_NAME = 4, ENTRY_NO_PHOTO };

/// The list window's page number, and its two frames.
class GOS_FriendList final : public NodeScript {
public:
    NodeRef window_dog, window_guest;
    Ref<Label> pageText, title;
};

SCRIPT_TYPE(GOS_FriendList, NodeScript) {
    STORED(window_dog, window_guest, pageText, title);
}

std::string BookName(TECHO book) {
    static const Table<Text, 3> names{Text{"ともだち帳", "Friends"}, Text{"あやかし帳", "Guests"},
                                      Text{"いぬとも帳", "Dog Pals"}};
    return names[book];
}

int EntriesIn(int genre) {
    return genre == NOTE_GUESTS     ? GM->guestBookNumber
           : genre == NOTE_SUB_DOGS ? GM->subDogDataNumber
                                    : GM->atDogDataNumber;
}

int PagesIn(int genre) {
    constexpr int PER_PAGE = Notebooks::ENTRIES_PER_PAGE;
    // Rounds up: at six a page, 12 entries take 2 pages and 13 take 3. The visitors' dogs and
    // guests fill separate pages, so their page counts are added.
    return genre == NOTE_VISITORS ? GM->atDogPage + GM->atGuestPage : (EntriesIn(genre) + PER_PAGE - 1) / PER_PAGE;
}

int IndexAt(int genre, int place) {
    if (genre == NOTE_GUESTS) return GM->guestBookList[place];
    return genre == NOTE_SUB_DOGS ? GM->subDogBookList[place] : GM->atDogBookList[place];
}

bool IsGuestPage(int genre, int page) {
    return genre == NOTE_GUESTS || (genre == NOTE_VISITORS && page >= GM->atDogPage);
}

/// The places in the book that a page lists. The collect book's guests begin on a page of their own.
std::pair<int, int> PlacesOn(int genre, int page) {
    int first = page * Notebooks::ENTRIES_PER_PAGE, end = EntriesIn(genre);
    // At six a page, 8 dogs take pages 0 and 1, so the guests on page 2 begin at place 8; page
    // times six would give 12 and lose four of them.
    if (genre == NOTE_VISITORS && IsGuestPage(genre, page))
        first = GM->listupDogCountAt + (page - GM->atDogPage) * Notebooks::ENTRIES_PER_PAGE;
    else if (genre == NOTE_VISITORS)
        end = GM->listupDogCountAt;
    // The end is exclusive. On a page past the last entry it is no greater than first, and the
    // caller's loop lists nothing.
    return {first, std::min(first + Notebooks::ENTRIES_PER_PAGE, end)};
}

void FillEntry(buttonAction& entry, const Acquaintance& who, int index) {
    if (!who.IsKnown()) who.status.photoNumber = NO_PHOTO;
    entry.exObect[ENTRY_NAME]->get<Label>()->text = who.ListedName();
    for (const int face : {Acquaintance::SUB_DOG_FACE, Acquaintance::MAIN_DOG_FACE, Acquaintance::GUEST_FACE})
        Show(entry.exObect[ENTRY_FIRST_FACE + face], face == who.face);
    who.ShowFace(*entry.exObect[ENTRY_FIRST_FACE + int{who.face}]->get<GOS_GuestFaceIcon>());

    GM->ShowProfilePhoto(*entry.exObect[ENTRY_PHOTO]->get<PhotoFrame>(), index, who.genre,
                         [noPhoto = entry.exObect[ENTRY_NO_PHOTO]](bool hasPhoto) { Show(noPhoto, !hasPhoto); });
}

} // namespace

// The pointer goes straight into GM's table, so writes through it change the stored status. An
// unknown genre gives null; the index must already be within its table.
CharaStatus* Notebooks::GetCStatus(int dispFriendID, int dispGenre) const {
    switch (dispGenre) {
    case NOTE_GUESTS: return &GM->guestStatus[dispFriendID];
    case NOTE_SUB_DOGS: return &GM->subDogStatus[dispFriendID];
    case NOTE_VISITORS: return &GM->atDogStatus[dispFriendID];
    default: return nullptr;
    }
}

void Notebooks::ShowProfilePhoto(PhotoFrame& frame, int dispFriendID, int dispGenre,
                                 const std::function<void(bool hasPhoto)>& shown) const {
    CharaStatus* status = GetCStatus(dispFriendID, dispGenre);
    const bool hasPhoto = status && status->photoNumber >= 0;
    // Reports from the number alone, before the file is looked for; the callback below corrects it
    // if the photo is missing.
    shown(hasPhoto);
    if (!hasPhoto) return frame.SetPhoto(nullptr);
    // A whole room takes long to decode, and a list page shows six.
    frame.ShowAlbumPhoto(status->photoNumber, [status, shown](bool isFound) {
        if (isFound) return;
        // With the number forgotten, the next call does not look for the same file.
        status->photoNumber = NO_PHOTO;
        shown(false);
    });
}

int Notebooks::SetFriendListBlock(GOS_ScrollBoard& board, int page) {
    return BuildListPage(board, NOTE_GUESTS, page);
}

int Notebooks::SetSubDogListBlock(GOS_ScrollBoard& board, int page) {
    return BuildListPage(board, NOTE_SUB_DOGS, page);
}

int Notebooks::SetAtDogListBlock(GOS_ScrollBoard& board, int page) {
    return BuildListPage(board, NOTE_VISITORS, page);
}

int Notebooks::SetOpenListBlock() {
    return BuildListPage(*GM->objMG->friendListBlockBoard, GM->friendListGenre, dogListPage);
}

int Notebooks::BuildListPage(GOS_ScrollBoard& board, int genre, int page) {
    notePageMax = PagesIn(genre);
    const GOS_FriendList& window = *GM->objMG->friendListBlockWindow->get<GOS_FriendList>();
    window.title->text = BookName(BOOK_OF_GENRE[genre]);
    window.pageText->text = fmt::format("{}/{}", page + 1, notePageMax);
    ShowOnly(std::array{window.window_dog, window.window_guest}, IsGuestPage(genre, page));

    const auto [first, end] = PlacesOn(genre, page);
    noteIndex = first;
    friendListNumber = 0;
    board.Clear();
    for (int place = first; place < end; ++place) {
        const int index = IndexAt(genre, place);
        const Acquaintance who(genre, index);
        // An entry without a record takes no slot: of indexes 4, 9 and 12, with no record for 9,
        // slot 0 holds 4 and slot 1 holds 12.
        if (!who.hasRecord) continue;
        buttonAction& entry = *board.AddRow("dogBlockAt")->get<buttonAction>();
        FillEntry(entry, who, index);
        entry.gBtnValue = friendListNumber;
        friendListAllay[friendListNumber++] = index;
    }
    board.Finish();
    return friendListNumber;
}

void Notebooks::ReupDogList() {
    Show(GM->objMG->friendListBlockWindow);
    Hide(GM->objMG->friendNote, GM->objMG->subDogNote);
    SetAtDogListBlock(*GM->objMG->friendListBlockBoard, dogListPage);
}

void Notebooks::NextNotePage(int addC) {
    const int pages = PagesIn(GM->friendListGenre);
    dogListPage += addC;
    // Wraps at both ends: with 3 pages, a step on from page 2 gives 0, and a step back from 0
    // gives 2.
    if (dogListPage >= pages) dogListPage = 0;
    if (dogListPage < 0) dogListPage = pages - 1;
}

void Notebooks::DispNotePage(int genre) const {
    // Both notes get the text, whichever is open. With noteIndex 6 and dispFriendData 2, the
    // number before the slash is 9.
    for (const Ref<DD_FriendNote>& note : {GM->objMG->friendNote, GM->objMG->subDogNote})
        note->pageText->text = fmt::format("{}/{}", noteIndex + dispFriendData + 1, EntriesIn(genre));
}

Ref<DD_FriendNote> Notebooks::OpenNote() const {
    return isGuestNotSubDog ? GM->objMG->friendNote : GM->objMG->subDogNote;
}

int Notebooks::OpenNotePhase() const {
    constexpr Table<int, 3> PHASE_OF_GENRE{GUEST_NOTE_OPEN, DOG_NOTE_OPEN, VISITOR_NOTE_OPEN};
    return PHASE_OF_GENRE[GM->friendListGenre];
}

void Notebooks::ShowNote(int index, bool isLR, bool isTurned) {
    const int genre = GM->friendListGenre;
    // OpenNote goes by isGuestNotSubDog, so the old note is hidden before the flag changes;
    // afterwards the call could pick the other note and leave this one showing.
    Hide(OpenNote());
    isGuestNotSubDog = genre == NOTE_GUESTS || (genre == NOTE_VISITORS && IsGuestID(index));
    Show(OpenNote());
    // In the friends' book, a visiting dog reached by turning the pages is news of the dog pals.
    const bool isDogPal = genre == NOTE_VISITORS && !isGuestNotSubDog && isTurned;
    // SetData fills the page and also tells whether isMeet changed, so the message comes only when
    // the character has just become known.
    if (OpenNote()->SetData(genre, index, isLR)) UpDateTechoMessage(isDogPal ? DogPals : BOOK_OF_GENRE[genre]);
    GM->guestTalk = 0;
    GM->eventPhase = OpenNotePhase();
}

void Notebooks::UpDateTechoMessage(TECHO techoNumber) const {
    GM->DispSystemMessage(Text{"{}が更新されました", "{} has been updated."}.format(BookName(techoNumber)), true);
}
