#pragma once

#include "data/game_enums.h"
#include "platform/image.h"
#include "platform/ref.h"

class CharaStatus;
class DD_FriendNote;
class GOS_ScrollBoard;
class PhotoFrame;

/// The three notebooks of everyone who has come to the house, six to a list page. A genre is a NoteGenre.
class Notebooks {
public:
    static constexpr int ENTRIES_PER_PAGE = 6;

    /// Null for an unknown genre.
    CharaStatus* GetCStatus(int dispFriendID, int dispGenre) const;
    /// Shows the profile photo in the frame, read off the frame, and tells `shown` whether there is one: at once, and
    /// again once its file turns out unreadable, when the photo is forgotten.
    void ShowProfilePhoto(PhotoFrame& frame, int dispFriendID, int dispGenre,
                          const std::function<void(bool hasPhoto)>& shown) const;

    // Each builds one list page, and returns how many entries it has.
    int SetFriendListBlock(GOS_ScrollBoard& board, int page);
    int SetSubDogListBlock(GOS_ScrollBoard& board, int page);
    int SetAtDogListBlock(GOS_ScrollBoard& board, int page);
    /// The page `dogListPage` of the book that is open.
    int SetOpenListBlock();
    /// Shows the collect book's list.
    void ReupDogList();
    /// Turns the list, round from its last page to its first.
    void NextNotePage(int addC);
    /// Writes the shown character's place in the book onto its page.
    void DispNotePage(int genre) const;

    /// The page on which the open book shows, or last showed, its character; and the phase that runs it.
    Ref<DD_FriendNote> OpenNote() const;
    int OpenNotePhase() const;
    /// Fills and shows a character's page of the open book, and announces what that has taught the book.
    void ShowNote(int index, bool isLR, bool isTurned = false);
    void UpDateTechoMessage(TECHO techoNumber) const;

    Table<int, 64> friendListAllay; ///< the status index of each entry of the list page
    int friendListNumber = 0;
    int dispFriendData = 0; ///< the entry whose page is shown
    int noteIndex = 0;      ///< the list page's first entry, counted through the book
    int notePageMax = 0;
    int dogListPage = 0; ///< shared by the three books
    bool isGuestNotSubDog = false;

private:
    int BuildListPage(GOS_ScrollBoard& board, int genre, int page);
};
