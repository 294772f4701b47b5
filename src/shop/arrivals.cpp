/*
 * Announces new shop stock once its condition is met. Each arrival pairs a condition flag with a
 * flag that opens the stock and also records that it was announced. CheckNewItemArrival unpacks
 * the deliveries of the shops that are open and joins their news into one message.
 */
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"

#include <fmt/ranges.h>

namespace {

constexpr int SEIRYU_BEATEN = EF_CLEARED_BASE + DUTY_SEIRYU_BATTLE;
constexpr int RAIN_TRACED = EF_QUEST_BASE + QC_22;

/// The flags that the shop lists wait for.
enum ArrivalFlag : int {
    NEW_WEAPONS = 400,
    NEW_ARMOR = 402,
    NEW_TOOLS = 403,
    WHITE_DOG_TOOLS = 420,
    WHITE_DOG_WEAPONS = 421,
    WHITE_DOG_ARMOR = 422,
    WHITE_DOG_GOODS = 462,
};

struct Arrival {
    int condition;
    ArrivalFlag flag;
};

struct Delivery {
    bool isShopOpen;
    List<Arrival> arrivals;
    Text news;
};

/// True when anything came in.
bool Unpack(const List<Arrival>& arrivals) {
    bool isAnyNew = false;
    for (const auto& [condition, flag] : arrivals) {
        // Skips what is not due yet and what has already come in, so repeated calls report an
        // arrival once. The loop does not stop at the first success, because each due flag has to
        // be set.
        if (!GP::gEvt->checkFlag(condition) || GP::gEvt->checkFlag(flag)) continue;
        GP::gEvt->ms_EV_EF_ON(flag);
        isAnyNew = true;
    }
    return isAnyNew;
}

} // namespace

void GoodsShop::CheckNewItemArrival() {
    const Delivery deliveries[] = {
        {true,
         {{SEIRYU_BEATEN, NEW_WEAPONS}, {SEIRYU_BEATEN, NEW_ARMOR}, {SEIRYU_BEATEN, NEW_TOOLS}},
         {"お店にぬらぺこ用品が追加されました", "New Duty Goods are available."}},
        {true, {}, {"お店にいぬ用品が追加されました", "New Dog Goods are available."}},
        {GM->isOnComingUn,
         {{RAIN_TRACED, WHITE_DOG_TOOLS}, {SEIRYU_BEATEN, WHITE_DOG_WEAPONS}, {SEIRYU_BEATEN, WHITE_DOG_ARMOR}},
         {"白犬のお店にぬらぺこ用品が追加されました", "New Duty Goods are available.(White Dog)"}},
        {GM->isOnComingA,
         {{RAIN_TRACED, WHITE_DOG_GOODS}},
         {"白犬のお店にいぬ用品が追加されました", "New Dog Goods are available.(White Dog)"}},
    };
    List<std::string> lines;
    for (const Delivery& delivery : deliveries)
        if (delivery.isShopOpen && Unpack(delivery.arrivals)) lines.push_back(delivery.news);
    // One line per delivery, not per arrival: three flags set by the same victory give a single
    // line and a count of 1.
    if (!lines.empty()) GM->DispSystemMessage(fmt::format("{}", fmt::join(lines, "\n")), true, lines.count());
}
