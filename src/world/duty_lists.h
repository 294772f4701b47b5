#pragma once

/// The duties and battles on offer, and what the flags say of them.
class DutyLists {
public:
    // False when it is listed already, or the list is full.
    bool EntryListupQuest(int qid);
    bool EntryListupBattle(int qid);
    /// False when it was not listed.
    bool RemoveListupQuest(int qid);
    bool CheckQuestOnList(int qid) const;
    bool CheckBattleOnList(int qid) const;
    /// Lists the battle of each old map that the player holds.
    void CheckTreasureMap();

    // The cleared flag that every duty has
    bool checkQuestClearedFlag3000(int num) const;
    void questClearFlag_ON2(int num);
    /// Whether the duty names a quest flag for its success, and that flag is set.
    bool CheckQuestClearFlag(int qid) const;
    /// After a load: works out from the story's progress the cleared flags that older saves lack.
    void CheckQuestCleared();
};
