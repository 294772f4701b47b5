#pragma once

// What a flow of the main room is written with. A flow is one file in room/flows/, a phase one short function:
//
//     void RunCredits() {
//         if (ClosePressed()) BackToOptions();
//     }
//     const RoomFlow flow{{OPTIONS_OPEN, RunOptions}, {OPTIONS_CREDITS, RunCredits}};
//
// GM->EnterPhase(n) goes to a phase with `eventTimer` at 0; assign `eventPhase` where the timer does not matter.

#include <initializer_list>

#include "data/game_enums.h"
#include "room/entry_phases.h"
#include "ui/show.h"

struct RoomPhase {
    int number;
    void (*run)(); ///< once per frame
};

/// Defining one of these in a flow's file is all that it takes to add its phases to the machine.
class RoomFlow {
public:
    RoomFlow(std::initializer_list<RoomPhase> phases);
    /// A number that no flow has taken does nothing.
    static void Run(int phase);
};

/// What closes an open list or panel.
constexpr bool IsClose(gButtonID id) {
    return id == BTN_BACKSCREEN || id == BTN_CLOSE || id == BTN_BACK_KEY;
}
/// What answers a question with no.
constexpr bool IsCancel(gButtonID id) {
    return IsClose(id) || id == BTN_NO;
}

// This frame's button. The back key has no tap sound of its own, so the last three play it when they answer true.
bool Pressed(gButtonID id);
bool Pressed(gButtonID id, int value);
bool ClosePressed();
bool CancelPressed();
/// The room's return button, or the back key.
bool ReturnPressed();

/// For the phase of an open buy dialog: any answer closes it and leads to `nextPhase`. True when the answer is yes.
bool Answered(int nextPhase);

/// Ends a step of collect mode's tutorial: the room goes idle, bare, for the script that `nextFlag` starts.
void HandBackToTutorial(int waitingFlag, int nextFlag);
/// Shows the room's buttons and goes idle.
void ReturnToRoom();

bool IsDutyMode();
bool IsCollectMode();
bool IsEventRunning();
bool IsMessageOpen();
