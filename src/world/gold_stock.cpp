/*
 * Lets gold gather, in hundredths, in the goods that the player owns, and pays out the whole
 * pieces. Both methods work on stockGold in the player's record: growing adds to it, and the check
 * takes from it and tells of all finds in one banner.
 */
#include "world/gold_stock.h"

#include <fmt/format.h>

#include "control/game_manager.h"
#include "data/ids.h"
#include "room/flow.h"

namespace {

constexpr int FIRST_PAYMENT_STEPS = 240;
constexpr int PERIOD_STEPS = 48;
constexpr int STOCK_SCALE = 100; ///< `stockGold` is in hundredths

} // namespace

void GoldStock::GrowStockGold(int steps) {
    for (int i = 0; i < GM->baseGold.size(); ++i) {
        if (!GM->isHaveGoods(GOODS_GOLD_BOLO_FIRST + i)) continue;
        int& counted = GM->player->stockGoldCount[i];
        counted += steps;
        if (counted < FIRST_PAYMENT_STEPS) continue;
        const int base = GM->baseGold[i];
        // A count of 250 pays five periods and keeps 10, so the next payment waits for 240 again.
        // With a base of 10, each period adds 5 to 15 hundredths.
        for (; counted >= PERIOD_STEPS; counted -= PERIOD_STEPS)
            GM->player->stockGold[i] += base + Random(0, base + 1) - base / 2;
    }
}

void GoldStock::CheckGetStockGold() {
    if (IsDutyMode()) return;
    const Text line{"{0}から{1}金ぼうろを発見", "You found {1} Gold Bolo{2}\ninside the {0}."};
    List<std::string> lines;
    int total = 0;
    for (int i = 0; i < GM->baseGold.size(); ++i) {
        const int found = GM->player->stockGold[i] / STOCK_SCALE;
        // A stock of 250 pays 2 and leaves 50 to grow on.
        GM->player->stockGold[i] %= STOCK_SCALE;
        if (found == 0) continue;
        total += found;
        lines.push_back(line.format(GM->GoodsByUID(GOODS_GOLD_BOLO_FIRST + i).name, found, found > 1 ? "s" : ""));
    }
    if (lines.empty()) return;

    GM->AddPlayerToku(total, true);
    const int rowsALine = currentLanguage() == Language::English ? 2 : 1;
    GM->DispSystemMessage(fmt::to_string(fmt::join(lines, "\n")), true, lines.count() * rowsALine);
}
