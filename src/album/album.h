#pragma once

#include <string>

#include "platform/background_work.h"

class DataFolder;

/// The saved photos: their files, their list in the save record, and the board that shows them.
class Album {
public:
    static constexpr const char* NO_FREE_NUMBER = "XXXX";

    /// Moves the counter on to a number that has no file, and gives its four digits.
    std::string GetNextPhotoNumber();
    void AddPhotoToAlbum();
    /// Saving the camera's share file as a photo takes two steps. The first copies it in under the next number, with
    /// its thumbnail, off the frame.
    void StartSavingShot();
    /// Whether that copy is still under way.
    bool IsCopyingShot() const;
    /// The second lists the copy and saves the list, waiting for the copy if it must. Whatever leaves the game (a
    /// close, a focus loss, a reset) calls it first, so that a photo whose Save was tapped is in the album when the
    /// game comes back. True when the photo is in the album; false, with nothing listed or left behind, when any of it
    /// failed. With no copy in hand, how the last one went.
    bool ListShotInHand();
    void RemovePhotoFromAlbum(int fileNumber);
    void DeletePhotoData(int photoNumber) const;
    /// Whether the photo's file exists. Makes its thumbnail if it has none and one can be made.
    bool ClipPng(const std::string& numberString) const;
    /// Drops the photos whose files are gone.
    void CheckCreatePhotoThum();
    /// Removes the photos and thumbnails that the list does not name and that are newer than the save
    /// file: what a photo leaves behind when its save never reached the disk. Lists the older ones again while the
    /// album has room, and removes their thumbnails where the photo is gone. And removes the album's writes that
    /// were cut short.
    void ReclaimUnlistedPhotos();

    void SetAlbumBoard();
    void ShowAlbumCount() const;
    void ReleaseAlbumThumImages() const;
    void EntryAlbumPhoto(int photoNumber, bool profSelect, bool isProfRmove);

    int selectingPhotoNumber = 0;
    int selectAlbumPos = 0;
    bool isProfSelecting = false; ///< the album was opened to pick a notebook page's photo
    std::string shareImageName;

private:
    bool ListSavedShot(const std::string& digits, bool isCopied);

    std::string shotDigits;
    BackgroundWork<bool> shotCopy;
    bool isShotListed = false;
};
