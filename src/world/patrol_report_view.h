#pragma once

#include "platform/label.h"

class buttonAction;
class GOS_DogIcon;
struct PatrolData;

/// Hides the popup, and rebuilds the list behind it.
void CloseFindPopup();

/// One row of the patrol report (Prefabs/notifWindow).
class GOS_NotifWindow : public NodeScript {
public:
    void SetDogFaceName(int dogID);
    /// A row that only tells what was brought home.
    void SetElementsItem(const std::string& genre, const std::string& item_name);
    /// A row that opens find `buttonValue`.
    void SetElementsNotification(const std::string& genre, const std::string& text, int buttonValue);

    Ref<SpriteRenderer> faceIamge;
    Ref<Label> nameText, genreName, genreSpName, found_item, found_any_text;
    Ref<buttonAction> found_any;
    NodeRef buttonImage, normalInfo, specialInfo;
    int numberOfList = 0; ///< the place of its notice
    int dogNumber = 0;
};

/// The popup in which a find is read.
class GOS_Notification_Disp : public NodeScript {
public:
    enum Genre : int { PLAIN_FIND = 0, OLD_MAP = 1 };

    /// `isWatchHold` makes the watch-ad button one that must be held.
    void Setup(const PatrolData& pData, int dogNumber, int dogColor, Genre dataGenre, bool isWatchHold);

    Ref<Label> title, info;
    Ref<GOS_DogIcon> faceIcon;
    NodeRef okButton, sellButton, decipherButton, closeButton;
    /// An ad offered on the popup itself. Both kinds of find ask about the ad after the guide has spoken instead, so
    /// these stay hidden.
    Ref<buttonAction> watchAdsButton, noWatchButton;
    int entryPID = 0;
};
