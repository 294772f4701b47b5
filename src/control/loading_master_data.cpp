// The first loading of a run reads the master tables, by running the scripts of the data file one after another.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/loading_phases.h"
#include "frame/gp.h"
#include "platform/platform.h"
#include "room/flow.h"

namespace loading {
namespace {

/// Waits for the script of the step before, starts its own if it has one, and moves the progress on.
struct Step {
    LoadingPhase phase;
    const char* script;
    int progress;
};

constexpr Step STEPS[] = {
    {LOAD_GOODS, "ENTRY_01B_GOOD_DATA", 3},
    {LOAD_GOODS_WAIT, nullptr, 4},
    {LOAD_PLACE_PATTERNS, "ENTRY_01C_GOOD_SETTER", 4},
    {LOAD_PLACE_PATTERNS_WAIT, nullptr, 5},
    {LOAD_PICTURES, nullptr, 7},
    {LOAD_FINDS, "ENTRY_01E_QUEST_DATA", 9},
    {LOAD_DUTIES, "ENTRY_01E_QUEST_DATA_2", 11},
    {LOAD_DUTIES_WAIT, nullptr, 15},
    {LOAD_CHARACTERS, "ENTRY_01B_DOG_DATA", 16},
    {LOAD_CHARACTERS_WAIT, nullptr, 18},
    {LOAD_ITEMS, "ENTRY_01F_ITEM_DATA", 19},
    {LOAD_ITEMS_WAIT, nullptr, 22},
    {LOAD_BATTLE, "ENTRY_01G_BATTLE_ACTION", 23},
    {LOAD_BATTLE_WAIT, nullptr, 25},
    {LOAD_EVENTS, "ENTRY_01H_EVENT_DATA", 26},
    {LOAD_EVENTS_WAIT, nullptr, 30},
};

constexpr int GIFT_ICON_COUNT = 16;

void LoadPictures() {
    for (int row = 0; row < GM->goodsDataNumber; ++row) {
        GoodsData& goods = GM->goodsData[row];
        goods.spriteImage = resources::sprite("Images/GoodsCatalog/" + goods.catalogName);
        GM->goodsCatalogSprite[row] = goods.spriteImage;
    }
    GM->selectButtonSprite = {
        {resources::sprite("Images/System/btn_free"), resources::sprite("Images/System/btn_free_slct")}};
    for (int icon = 0; icon < GIFT_ICON_COUNT; ++icon)
        GM->itemIconSprite[icon] =
            resources::sprite(fmt::format("Images/ItemSprite/kari/inu_item_gift_h_{:03}_s", icon));
}

} // namespace

bool RunMasterDataPhase(int phase) {
    const Step* step = std::ranges::find(STEPS, phase, &Step::phase);
    if (step == std::end(STEPS)) return false;
    // After a failure the script is gone with its tables half filled: the loading must not go on.
    if (IsEventRunning() || GM->isErrorMainProc) return true;

    if (step->script) GP::gEvt->setEventer("Events/evt00_data", step->script, false);
    if (step->phase == LOAD_PICTURES) LoadPictures();
    GM->loadProgress = step->progress;
    GM->eventPhase = step + 1 == std::end(STEPS) ? LOAD_READ_SAVE : step[1].phase;
    return true;
}

} // namespace loading
