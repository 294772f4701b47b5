/*
 * Hands each block number to the loader that knows its layout, with a reader on the running
 * script.
 */
#include "data/master_tables.h"

#include "data/master_reader.h"

void MasterTables::LoadMasterBlock(int loadNumber, TamLib_Event& script) {
    MasterReader in(script);
    switch (loadNumber) {
    case MASTER_PADDING:
        // Consumes values up to and including the negative end mark; a 0 is skipped like the
        // others.
        while (in.Next()) {
        }
        return;
    case MASTER_PLACE_PATTERNS: return LoadPlacePatterns(*this, in);
    case MASTER_GOODS: return LoadGoods(*this, in);
    case MASTER_FINDS: return LoadFinds(*this, in);
    case MASTER_DUTIES: return LoadDuties(*this, in);
    case MASTER_CHARACTERS: return LoadCharacters(*this, in);
    case MASTER_ITEMS: return LoadItems(*this, in);
    case MASTER_BATTLE: return LoadBattle(*this, in);
    case MASTER_EVENTS: return LoadEvents(*this, in);
    }
}
