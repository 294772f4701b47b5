#pragma once

struct DogNotifData;

/// A notice's `areaGenre`, and the set of `areaDrop` that goes with it.
enum FinderKind : int { FINDER_MAIN_DOG = 0, FINDER_SUB_DOG = 1 };

/// What the patrols have brought back, until the player reads it.
class FoundNotices {
public:
    /// `getNotif` is a FoundID. A find that the full list has no room for is left to be made again.
    void EntryDogNotification(int getNotif, int dogID, int areaID, bool isReEntry = false);
    void DeleteDogNotificaton(int delNum);
    bool checkDogNotifList(int pID) const;
    /// False for a notice of a dog, an area or a thing that the game does not know, as a damaged save may hold.
    bool IsNoticeSound(const DogNotifData& notice) const;
    /// Deletes the notices that there is nothing more to read in.
    void KeepOnlyUnreadFinds();
    /// Deletes the unread finds that would list duty `qid` when read: a script that has taken it off for good.
    void ForgetFindsThatList(int qid);

    /// Reports a find again, without raising its flag again.
    void ReEntryDogNotif(int pID);
    /// Reports again the one-time finds whose duty is neither listed nor done.
    void RecheckDogNotifs();

    // Whether a find has been made, and may not be made again yet
    bool checkQuestDoneFlag(int num) const;
    void questDoneFlag_ON(int num);
    void questDoneFlag_OFF(int num);
};
