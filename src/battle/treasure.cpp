/*
 * Draws prizes from chests and sums them up by kind.
 */
#include "battle/treasure.h"

#include <algorithm>

#include "data/master_records.h"
#include "platform/random.h"

void FoundTreasure::GetTreasure(const TreasureData& chest) {
    int draw = Random(0, 100);
    for (int prize = 0; prize < chest.getRate.size(); ++prize) {
        // With rates 30 and 50, a draw of 45 drops to 15, then to -35, and takes the second prize;
        // a draw of 80 or more takes none.
        draw -= chest.getRate[prize];
        if (draw < 0) return AddGetTreasure(chest.sachiID[prize], chest.getValue[prize]);
    }
}

void FoundTreasure::AddGetTreasure(int sachiID, int count) {
    constexpr int KINDS_MAX = 30, COUNT_MAX = 255;
    auto entry = std::ranges::find(entries, sachiID, &Entry::sachiID);
    if (entry == entries.end()) {
        if (entries.count() == KINDS_MAX) return;
        entry = entries.insert(entry, {sachiID, 0});
    }
    entry->count = std::min(entry->count + count, COUNT_MAX);
}
