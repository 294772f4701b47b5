#pragma once

// The debugger panel, and the rows of its boards.

#include "platform/label.h"
#include "ui/button.h"
#include "ui/icons.h"

class GOS_ScrollBoard;
struct PatrolData;

/// Empties a board and makes room for that many rows.
void ClearForRows(GOS_ScrollBoard& board, int count);

/// The panel. All its buttons are on one tall row, so that they scroll.
class GOS_Debugger : public NodeScript {
public:
    void begin() override;

    NodeRef boardObj;
};

/// That row; it shows the state of the switches.
class GOD_DebugBoard : public NodeScript {
public:
    void tick() override;

    Ref<Label> GuestText, MutekiText, PowerText, QuestSuccessText, RoomNumber;
};

class DD_DebugFlag : public NodeScript {
public:
    Ref<Label> number;
    NodeRef check, checkButton;
};

/// A script or a duty.
class GOS_DebugEventList : public NodeScript {
public:
    Ref<Label> text;
    Ref<buttonAction> btn;
};

class DD_PatrolState : public NodeScript {
public:
    void SetFind(const PatrolData& find);

    Ref<Label> nomberID, title, state, rate, coolTime, buttonText;
    Ref<buttonAction> reButton;
};

/// A visitor, and how long it still stays or rests.
class DD_CastTimeList : public NodeScript {
public:
    void begin() override { initData(); }
    void initData();
    /// `time` and `max` are world steps.
    void SetData(int id, int state, int time, int max);
    void OnWindow() { ShowLook(true); }
    void OffWindow() { ShowLook(false); }

    Ref<GOS_GuestFaceIcon> mainDogIcon, guestIcon, subDogIcon;
    Ref<Label> nowState, lastTime;
    Ref<SpriteRenderer> timeBar;
    /// The full bar's width. A row is filled before it begins, so the template stores this, with `isInit`.
    float timeBarMax = 0;
    bool isInit = false;
    NodeRef onWindowObj, offWindowObj, checkMark;

private:
    void ShowLook(bool isOn);
    void ShowFace(int id);
    void ShowTime(int time, int max);
};
