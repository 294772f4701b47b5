/*
 * Starts the room's automatic events and carries out what their scripts ask of it: moving the
 * view, placing the spotlight and showing the small command panels. Both event checks search their
 * list through StartFirstDue, which hands the chosen event to GM. The spotlight depends on order,
 * as its parent has to be set before it is placed.
 */
#include "room/room_events.h"

#include <span>

#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "room/room_view.h"

namespace {

constexpr int ANY_PHASE = 0;
constexpr float FOCUS_SPEED = 16;
constexpr int HOLL_ON_FOOD_BOWL = 1;

/// The event that it started, if any.
const AutoEventData* StartFirstDue(std::span<const AutoEventData> events, bool isPhaseChecked) {
    if (IsEventRunning()) return nullptr;
    // The order of the list is its priority: the first event that fits the phase, the game mode
    // and its flag starts, and the others wait for a later call.
    for (const AutoEventData& event : events) {
        const bool isItsPhase = !isPhaseChecked || event.checkPhase == ANY_PHASE || event.checkPhase == GM->eventPhase;
        if (!isItsPhase || event.gameMode != GM->player->gameMode || !GP::gEvt->checkFlag(event.checkFlag)) continue;
        GM->SetGameEventer(event.eventFileName, event.eventDataName, event.uiDisp, event.isEnableSkip);
        return &event;
    }
    return nullptr;
}

} // namespace

bool RoomEvents::CheckStartRoomEvent() {
    // Only the filled part of the table is searched, and the phase an event asks for is ignored.
    return StartFirstDue(std::span(GM->autoEventFirst.items).first(GM->autoEventFirstNumber), false) != nullptr;
}

bool RoomEvents::CheckMainRoomEvent() {
    const AutoEventData* event = StartFirstDue(std::span(GM->autoEventMain.items).first(GM->autoEventMainNumber), true);
    if (!event) return false;
    // StepSkipping runs later in the same frame and clears this flag if no event is running, so
    // the event has to count as running at once.
    GM->isEnableSkipEvent = event->isEnableSkip;
    // Its first turn comes in the next frame, but the rest of this one must not take the room for idle.
    GP::gEvt->activeEventCount = 1;
    return true;
}

void RoomEvents::SetFocusRoom(int focusX) {
    GM->RoomView().SetFocusMoveX(focusX, FOCUS_SPEED);
}

void RoomEvents::SetBlackHollParent(int num) {
    // Only remembered here: SetBlackHoll reads it, so a spotlight already on screen keeps its old
    // parent.
    hollParent = num == HOLL_ON_FOOD_BOWL ? GM->RoomView().foodImage->node : nullptr;
}

void RoomEvents::SetBlackHoll(int x, int y, int sizeW, int sizeH) {
    // One spotlight exists at a time, and the old one has to go before its reference is
    // overwritten.
    RemoveBlackHoll();
    blackHollObj = GM->CreatePrefabObject("blackHoll", 0, 0, -50);
    if (hollParent) {
        blackHollObj->setParent(hollParent);
        // The offset becomes relative to the parent, whose position loses its fraction: 10 with a
        // parent at 120.7 gives 130.
        x += static_cast<int>(hollParent->position().x);
        y += static_cast<int>(hollParent->position().y);
    }
    blackHollObj->get<GOS_BlackHoll>()->SetHoll(x, y, sizeW, sizeH);
}

void RoomEvents::RemoveBlackHoll() {
    Destroy(blackHollObj);
}

void RoomEvents::EntryYatsuCommand() {
    // The second panel needs both the flag and room 0, so it is no longer offered once the player
    // has another room.
    const bool offersExtension = GP::gEvt->checkFlag(EF_JOINED_KAIKEN) && GM->player->roomNumber == 0;
    Show(offersExtension ? GM->objMG->YatsuCommand2 : GM->objMG->YatsuCommand);
}

void RoomEvents::RemoveYatsuCommand() {
    // Hides both, since the conditions that chose the panel may have changed since it was shown.
    Hide(GM->objMG->YatsuCommand, GM->objMG->YatsuCommand2);
}

void RoomEvents::SetWancommand(int dogNumber) {
    const Ref<PrefabObject> panel = GM->objMG->WanCommand->get<PrefabObject>();
    panel->exObect[0]->get<SpriteRenderer>()->sprite = GM->EntryDogFace(dogNumber);
    panel->exObect[1]->get<Label>()->text = GM->dogStatus[dogNumber].name;
    Show(panel);
}
