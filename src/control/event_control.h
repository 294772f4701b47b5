#pragma once

#include <string>

#include "platform/ref.h"

/// How much of the room a script takes over (`isOnEventGB`).
enum EventDisplay : int {
    EVENT_DISPLAY_NONE = 0,
    EVENT_DISPLAY_BACKGROUND = 1, ///< the event background, with large faces; no room buttons
    EVENT_DISPLAY_NO_BUTTONS = 2,
};

/// The steps of the black blind that covers a skipped event (`eventSkipPhase`).
enum SkipBlindPhase : int {
    SKIP_BLIND_IDLE = 0,
    SKIP_BLIND_CLOSE = 1,
    SKIP_BLIND_CLOSING = 2,
    SKIP_BLIND_CLOSED = 3,
    SKIP_BLIND_OPEN = 10,
    SKIP_BLIND_OPENING = 11,
};

/// The face shown beside the talk window.
struct FaceData {
    bool isLive = false;
    std::string faceName;
    int faceAction = 0;
    NodeRef faceObject;
};

/// Starts, skips and ends scripts, and answers the hooks that they call by number.
class EventControl {
public:
    /// Starts a script of "Events/<fileName>" behind a touch wall. `isEventBG` is an EventDisplay.
    void SetGameEventer(const std::string& fileName, const std::string& eventName, int isEventBG, bool isEnableSkip);
    /// Plays the follow-up event that the save record holds.
    void StartNextEvent();
    /// Starts the event that is due when the duties are opened, if there is one.
    bool CheckWorkButtonEvent();
    /// Gives the room back after the last script has ended.
    void FinishEventer();

    void DoSkipEvent();
    void StopSkipEvent();

    void EventProgram(int num);
    bool CheckWaitProgram(int num) const;

    /// The event flag of patrol find n.
    int getQuestFlagNumber(int n) const;
    void questClearFlag_OFF(int n) const;

    int isOnEventGB = EVENT_DISPLAY_NONE;
    bool isMainMenuOn = false; ///< the room buttons were up when the event started
    bool isDoneEvent = false;  ///< an event has started since the room last saved
    bool isEnableSkipEvent = false;
    int eventSkipPhase = SKIP_BLIND_IDLE;
    int eventSkipTimer = 0;
    FaceData faceData;
};
