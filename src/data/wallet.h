#pragma once

#include <string>

/// Money, merits and items, kept within their limits.
class Wallet {
public:
    static constexpr int MONEY_MAX = 99'999'999;
    static constexpr int DUTY_MERITS_MAX = 50;
    static constexpr int COLLECT_MERITS_MAX = 9'999;
    static constexpr int INUBUE_CHARGE = 240; ///< whistle power per charge

    /// With `setup`, or a `setupCount` of frames, the room's display counts to the new amount.
    void AddPlayerMoney(int val, bool setup);
    void AddPlayerMoney(int val, int setupCount);
    void AddPlayerToku(int val, bool setup);
    void AddPlayerToku(int val, int setupCount);
    /// Gives or, with a negative `val`, spends charms of one kind.
    void AddPlayerNoto(int kind, int val, int setupCount = 0);

    void SpendItem(int iID, int val);
    /// Spends the tool chosen for the duty being ordered.
    void DeleteQuestItem();
    int CheckItemHaveValue(int iID) const;

    /// In whole charges of the dog whistle.
    void InubueAddPoint(int addPoint);
    int GetInubuePoint() const;
};

/// The numbered flags of duties, and the small switches of the player's record.
class Progress {
public:
    void questFlag_ON(int num);
    void questFlag_OFF(int num);
    bool checkQuestFlag(int num) const;
    void questClearFlag_ON(int num);

    /// Queues a follow-up event for the main room to play.
    void SetEventBeforeWork(const std::string& evtFile, const std::string& evtName, bool isEnableSkip);
    /// Whether the flyer dog has been introduced in the current game mode.
    bool CheckChirashiEnable() const;
    /// Tests one OmakaseMode.
    bool CheckYOmakaseMode(int modeNumber) const;
    /// False when the battle was not listed.
    bool RemoveListupBattle(int qid);
};
