/*
 * Starts scripts through GP::gEvt and keeps the room's display in step with them. SetGameEventer
 * is the common way in: the saved follow-up and the duty events both go through it. FinishEventer
 * later undoes the hiding, using what was remembered at the start. Skipping is shared state too:
 * DoSkipEvent sets the flag, and StopSkipEvent clears it and opens the blind.
 */
#include "control/event_control.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/room_registry.h"

namespace {

constexpr float WALL_Z = -100;
constexpr int MUSIC_RETURN_FRAMES = 10;

} // namespace

void EventControl::SetGameEventer(const std::string& fileName, const std::string& eventName, int isEventBG,
                                  bool isEnableSkip) {
    Log("set game  eventer : {}::{} bg:{}", fileName, eventName, isEventBG);
    const int slot = GP::gEvt->setEventer("Events/" + fileName, eventName, isEnableSkip);
    if (!GP::gEvt->isSlot(slot)) return Log("{} did not start", eventName);

    isOnEventGB = isEventBG;
    GM->unloadsSOM->eventBG->setActive(isEventBG == EVENT_DISPLAY_BACKGROUND);
    if (isEventBG != EVENT_DISPLAY_NONE && GM->objMG) {
        // Read before the button is hidden, because FinishEventer brings it back only if it was
        // up.
        isMainMenuOn = GM->objMG->menuButton->activeSelf();
        GM->HideMenuButton();
    }
    GP::gEvt->eventWall[slot] = GM->CreatePrefabObject("EventWall", 0, 0, WALL_Z);
    isDoneEvent = true;
}

void EventControl::StartNextEvent() {
    SaveData& player = *GM->player;
    // The field is cleared even when no event name is held. Only the skippable bit of its old
    // value is used.
    const bool isSkippable = std::exchange(player.nextEventOn, 0) & NEXT_EVENT_SKIPPABLE;
    if (player.nextEventName.empty()) return;
    SetGameEventer(player.nextEventFile, player.nextEventName, EVENT_DISPLAY_BACKGROUND, isSkippable);
    GM->eventPhase = ROOM_EVENT_WAIT;
}

bool EventControl::CheckWorkButtonEvent() {
    // Rows are tried in table order and the first match wins. True means that a row matched, even
    // if its script did not start.
    for (const AutoEventData& event : std::span(GM->autoEventWork).first(GM->autoEventWorkNumber)) {
        if (event.gameMode != GM->player->gameMode || !GP::gEvt->checkFlag(event.checkFlag)) continue;
        SetGameEventer(event.eventFileName, event.eventDataName, event.uiDisp, event.isEnableSkip);
        return true;
    }
    return false;
}

void EventControl::FinishEventer() {
    isOnEventGB = EVENT_DISPLAY_NONE;
    if (GM->unloadsSOM) GM->SetOffLetterBox();
    if (isMainMenuOn && GM->objMG) GM->SetonMenuButton();
}

void EventControl::DoSkipEvent() {
    GP::gEvt->isSkipEventNow = true;
    GM->unloadsSOM->skipButton->setActive(false);
    if (!GP::gMes->isActive) return;
    GP::gMes->MessageFinish();
    // Else the script would wait behind the blind while the rest of its talk is typed unseen.
    GP::gMes->killMessage();
}

void EventControl::StopSkipEvent() {
    GP::gEvt->isSkipEventNow = false;
    // Phases 1 to 3 are sent on to opening. An idle blind, or one that is opening already, is left
    // alone, so a second call cannot restart it. This relies on the numeric order of the phases.
    if (eventSkipPhase == SKIP_BLIND_IDLE || eventSkipPhase >= SKIP_BLIND_OPEN) return;
    eventSkipPhase = SKIP_BLIND_OPEN;
    eventSkipTimer = 0;
    if (GP::gAp->nowPlayingBGM.empty()) GP::gAp->playBGMFadIn("bgm01", MUSIC_RETURN_FRAMES);
}

int EventControl::getQuestFlagNumber(int n) const {
    return EF_FOUND_BASE + n;
}

void EventControl::questClearFlag_OFF(int n) const {
    // An n outside the bank is dropped, since the sum would name a flag beyond it.
    if (n >= 0 && n < FLAG_BANK_SIZE) GP::gEvt->ms_EV_EF_OFF(EF_CLEARED_BASE + n);
}
