#pragma once

class CharaStatus;
class GuestStatus;

/// In collect mode these are Bolos and Gold Bolos.
enum GiftKind : int { GIFT_MONEY = 0, GIFT_MERITS = 1 };

/// The thank-you gifts that wait in the post box, newest first. Collect mode has a stock of its own: the "Botan" twins.
class Gifts {
public:
    /// The gift of someone who leaves. An `isForceToku` above 0 makes it that many merits.
    void PutOrei(const GuestStatus& guestData, int isForceToku);
    void PutOreiBotan(const CharaStatus& cStatus, int isForceToku);
    /// A full stock pays its oldest gift to make room.
    void InsertOreiList(int pos, int gID, int kind, int value);
    void InsertOreiBotanList(int pos, int gID, int kind, int value);

    // Pay and remove. With `isMoneyCount` the purse is seen to count up.
    void GetOreiStock(int getPos, bool isMoneyCount);
    void GetOreiBotanStock(int getPos, bool isMoneyCount);
    void GetOreiStockAll(bool isMoneyCount);
    void GetOreiBotanStockAll(bool isMoneyCount);

    void RemoveOreiStock(int pos);
    void RemoveOreiBotanStock(int pos);

    /// Fills the post box's list from the stock of the current game mode.
    void SetPostList(bool isInit);
};
