#pragma once

#include <string>

#include "data/game_enums.h"
#include "platform/ref.h"
#include "platform/table.h"

/// Leaving and coming back: the soft reset that reloads the world, and the full restart.
class Lifecycle {
public:
    /// Saves, reads the save back and makes a soft reset; with `isNotAddTimer` the reload adds no time.
    void ResetGameNow(bool isNotAddTimer = false);
    /// The soft reset: drops everything on screen and loads again, without the master data.
    void ResetGame();
    /// The full restart, from the boot scene and with a new game manager.
    void ResetApp();

    void ResetGameScene();
    /// The change runs only while `eventPhase` is PHASE_SCENE_CHANGE.
    void changeScene(gScene goScene);
    void callPhase(callingPhase phase) { doCallingPhase = phase; }
    void checkCallPhase();

    /// Keeps a node across scene loads until the next soft reset.
    void DontDestroyOnMyLoad(NodeRef kept);
    /// Keeps a node across scene loads until the next full restart.
    void DontDestroyOnMyLoadSetAll(NodeRef kept);
    void ResetDestoryOnLoad();
    void ResetDestoryOnLoadAll();

    bool isEnableQuitApp() const;

    bool isAutoSaveOK = false;  ///< leaving the app may save
    bool isNonReset = true;     ///< leaving the app neither saves nor resets
    bool isNotAddTimer = false; ///< the next loading adds no elapsed time

    callingPhase doCallingPhase = CALL_NONE;
    gScene nextScene = SCENE_NONE, nowScene = SCENE_NONE, lastScene = SCENE_NONE;
    std::string nextLoadScene;
    gEvt nextCallGEvent = EVT_NULL;

protected:
    /// Ends what the player started that a soft reset or a close would drop, and saves it.
    void FinishWorkInHand();
    /// Whether the game is at a point from which a reload loses nothing.
    bool CanResetOnLeaving() const;
    bool CanSaveOnQuit() const;

private:
    void StartSceneChange();

    List<NodeRef> unloadObject, unloadAllObject;
};
