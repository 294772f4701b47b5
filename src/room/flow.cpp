/*
 * Keeps one table from phase number to function for the room's flows, and answers their questions
 * about the current button and game state. Each RoomFlow adds its phases as it is constructed, and
 * Run looks a phase up there. The helpers share the state in GM and GP, and some set eventPhase to
 * choose what runs next.
 */
#include "room/flow.h"

#include <stdexcept>
#include <unordered_map>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/room_registry.h"
#include "tamlib/message.h"
#include "ui/money_window.h"

namespace {

/// Filled before main() and never changed afterwards.
std::unordered_map<int, void (*)()>& Phases() {
    // A static inside the function is constructed on first use, so it is ready whatever order the
    // files' global flows are constructed in.
    static std::unordered_map<int, void (*)()> phases;
    return phases;
}

bool WithBackKeySound(bool isPressed) {
    if (isPressed) GM->CheckBackKeySound();
    return isPressed;
}

} // namespace

RoomFlow::RoomFlow(std::initializer_list<RoomPhase> phases) {
    // emplace refuses a number that is already there, so a clash between two flows throws instead
    // of silently dropping a phase.
    for (const RoomPhase& phase : phases)
        if (!Phases().emplace(phase.number, phase.run).second)
            throw std::logic_error(fmt::format("two flows have the room phase {}", phase.number));
}

void RoomFlow::Run(int phase) {
    if (const auto found = Phases().find(phase); found != Phases().end()) found->second();
}

bool Pressed(gButtonID id) {
    return GM->gBtnID == id;
}

bool Pressed(gButtonID id, int value) {
    return Pressed(id) && GM->gBtnValue == value;
}

bool ClosePressed() {
    return WithBackKeySound(IsClose(GM->gBtnID));
}

bool CancelPressed() {
    return WithBackKeySound(IsCancel(GM->gBtnID));
}

bool ReturnPressed() {
    return WithBackKeySound(Pressed(BTN_CANCEL) || Pressed(BTN_BACK_KEY));
}

bool Answered(int nextPhase) {
    if (!CancelPressed() && !Pressed(BTN_YES)) return false;
    GM->RemoveBuyYesNo();
    // Set for yes as well, so a caller that goes elsewhere on yes must assign eventPhase after
    // this call.
    GM->eventPhase = nextPhase;
    return Pressed(BTN_YES);
}

void HandBackToTutorial(int waitingFlag, int nextFlag) {
    GP::gEvt->ms_EV_EF_OFF(waitingFlag);
    GP::gEvt->ms_EV_EF_ON(nextFlag);
    GM->objMG->moneyWindow->SetDisp(false);
    GM->eventPhase = ROOM_IDLE;
}

void ReturnToRoom() {
    GM->SetonMenuButton();
    GM->eventPhase = ROOM_IDLE;
}

bool IsDutyMode() {
    return GM->player->gameMode == GAME_MODE_DUTY;
}

bool IsCollectMode() {
    return GM->player->gameMode == GAME_MODE_COLLECT;
}

bool IsEventRunning() {
    return GP::gEvt->activeEventCount > 0;
}

bool IsMessageOpen() {
    return GP::gMes->isActive;
}
