#pragma once

#include "platform/table.h"

struct TreasureData;

/// What the chests of one battle have given.
class FoundTreasure {
public:
    struct Entry {
        int sachiID;
        int count;
    };

    /// Draws one of the chest's prizes; none when its rates fall short of the draw.
    void GetTreasure(const TreasureData& chest);
    /// A count stops at 255, and a 31st kind is left behind.
    void AddGetTreasure(int sachiID, int count);

    const List<Entry>& Entries() const { return entries; }

private:
    List<Entry> entries;
};
