#pragma once

#include "platform/platform.h"

class GOS_Notification_Disp;
class GOS_ScrollBoard;

/// TODO(duty)
class GOS_Screen_Quest : public NodeScript {
public:
    void DispStartActiveList() {}
    void DispGenreList() {}
    NodeRef genreList, chooseDogs;

    // The nodes of these names in content/parts/world/patrol_report.yaml
    NodeRef notifList, GetSachiWindow, GetSachiBoard;
    Ref<GOS_ScrollBoard> notifListBoard;
    Ref<GOS_Notification_Disp> NotificationSetWindow;
    Ref<Label> GetSachiTotalPrice;
};

/// TODO(duty): what others already call.
class WorldPending {
public:
    // Called by the save and the wallet
    void CheckQuestCleared() {}
    bool checkQuestClearedFlag3000(int) const { return false; }
    int questSelectItemID = 0;

    // Called while loading
    void CheckDutyWorkTimer() {}
    void CheckGotoDuty() {}
    void EntryYOmakaseFenwol() {}
    bool CheckQuestOnList(int) const { return false; }
    bool CheckBattleOnList(int) const { return false; }
    bool CheckQuestClearFlag(int) const { return false; }
    bool isErrorWork = false, isFirstOmakaseReport = true;
    std::string workError;

    // Called by scripts
    bool EntryListupBattle(int) { return false; }
    bool EntryListupQuest(int) { return false; }
    bool RemoveListupQuest(int) { return false; }
    void SwitchToOnYOmakase(int) {}

    // Called by the main room
    int CheckYOmakaseStartPhase() { return 0; }
    void CheckTreasureMap() {}
    void SetQuestNumbers() {}
    int yOmakasePhase = 0;

    // Called by the dog menu
    int getDogNumberNext(int nowNum, bool /*isNext*/) const { return nowNum; }
    Table<float, 5> GetActiveDogStatus(int /*dID*/) { return {}; }

    // Called by the battle
    void SetQuestReward(Table<int, 10>& intoArray, int /*questID*/) { intoArray[2] = -1; }
    int selectingOrderedQuest = 0;
};
