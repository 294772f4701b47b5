#pragma once

#include "data/chara_status.h"
#include "platform/platform.h"

/// TODO(world)
class GOS_Screen_Quest : public NodeScript {
public:
    void DispStartActiveList() {}
    NodeRef genreList;
};

/// TODO(world)
class DD_HowToPlayList : public NodeScript {
public:
    void SetVersion(int) {}
};

/// TODO(world): what other folders already call.
class WorldPending {
public:
    // Called by the save and the wallet
    int CheckCountFavo(int /*dogID*/) const { return 0; }
    void CheckQuestCleared() {}
    bool checkQuestClearedFlag3000(int) const { return false; }
    void InubueTimeMath(int /*points*/) {}
    int questSelectItemID = 0;

    // Called while loading
    void CheckSetInuActionEnable() {}
    void CheckJoinNewDog() {}
    bool SetElapsedTime() { return true; }
    bool MathInus() { return true; }
    bool MathInus_AT() { return true; }
    void RecheckDogNotifs() {}
    void CheckGuestEntry() {}
    void CheckSubDogEntry() {}
    int mathInusPhase = 0, mathInusCounter = 0, mathCount = 0;
    bool isErrorWork = false, isFirstOmakaseReport = true;
    std::string workError;

    // Called by scripts
    void EntryDogNotification(int /*find*/, int /*dog*/, int /*area*/, bool /*isReEntry*/) {}
    bool EntryListupBattle(int) { return false; }
    bool EntryListupQuest(int) { return false; }
    bool RemoveListupQuest(int) { return false; }
    void SwitchToOnYOmakase(int) {}
    /// Hook 13: hides the duty screen's `notifList`.
    void HideNotifList() {}

    // Called by the main room
    bool ChoiseRoomGoods(CharaStatus&, int /*guestRate*/, int /*rateMax*/, bool /*isAllGoods*/) { return false; }
    int CheckGoodsPosDog(int /*spotID*/, int /*posNumber*/) const { return -1; }
    bool CheckGoodsPosGuest(int /*spotID*/, int /*posNumber*/) const { return false; }
    bool CheckGoodsPosSubDog(int /*spotID*/, int /*posNumber*/) const { return false; }
    bool CheckGoodsPosAtDog(int /*spotID*/, int /*posNumber*/) const { return false; }
    void PutOrei(GuestStatus&, int /*isForceToku*/) {}
    void PutOreiBotan(CharaStatus&, int /*isForceToku*/) {}
    void CheckGetStockGold() {}
    int CheckYOmakaseStartPhase() { return 0; }
    void CheckTreasureMap() {}
    void SetQuestNumbers() {}
    void SetPostList(bool /*isInit*/) {}
    int yOmakasePhase = 0;

    // Called by the battle
    void SetQuestReward(Table<int, 10>& intoArray, int /*questID*/) { intoArray[2] = -1; }
    int selectingOrderedQuest = 0;
};
