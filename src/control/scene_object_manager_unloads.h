#pragma once

#include "platform/scene_node.h"

class AdsManager;
class GOS_BGLight;
class GOS_FlashBG;
class GOS_ItemIcon;
class GOS_SaveDataManager;
class GOS_ScrollBoard;
class InterstitialAdManager;
class Label;

/// The registry of the windows and effects that the room and the battle share. It lasts until the next soft reset.
class SceneObjectManager_Unloads final : public NodeScript {
public:
    void begin() override;
    void tick() override;

    /// Shown for a moment while loading, so that their scripts begin.
    List<NodeRef> entryObjects;

    NodeRef sysMesObject, sysMesWindow;
    Ref<Label> sysMesText;
    Ref<GOS_ItemIcon> sysmesIcon;

    NodeRef eventBG, skipButton;
    Ref<GOS_FlashBG> flashBG, skipBlind;
    Ref<GOS_BGLight> roomLight;

    NodeRef goodsCatalogWindow, goodsSetupWindow, GoodRemoveButton;
    NodeRef buyYesNo, RewardWindow, connectLoadingDisp;

    Ref<AdsManager> adsManager;
    Ref<InterstitialAdManager> interstitialAdManager;

    // Debug tools
    NodeRef DebugButtonUI, debugField, debugger, MasterTestButton, MessageSkipButton, demoCheat, demoButton;
    NodeRef debug_flag_button, debug_flag_window, debug_Patrol_state, flagDebugWindow;
    NodeRef debugEventListWindow, debugQuestListWindow, castDebugWindow;
    Ref<GOS_ScrollBoard> debug_flag_board, debug_Patrol_state_board, flagDebugBoard;
    Ref<GOS_ScrollBoard> debug_event_board, debug_quest_board, castDebugBoard;
    Ref<GOS_SaveDataManager> savedataMag;

private:
    void SetUpDebugTools();
};
