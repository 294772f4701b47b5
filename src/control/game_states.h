#pragma once

#include <exception>
#include <string>

#include "data/game_enums.h"
#include "platform/ref.h"

class Camera;
class SceneObjectManager_Unloads;
class TamLib_Message;

/// While `eventPhase` is this, in any state, a scene change is under way.
constexpr int PHASE_SCENE_CHANGE = 999;

/// The top-level state of the game, and the phase within it.
class GameStates {
public:
    /// Enters a phase that counts its frames.
    void EnterPhase(int phase) {
        eventPhase = phase;
        eventTimer = 0;
    }

    void gProcInitGame();
    void gProcLogo();
    /// Starts the windows that outlive scene loads, then goes on to the main room.
    void gProcUndesObjects();

    /// Stops all saving and replaces the scene with an apology and a code that says where the game was.
    void ShowErrorScreen(const std::exception& failure);

    /// Finds the camera of the scene; needed in the first frame after each load.
    void GetGameComponents();
    /// Gives a message window the row width and font size of the language.
    void SetLibMes_Lang(Ref<TamLib_Message> window, bool isBattle) const;
    /// The back key has no button to make its sound.
    void CheckBackKeySound() const;
    /// This frame's sideways flick: SLIDE_RIGHT, SLIDE_LEFT or SLIDE_NONE.
    int CheckSideSlide() const;
    enum Slide : int { SLIDE_NONE = -1, SLIDE_RIGHT, SLIDE_LEFT };

    /// The game clock in seconds. Unless `isCurrent`, it stamps the record and never runs behind that stamp.
    int GetTimeNow(bool isCurrent);
    void SetDispAutoSaveLog() { autoSaveDispTimer = 30; }
    /// Counts `playerWaitCount` down; true while there was some left.
    bool CheckPlayerWait();

    /// Change a node's depth alone, in the world or under its parent.
    static void ChangePosZ(NodeRef moved, float z);
    static void ChangeLocalPosZ(NodeRef moved, float z);

    gEvt nowGameEvent = EVT_NULL;
    gEvt nextGameEvent = EVT_NULL; ///< becomes current at the end of the frame
    int eventPhase = 0;
    int eventTimer = 0;

    Ref<Camera> mainCamera;
    NodeRef unloads;
    Ref<SceneObjectManager_Unloads> unloadsSOM;

    bool isErrorMainProc = false; ///< a frame has failed; nothing is saved any more
    std::string errorText;        ///< a detail for the error screen
    std::string ErrorDispMessage;

    int autoSaveDispTimer = 0;
    int playerWaitCount = 0;
    bool isTimeSkiping = false;
    bool isUseLogDebug = alldebugOn;
    bool isDemoModeOn = false;

private:
    void WaitOnLogo();

    bool goNextPhase = false; ///< the logo was tapped
};
