/*
 * Puts the shared windows, effects and debug tools into their starting state and the skip button
 * into its corner; begin does this once, and after that tick does nothing but hide the skip button
 * when no event can be skipped.
 */
#include "control/scene_object_manager_unloads.h"

#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "debug/save_board.h"
#include "frame/services.h"
#include "online/ads.h"
#include "room/flow.h"
#include "ui/icons.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(SceneObjectManager_Unloads, NodeScript) {
    STORED(entryObjects, sysMesObject, sysMesWindow, sysMesText, sysmesIcon, eventBG, skipButton, flashBG, skipBlind,
           roomLight, goodsCatalogWindow, goodsSetupWindow, GoodRemoveButton, buyYesNo, RewardWindow,
           connectLoadingDisp, adsManager, interstitialAdManager);
    STORED(DebugButtonUI, debugField, debugger, MasterTestButton, MessageSkipButton, demoCheat, demoButton,
           debug_flag_button, debug_flag_window, debug_Patrol_state, flagDebugWindow, debugEventListWindow,
           debugQuestListWindow, castDebugWindow, debug_flag_board, debug_Patrol_state_board, flagDebugBoard,
           debug_event_board, debug_quest_board, castDebugBoard, savedataMag);
}

void SceneObjectManager_Unloads::begin() {
    Hide(buyYesNo, RewardWindow, connectLoadingDisp, skipButton);
    Show(skipBlind);
    // Positions count from the centre of the screen, so this is 160 left of the right edge and 80
    // above the foot: on a screen of 960 by 1600, x = 320 and y = -720. The depth is kept.
    skipButton->setPosition({GP::g->screenWidth / 2 - 160, 80 - GP::g->screenHeight / 2, skipButton->position().z});
    SetUpDebugTools();
}

void SceneObjectManager_Unloads::tick() {
    // The room shows the button while an event can be skipped.
    if (!IsEventRunning() || !GM->isEnableSkipEvent) Hide(skipButton);
}

void SceneObjectManager_Unloads::SetUpDebugTools() {
    DebugButtonUI->localPosition = {0, GP::g->orgY, 0};
    Hide(debugger, savedataMag, castDebugWindow, demoCheat);
    Show(MasterTestButton, GM->isDebugCommandOn == 1);
    Show(MessageSkipButton, GM->isDebugCommandOn == 1);
    // The caption changes only when auto messages are on; otherwise it keeps the text the node
    // came with.
    if (GM->isAutoMessage) MessageSkipButton->get<PrefabObject>()->exObect[0]->get<Label>()->text = "ON";
    Show(demoButton, GM->isDemoModeOn);
}
