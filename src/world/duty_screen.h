#pragma once

// The scripts of the duty screen (content/parts/world/duty/). DutyPanels and DogChoice fill them.

#include <span>

#include "platform/label.h"
#include "ui/button.h"
#include "world/work_icon.h"

class GOS_ItemOnList;
class GOS_Notification_Disp;
class GOS_OmakaseBattleWindow;
class GOS_ScrollBoard;

/// The dogs of an order, and how far they are.
class GOS_DispWorkState : public NodeScript {
public:
    /// Returns the slot's OrderProgress.
    int SetDispData(int qNum);

    List<Ref<SpriteRenderer>> dogFace;
    List<NodeRef> stateText; ///< by OrderProgress
};

/// One order slot.
class DD_QuestList : public NodeScript {
public:
    void begin() override { Setup(); }
    void Setup();
    // The clock stands before a long text, before a short one, or behind the panel.
    void AddClockLeft();
    void AddClockCenter();
    void AddClockHide();

    int myNumber = 0;
    NodeRef isOnOderInfo, isInOderInfo; ///< shown while in use, and while free
    Ref<Label> titleTMP, questInfo, workTime;
    Ref<GOS_WorkIcon> workIcon;
    Ref<GOS_DispWorkState> dogStateDisp;
    NodeRef clockIcon, omakaseIcon;
};

class GOS_OrderedQuestList : public NodeScript {
public:
    void SetupAll();

    List<Ref<DD_QuestList>> list;
};

/// The face of a row of the duty list or the battle list.
class GOS_FreeQuestInfo : public NodeScript {
public:
    Ref<Label> title, info_short, time_cost;
    Ref<GOS_WorkIcon> workIcon;
    NodeRef orderedDisp;
};

/// The info panel of a duty, or of a battle; each lacks the other's own parts.
class GOS_QuestInfomation : public NodeScript {
public:
    Ref<Label> title, info, dogLimit;
    Ref<GOS_WorkIcon> workIcon;
    Ref<GOS_ItemOnList> needItemName;
    Ref<buttonAction> doneButton;
    NodeRef closeButton, redutyButton, sign_complate;

    // Duties
    Ref<Label> time_cost;
    NodeRef cancelButton, sign_faild, workDogsWindow;
    Ref<GOS_DispWorkState> dogStateDisp;

    // Battles
    NodeRef normalBattleButton, hardBattleButton, yOmakaseButton;
};

/// One dog's row on the choose-dogs board.
class GOS_ChooseDogs : public NodeScript {
public:
    Ref<buttonAction> selectButton, checkStatusButton, checkBox;
    NodeRef checkImage;
    Ref<SpriteRenderer> dogImage;
    Ref<Label> dogName;

    int dogID = 0;
    bool isChoise = false;
    int selectedNumber = 0; ///< its place in the pick order, while picked
};

/// The values of DispQuestList.
enum DutyListGenre : int { LIST_PATROL_REPORTS = 0, LIST_DUTIES = 1, LIST_BATTLES = 2 };

/// Names every panel of the screen, and switches between them.
class GOS_Screen_Quest : public NodeScript {
public:
    /// The genre list and nothing else.
    void DispStartActiveList();
    void SetYOmakaseButton();
    void DispGenreList();
    void DispQuestList(int genere);
    void DispOrderedtList();

    // The genre list, with its badges and the auto-duty switch
    NodeRef genreList;
    NodeRef mimawariNotif, fenwolNotif, toubatsuNotif;
    Ref<Label> mimawariNotifCount, fenwolNotifCount, toubatsuNotifCount;
    Ref<SpriteRenderer> mimawariDogImage;
    List<Ref<SpriteRenderer>> fenwolDogImage;
    NodeRef yOmakaseWindow, yOmakaseCheck;
    List<NodeRef> yOmakaseButtonColor; ///< off, on

    // Duties and battles
    Ref<GOS_OrderedQuestList> oderedList;
    NodeRef dQuestList, dBattleList, questLogWindow;
    Ref<GOS_ScrollBoard> dQuestListBoard, dBattleListBoard, questLogBoard;
    Ref<GOS_QuestInfomation> QuestInfomation, BattleInfomation;
    Ref<GOS_OmakaseBattleWindow> OmakaseBattleCheckWindow;

    // Choosing dogs
    NodeRef chooseDogs, WithItemImage;
    Ref<GOS_ScrollBoard> chooseDogsBoard;
    List<Ref<SpriteRenderer>> chooseDogsIcon;
    Ref<Label> chooseDogNumber;
    Ref<buttonAction> SelectDogDone;

    // Patrol reports
    NodeRef notifList, GetSachiWindow, GetSachiBoard, yOmakaseNoticeMatome;
    Ref<GOS_ScrollBoard> notifListBoard;
    Ref<GOS_Notification_Disp> NotificationSetWindow;
    Ref<Label> GetSachiTotalPrice;
};

/// That of the main room.
GOS_Screen_Quest& DutyScreen();

/// Fills the first `places` with these dogs' small icons, and hides the rest.
void ShowDogIcons(const List<Ref<SpriteRenderer>>& places, std::span<const int> dogs);
