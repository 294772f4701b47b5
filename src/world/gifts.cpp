/*
 * Keeps two lists of waiting gifts in the player's record, one from guests and one from visiting
 * dogs, and pays them out. A Stock is a short-lived view that holds references to the rows and
 * their count, so each change lands in the record at once. PutOrei and PutOreiBotan draw a gift
 * and insert it at row 0, which keeps the newest first; the remaining methods hand their call to
 * the matching Stock.
 */
#include "world/gifts.h"

#include <algorithm>

#include "control/game_manager.h"

namespace {

constexpr int GIFT_VALUE_MAX = 255; ///< it is saved in one byte

struct Gift {
    int kind, value;
};

/// One of the two stocks in the player's record.
class Stock {
public:
    static Stock OfGuests() { return {GM->player->oreiStock, GM->player->oreiStockNumber}; }
    static Stock OfVisitingDogs() { return {GM->player->botanStock, GM->player->botanStockNumber}; }

    void Insert(int pos, int giver, Gift gift) {
        // The last row is paid and dropped before the shift, which leaves a free row at the end to
        // move into. `pos` must lie between 0 and the count.
        if (count >= rows.size()) Take(rows.size() - 1, false);
        for (int row = count++; row > pos; --row) rows[row] = rows[row - 1];
        rows[pos][OREI_GIVER] = giver;
        rows[pos][OREI_KIND] = gift.kind;
        rows[pos][OREI_VALUE] = std::min(gift.value, GIFT_VALUE_MAX);
    }

    void Take(int pos, bool isMoneyCount) {
        if (!Holds(pos)) return;
        Pay({rows[pos][OREI_KIND], rows[pos][OREI_VALUE]}, isMoneyCount);
        Remove(pos);
    }

    void TakeAll(bool isMoneyCount) {
        // Adding up by kind makes at most two payments, and a sum is not bound by GIFT_VALUE_MAX.
        // The rows keep their old content; the count of 0 is what empties the list.
        for (const int kind : {GIFT_MONEY, GIFT_MERITS}) {
            int sum = 0;
            for (int row = 0; row < count; ++row)
                if (rows[row][OREI_KIND] == kind) sum += rows[row][OREI_VALUE];
            if (sum > 0) Pay({kind, sum}, isMoneyCount);
        }
        count = 0;
    }

    void Remove(int pos) {
        if (!Holds(pos)) return;
        --count;
        for (int row = pos; row < count; ++row) rows[row] = rows[row + 1];
    }

private:
    Stock(SaveData::GiftStock& rows, int& count) : rows(rows), count(count) {}

    bool Holds(int pos) const { return pos >= 0 && pos < count; }

    static void Pay(Gift gift, bool isMoneyCount) {
        if (gift.kind == GIFT_MERITS) GM->AddPlayerToku(gift.value, isMoneyCount);
        if (gift.kind == GIFT_MONEY) GM->AddPlayerMoney(gift.value, isMoneyCount);
    }

    SaveData::GiftStock& rows;
    int& count;
};

Gift DrawGift(const GuestGiftData& giver, int forcedMerits) {
    const bool isMerits = Random(0, 100) < giver.giveTokuRate;
    if (forcedMerits > 0) return {GIFT_MERITS, forcedMerits};
    if (isMerits) return {GIFT_MERITS, Random(giver.giveTokuMin, giver.giveTokuMax + 1)};
    return {GIFT_MONEY, Random(giver.giveZeniMin, giver.giveZeniMax + 1)};
}

Gift DrawGift(const AtDogData& giver, int forcedGoldBolos) {
    const bool isGold = Random(0, 100) < giver.tokuRate;
    if (forcedGoldBolos > 0) return {GIFT_MERITS, forcedGoldBolos};
    const int most = giver.zeniMax;
    // With a zeniMax of 100 the inner draw sets a ceiling from 150 to 299, the outer one draws
    // between 100 and that ceiling, and a tenth of it gives 10 to 29 Gold Bolos.
    const Gift gift = isGold ? Gift{GIFT_MERITS, Random(most, Random(most * 3 / 2, most * 3) + 1) / 10}
                             : Gift{GIFT_MONEY, Random(giver.zeniMin, most + 1)};
    // A small zeniMax can come to nothing: with 5, a draw of 7 gives 7 / 10 = 0. A single Bolo
    // takes its place, so PutOreiBotan needs no test for an empty gift.
    return gift.value > 0 ? gift : Gift{GIFT_MONEY, 1};
}

} // namespace

void Gifts::PutOrei(const GuestStatus& guestData, int isForceToku) {
    if (guestData.stayTimeMax <= 0) return;
    const int number = guestData.dogID - GUEST_ID_BASE;
    const Gift gift = DrawGift(GM->guestGiftData[number], isForceToku);
    // The giver is stored as the guest's number, whereas PutOreiBotan stores the dog's id.
    if (gift.value > 0) InsertOreiList(0, number, gift.kind, gift.value);
}

void Gifts::PutOreiBotan(const CharaStatus& cStatus, int isForceToku) {
    if (cStatus.stayTimeMax <= 0) return;
    const Gift gift = DrawGift(GM->atDogData[cStatus.dogID], isForceToku);
    InsertOreiBotanList(0, cStatus.dogID, gift.kind, gift.value);
}

void Gifts::InsertOreiList(int pos, int gID, int kind, int value) {
    Stock::OfGuests().Insert(pos, gID, {kind, value});
}

void Gifts::InsertOreiBotanList(int pos, int gID, int kind, int value) {
    Stock::OfVisitingDogs().Insert(pos, gID, {kind, value});
}

void Gifts::GetOreiStock(int getPos, bool isMoneyCount) {
    Stock::OfGuests().Take(getPos, isMoneyCount);
}

void Gifts::GetOreiBotanStock(int getPos, bool isMoneyCount) {
    Stock::OfVisitingDogs().Take(getPos, isMoneyCount);
}

void Gifts::GetOreiStockAll(bool isMoneyCount) {
    Stock::OfGuests().TakeAll(isMoneyCount);
}

void Gifts::GetOreiBotanStockAll(bool isMoneyCount) {
    Stock::OfVisitingDogs().TakeAll(isMoneyCount);
}

void Gifts::RemoveOreiStock(int pos) {
    Stock::OfGuests().Remove(pos);
}

void Gifts::RemoveOreiBotanStock(int pos) {
    Stock::OfVisitingDogs().Remove(pos);
}
