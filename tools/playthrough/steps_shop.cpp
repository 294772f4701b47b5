#include "control/game_manager.h"
#include "playthrough/playthrough.h"
#include "room/entry_phases.h"
#include "room/room_registry.h"
#include "room/room_view.h"
#include "shop/item_box_screen.h"

namespace {

/// give_weapons ID...
const StepKind giveWeapons("give_weapons", [](Playthrough& play, const Step& step) {
    for (const std::string& id : step.from(1)) GM->player->GetWeapon(play.number(id));
});

/// give_armor ID...
const StepKind giveArmor("give_armor", [](Playthrough& play, const Step& step) {
    for (const std::string& id : step.from(1)) GM->player->GetArmor(play.number(id));
});

/// offer_goods UID...: collect mode's shop sells only these, at 100 each.
const StepKind offerGoods("offer_goods", [](Playthrough& play, const Step& step) {
    List<GoodsShopData>& offers = GM->atGShopData[0];
    offers.clear();
    for (const std::string& uid : step.from(1)) offers.push_back({.pid = play.number(uid), .price = 100});
});

/// Opens the white dogs' shops, as a visit of theirs does.
const StepKind whiteDogs("white_dogs", [](Playthrough&, const Step&) { GM->isOnComingA = GM->isOnComingUn = true; });

/// Of the row picked in the open shop or food selector.
int PickedPrice(int) {
    const int row = GM->shopSelectNumber;
    if (GM->objMG->ScreenItemShop->node->activeSelf()) return GM->shopData[row].price;
    const bool isGoods = GM->eventPhase == GOODS_SHOP_OPEN && GM->shopSelectGenre == SHOP_GENRE_GOODS;
    return (isGoods ? GM->gShopData : GM->fShopData)[row].price;
}

/// By the table of placed goods; 0 for none. A spot whose node disagrees with the table fails the run.
int GoodsOnSpot(int spot) {
    int uid = 0;
    for (int row = 0; row < GM->player->satonGoodsNumber; ++row)
        if (GM->player->satonSpotGoods[row][SATON_SPOT] == spot) uid = GM->player->satonSpotGoods[row][SATON_GOODS];
    if (static_cast<bool>(GM->RoomView().GetSpotGoodsObject(spot)) != (uid != 0))
        throw std::runtime_error(fmt::format("the node on spot {} does not match its goods {}", spot, uid));
    return uid;
}

const GameValue price("price", PickedPrice, nullptr);
const GameValue pack(
    "pack", [](int) { return GM->fShopData[GM->shopSelectNumber].pack; }, nullptr);
const GameValue buttonValue("button_value", [](int) -> int& { return GM->gBtnValue; });
const GameValue servings("servings", [](int food) -> int& { return GM->player->haveFoodNumber[food]; });
const GameValue lastFood("last_food", [](int) -> int& { return GM->player->lastUseFoodID; });
const GameValue ownsGoods(
    "owns_goods", [](int uid) { return GM->isHaveGoods(uid); }, nullptr);
const GameValue goodsOn("goods_on", GoodsOnSpot, nullptr);
const GameValue weaponCount(
    "weapon_count", [](int) { return GM->player->haveWeaponNumber; }, nullptr);
const GameValue weaponOf("weapon_of", [](int dog) -> int& { return GM->dogStatus[dog].equipWeaponID; });
const GameValue armorOf("armor_of", [](int dog) -> int& { return GM->dogStatus[dog].equipArmorID; });
const GameValue coatOf("coat_of", [](int dog) -> int& { return GM->dogStatus[dog].hairColor; });

} // namespace
