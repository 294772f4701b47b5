/*
 * Runs one frame of the main room and builds the room's view. The frame function first handles
 * what applies in each phase (test buttons, automatic events, dog voice, child lock, event
 * skipping) and then hands the current phase to RoomFlow. These steps share their state through
 * GM: the event phase, the skip flags and the pressed button. Their order matters, because an
 * event started early in the frame is seen by the skip handling and by the phase that runs last.
 */
#include "room/main_room.h"

#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/gp.h"
#include "platform/label.h"
#include "room/flow.h"
#include "room/flows/hub.h"
#include "room/room_view.h"
#include "tamlib/message.h"
#include "tamlib/system.h"

namespace {

enum TestButton : int { TEST_AUTO_MESSAGE = 1, TEST_HIDE_TOOLS = 2 };

// Serves as both the length of the fade and the wait of the closing and opening phases, so the two
// stay in step.
constexpr int BLIND_FRAMES = 10;
constexpr Color BLIND_COLOR{0, 0, 0};

void AnswerTestButton() {
    if (Pressed(BTN_EVENT_TEST, TEST_HIDE_TOOLS)) Hide(GM->unloadsSOM->debug_flag_button, GM->DebugFieldObject);
    if (!Pressed(BTN_EVENT_TEST, TEST_AUTO_MESSAGE)) return;
    GM->isAutoMessage = !GM->isAutoMessage;
    GP::gMes->isAutoMessage = GM->isAutoMessage;
    GM->gBtnObject->get<PrefabObject>()->exObect[0]->get<Label>()->text = GM->isAutoMessage ? "ON" : "OFF";
}

// While an event runs, this only offers the skip button. In the first pass with none running, a
// finished event is saved once, and only then may the next one start.
void KeepEventsGoing() {
    if (IsEventRunning()) {
        if (GM->isEnableSkipEvent && !GP::gEvt->isSkipEventNow) Show(GM->unloadsSOM->skipButton);
        return;
    }
    if (GM->isDoneEvent) {
        GM->AutoSave(false);
        GM->isDoneEvent = false;
    }
    GM->CheckMainRoomEvent();
}

/// A hold button was only tapped. Twice each hint, then one tap in peace.
void ExplainChildLock() {
    static const Text howToHold{"チャイルドロック中\n長押し(2秒)してください",
                                "Child Lock is active.\nHold the button for two seconds."};
    static const Text howToSwitch{"チャイルドロックは\n「せってい」で切り替えられます",
                                  "Child Lock can be set from the Options menu."};
    const int taps = GM->itsChildLockCount;
    if (taps < 4) GM->DispSystemMessage(taps < 2 ? howToHold : howToSwitch, true, 2);
    GM->itsChildLockCount = (taps + 1) % 5;
}

// Clearing the timer with each change lets the closing and opening phases count from 0.
void EnterBlindPhase(SkipBlindPhase phase) {
    GM->eventSkipPhase = phase;
    GM->eventSkipTimer = 0;
}

// Advances the blind by one phase per frame at most. A fade starts with the timer at 0 and its
// phase ends on the 11th count, when 11 > 10. The closed phase has no case here, so the blind
// stays shut until SKIP_BLIND_OPEN is set elsewhere.
void StepSkipBlind() {
    switch (GM->eventSkipPhase) {
    case SKIP_BLIND_CLOSE:
        GM->unloadsSOM->skipBlind->SetBGFlashOut(BLIND_COLOR, BLIND_FRAMES);
        return EnterBlindPhase(SKIP_BLIND_CLOSING);
    case SKIP_BLIND_CLOSING:
        if (++GM->eventSkipTimer > BLIND_FRAMES) EnterBlindPhase(SKIP_BLIND_CLOSED);
        return;
    case SKIP_BLIND_OPEN:
        GM->unloadsSOM->skipBlind->SetBGFlashIn(BLIND_COLOR, BLIND_FRAMES);
        return EnterBlindPhase(SKIP_BLIND_OPENING);
    case SKIP_BLIND_OPENING:
        if (++GM->eventSkipTimer > BLIND_FRAMES) EnterBlindPhase(SKIP_BLIND_IDLE);
        return;
    }
}

void StepSkipping() {
    if (Pressed(BTN_TALK_SKIP)) {
        EnterBlindPhase(SKIP_BLIND_CLOSE);
        GM->DoSkipEvent();
    }
    // The flag outlives the event by design of this test: it is still set when the event has
    // ended, so StopSkipEvent runs once for each skippable event.
    if (!IsEventRunning() && GM->isEnableSkipEvent) {
        GM->isEnableSkipEvent = false;
        GM->StopSkipEvent();
    }
    StepSkipBlind();
}

} // namespace

void MainRoom::gProcMainRoom() {
    // A soft reset has taken the room apart already; no event may start in what is left of it.
    if (GM->eventPhase == PHASE_SCENE_CHANGE) return;
    AnswerTestButton();
    // Phases below ROOM_IDLE neither start events nor save after them.
    if (GM->eventPhase >= ROOM_IDLE) KeepEventsGoing();
    if (Pressed(BTN_DOG_ICON)) PlayDogVoice(GM->gBtnValue);
    if (Pressed(BTN_ITS_CHILDLOCK)) ExplainChildLock();
    StepSkipping();
    GM->CheckDebugs();
    // Comes last, so a phase set by the steps above already runs in this frame.
    RoomFlow::Run(GM->eventPhase);
}

// There is one return phase, so a second call during the wait replaces the first.
void MainRoom::WhileInMessage(int returnPhase) {
    messageReturnPhase = returnPhase;
    GM->eventPhase = ROOM_MESSAGE_WAIT;
}

void MainRoom::SetMainRoomObject(int num) {
    static const Table<std::string, 2> roomNames{{"room_00", "room_00ex"}};
    if (num == 1) GM->SetOnHaveGoods(GOODS_ROOM_EXPANSION);

    mainRoomObject = GP::gSys->createPrefab("Rooms/" + roomNames[num], 0, 0, 0, true, nullptr);
    mainRoomObject->name = roomNames[num];
    GOS_Room& room = RoomView();
    // Moves the room by the opposite of its marker's position: a marker at (120, -40) gives (-120,
    // 40). The marker has to be read before the room is moved.
    mainRoomObject->localPosition = {room.initPosition->position().xy() * -1, 0};
    room.SetDefaultPos(GM->player->roomPosX, GM->player->roomPosY);
    room.InitDataOfSpots();
    Hide(mainRoomObject);
    GM->DontDestroyOnMyLoad(mainRoomObject);
}

// Valid only once SetMainRoomObject has created the room, as the reference is followed unchecked.
GOS_Room& MainRoom::RoomView() const {
    return *mainRoomObject->get<GOS_Room>();
}
