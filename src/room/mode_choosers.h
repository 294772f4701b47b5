#pragma once

#include "platform/label.h"

/// The values of BTN_GAMEMODE.
enum GameModeButton : int {
    MODE_BUTTON_PREVIOUS = 0,
    MODE_BUTTON_NEXT = 1,
    MODE_BUTTON_DUTY = 10,
    MODE_BUTTON_COLLECT = 11,
};

/// The pages that introduce the two game modes at the first start. It reads its own buttons.
class GOS_SelectGameMode : public NodeScript {
public:
    void initSet(bool enableClose);
    void SetDispPage(int page);
    void PrevPage();
    void NextPage();
    /// Marks the mode that is being played, if any.
    void SetNowSetting(int mode);
    bool isFinished() const { return isFinish; }
    void lateTick() override;

    List<NodeRef> pages;
    NodeRef nextPage, prevPage, closeButton;
    Ref<Label> pageNumber, infoText_ToChange;
    List<NodeRef> SettingMoji; ///< by game mode

    int nowPage = 0;
    bool isFinish = false;
    int setGameMode = -1;
};

/// The chooser that the options lead to; flows/game_mode.cpp runs it.
class GOS_SelectGameModeInGame : public NodeScript {
public:
    void DispTopPage();
    void DispNowMode(int mode);
    void DispFenwolPage();
    void DispAtsumePage();
    /// These open the help page on which the player agrees to switch.
    void DispFenwolInfo();
    void DispAtsumeInfo();
    void PresetGameMode(int mode) { presetGameModeNumber = mode; }
    int GetPresetGameMode() const { return presetGameModeNumber; }

    NodeRef topPage, fenwolModePage, atsumeModePage, closeButton, okButton;
    List<NodeRef> modeObject; ///< by game mode

    int presetGameModeNumber = 0;
    bool isFirstMode = false; ///< that mode has never been played

private:
    void ShowPage(NodeRef page);
    void ShowInfo(const std::string& helpPage, int tutorialOverFlag);
};
