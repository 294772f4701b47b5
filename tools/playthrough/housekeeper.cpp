/*
 * Plays the game by its own buttons, as a diligent player would, with decisions taken from the
 * game's live data and save. visit makes one round of chores, followGuide does the one thing that
 * the tutorial waits for, and the free functions above them choose gear, dogs and duties without
 * tapping anything. Most chores open their screen through openScreen, which first backs out to the
 * idle room, so a chore may leave its own screen open behind it. listen clears whatever scene or
 * question has come up, and backOutTo calls it before each look at the phase. What was done is
 * added to diary, and placings carries on from one placing to the next.
 */
#include "playthrough/housekeeper.h"

#include "battle/battle.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "data/ids.h"
#include "frame/services.h"
#include "room/flow.h"
#include "ui/button.h"

namespace {

// The values of buttons, as the screens have them.
constexpr int FREE_FOOD = 1, ALL_GIFTS = 200, PLACE = 0, DOG_STATUS = 0, ENLARGE_ROOM = 2;
constexpr int GOODS_SHOP = 0, ITEM_SHOP = 1;
constexpr int PATROL_REPORTS = 1000, ORDERS = 1001, CAMPAIGNS = 1002, AUTO_BATTLE = 70;

constexpr int HOUSE_DOGS = 4, ORDER_SLOTS = 3, ROOM_PRICE = 5000, FIVE_MINUTES = 300;
// STAMP_FRAMES counts frames, whereas FIVE_MINUTES above is in seconds.
constexpr int TALISMAN_LAST_PHASE = 140, STAMP_FRAMES = 35;
// LONGEST_BATTLE is half an hour of play, counted in frames. MOST_TRIES bounds the loops that wait
// for a scene to end, so a stuck game gives an error instead of a hang.
constexpr int MOST_TRIES = 40, LONGEST_BATTLE = 30 * 60 * FRAMES_PER_SECOND;

SaveData& Save() {
    return *GM->player;
}

// The save keeps its lists with a separate count of the entries in use. The result is a copy, so a
// caller can go on looping over it while its taps change the save.
template <class Entries> List<int> FirstOf(const Entries& entries, int count) {
    return List<int>(entries.begin(), entries.begin() + count);
}

bool Contains(const List<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

Target Button(std::string_view button, std::optional<int> value = {}) {
    return Target(value ? fmt::format("{}:{}", button, *value) : std::string(button));
}

List<int> ValuesOf(std::string_view button) {
    List<int> values;
    for (const NodeRef& node : Button(button).matches()) values.push_back(node->get<buttonAction>()->gBtnValue);
    return values;
}

// Subdogs are tested before guests, so an id past both bases counts as a subdog. The button's
// value is the id less its base, while a house dog's id is used as it is.
Target FigureOf(int character) {
    if (character >= SUBDOG_ID_BASE) return Button("BTN_TAP_SUBDOG", character - SUBDOG_ID_BASE);
    if (character >= GUEST_ID_BASE) return Button("BTN_TAP_GUEST", character - GUEST_ID_BASE);
    return Button("BTN_TAP_DOG", character);
}

bool IsOnSale(int condition) {
    return GP::gEvt->checkFlag(condition);
}

bool IsPlayersGoods(int goods) {
    return goods > 0 && goods <= GOODS_HISTORY_LAST;
}

std::optional<int> FirstGoodsOwned() {
    // The range test doubles as the loop's end, so ids run from 1 to GOODS_HISTORY_LAST and the
    // lowest one owned is returned.
    for (int goods = 1; IsPlayersGoods(goods); ++goods)
        if (GM->isHaveGoods(goods)) return goods;
    return {};
}

// The column says what is looked for, a goods id or a spot. Rows whose goods are outside the
// player's range are passed over, so a spot that holds only such goods counts as empty.
bool IsPlaced(PlacedGoodsColumn column, int value) {
    for (int row = 0; row < Save().satonGoodsNumber; ++row)
        if (IsPlayersGoods(Save().satonSpotGoods[row][SATON_GOODS]) && Save().satonSpotGoods[row][column] == value)
            return true;
    return false;
}

/// The row of the item shop that sells a thing for money today.
std::optional<int> ShopRowOf(int kind, int id) {
    // The index that comes back is also the value of the row's button, which buyItem taps, so it
    // must stay an index into this same table.
    for (int row = 0; row < GM->shopAllDataNumber[0]; ++row) {
        const ShopData& entry = GM->shopAllData[0][row];
        if (entry.productKind == kind && entry.productID == id && entry.priceGenre == CURRENCY_MONEY &&
            IsOnSale(entry.upFlag))
            return row;
    }
    return {};
}

int PriceOf(int shopRow) {
    return GM->shopAllData[0][shopRow].price;
}

List<int> Owned(ProductKind kind) {
    return kind == PRODUCT_WEAPON ? FirstOf(Save().haveWeaponList, Save().haveWeaponNumber)
                                  : FirstOf(Save().haveArmorList, Save().haveArmorNumber);
}

int Worn(ProductKind kind, int dog) {
    return kind == PRODUCT_WEAPON ? GM->dogStatus[dog].equipWeaponID : GM->dogStatus[dog].equipArmorID;
}

/// 0 for what is of no use to the dog.
int WorthOf(ProductKind kind, int id, int dog) {
    if (kind == PRODUCT_ARMOR) return GM->armorData[id].inData ? GM->armorData[id].baseRare : 0;
    // Armour is worth the same to each dog, but a weapon counts only if its genre is among those
    // the dog is good at.
    const WeaponData& weapon = GM->weaponData[id];
    return weapon.inData && Contains(GM->dogGoodAtData[dog], weapon.genre) ? weapon.basePower : 0;
}

List<int> JoinedDogs() {
    List<int> dogs;
    for (int dog = 0; dog < HOUSE_DOGS; ++dog)
        if (GM->dogStatus[dog].isJoin) dogs.push_back(dog);
    return dogs;
}

/// The dogs in the order of the rows from which they are chosen.
List<int> WorkingDogs() {
    List<int> dogs = JoinedDogs();
    std::erase_if(dogs, [](int dog) { return GM->dogStatus[dog].isDisableBattle; });
    return dogs;
}

/// For each dog in turn, the best piece that is left among those to be had; 0 for none.
List<int> ShareOut(ProductKind kind, bool countsShop) {
    List<int> shares;
    // Earlier dogs choose first. If pieces worth 10 and 30 suit two dogs alike, the first takes
    // the 30 and the second is left with the 10. On equal worth the lower id stays, since a later
    // piece must be strictly better.
    for (const int dog : JoinedDogs()) {
        int best = 0;
        for (int id = 1; id < std::ssize(GM->weaponData); ++id) {
            const bool canHave = Contains(Owned(kind), id) || (countsShop && ShopRowOf(kind, id));
            if (canHave && !Contains(shares, id) && WorthOf(kind, id, dog) > WorthOf(kind, best, dog)) best = id;
        }
        // A dog that gets nothing still adds its 0, so the list has one entry for each joined dog.
        // These zeros block no piece, because ids are tried from 1.
        shares.push_back(best);
    }
    return shares;
}

List<int> FreeDogs() {
    List<int> dogs = WorkingDogs();
    // Place 0 of an order's row holds the number of dogs sent, and the dogs follow from place 1: a
    // row of 2, 0, 3 takes dogs 0 and 3 off the list.
    for (int slot = 0; slot < Save().orderedQuestNumber; ++slot)
        for (int place = 1; place <= Save().orderedQuestSetDogs[slot][0]; ++place)
            std::erase(dogs, Save().orderedQuestSetDogs[slot][place]);
    return dogs;
}

// A sum of the dog's stats weighted by what the duty needs: rates 2, 0, 1 with stats 10, 50, 5
// give 25, so a high stat that the duty ignores adds nothing.
int Aptitude(int dog, const QuestData& duty) {
    int sum = 0;
    for (int stat = 0; stat < std::ssize(duty.needStatusRate); ++stat)
        sum += duty.needStatusRate[stat] * GM->GetQuestStatus(GM->dogStatus[dog], stat);
    return sum;
}

bool IsCleared(int duty) {
    return GM->checkQuestClearedFlag3000(duty);
}

bool IsBoss(int battle) {
    return battle == DUTY_SEIRYU_BATTLE || battle == DUTY_SUZAKU_BATTLE;
}

/// New work before chores, and then what pays best.
List<int> DutiesByAppeal() {
    List<int> duties = FirstOf(Save().listupQuest, Save().listupQuestNumber);
    std::erase_if(duties, [](int duty) { return GM->CheckToCheckoutList(duty); });
    // False sorts before true and the pay is negated, so an uncleared duty paying 300 comes first,
    // then an uncleared one paying 100, then a cleared one paying 500. Equal ones keep the order
    // in which the game lists them.
    std::ranges::stable_sort(duties, {},
                             [](int duty) { return std::pair(IsCleared(duty), -GM->DutyByID(duty).reward_money); });
    return duties;
}

} // namespace

void Housekeeper::visit() {
    backOutTo(ROOM_IDLE);
    greetVisitors();
    feed();
    takeGifts();
    if (IsCollectMode()) {
        buyGoods(Save().haveMoney);
        return rearrange();
    }
    readPatrolReports();
    hearDutyReports();
    // True when nothing that the dogs would want from the shop was too dear. It decides below
    // whether bosses are fought, whether money goes to curiosities and the room, and how much may
    // go on goods.
    const bool isWellArmed = buyGear();
    equip();
    goOnCampaigns(isWellArmed);
    orderDuties();
    if (isWellArmed) {
        buyCuriosities();
        enlargeRoom();
    }
    // While some gear is still too dear, half the money is held back for it: 1001 leaves a budget
    // of 500.
    buyGoods(isWellArmed ? Save().haveMoney : Save().haveMoney / 2);
}

// Takes a single step for each call, the first whose flag is set, so the caller has to call again
// until the tutorial is over. If no flag matches, it only listens and returns to the room.
void Housekeeper::followGuide() {
    const auto asks = [](auto... flags) { return (GP::gEvt->checkFlag(flags) || ...); };
    // Talk may set the flags that are tested next, so it is heard out first.
    listen();
    if (asks(EF_AT_TT_PHASE_16_GOHAN_WAIT))
        feed();
    else if (asks(EF_TT_GO_SHOP, EF_AT_TT_PHASE_21_SHOPPING_WAIT))
        FirstGoodsOwned() ? openScreen(MENU_SHOPS) : buyGoods(Save().haveMoney);
    else if (asks(EF_TT_GO_SETTING, EF_AT_TT_PHASE_31_SETTING_WAIT))
        place(FirstGoodsOwned().value());
    else if (asks(EF_TT_PATROL_INFO, EF_TT_POME_COME_IN_3))
        readPatrolReports();
    else if (asks(EF_TT_POME_COME_IN, EF_AT_TT_PHASE_45_COMEDOG))
        player.goAway(FIVE_MINUTES);
    else if (asks(EF_TT_QUEST_INFO_MAIN2_BEFORE))
        orderDuties();
    else if (asks(EF_AT_TT_PHASE_60_CAMERA_WAIT))
        tap("BTN_CAMERA");
    backOutTo(ROOM_IDLE);
}

// Each round finishes the talk and then answers one thing, as an answer can bring more talk. It
// returns as soon as a round finds nothing to answer. None of its branches taps BTN_YES, so a
// confirmation is left for the caller.
void Housekeeper::listen() {
    for (int round = 0; round < MOST_TRIES; ++round) {
        player.talk();
        if (engine().keyboard.visible())
            player.type("Hana");
        else if (Button("BTN_CLOSE_HELP").isVisible())
            tap("BTN_CLOSE_HELP");
        else if (Button("BTN_EVENTER").isVisible())
            tap("BTN_EVENTER", 0); // whatever a script asks, the first answer
        else if (IsEventRunning() && GM->eventPhase == FOOD_OPEN)
            tap("BTN_SELECT", FREE_FOOD);
        else if (GM->eventPhase >= TALISMAN_ARRIVE && GM->eventPhase <= TALISMAN_LAST_PHASE)
            player.tapAt(idlePoint());
        else
            return;
    }
    throw std::runtime_error("the scene never ends");
}

void Housekeeper::tap(std::string_view button, std::optional<int> value) {
    player.tap(Button(button, value));
}

void Housekeeper::tapRow(std::string_view button, int value) {
    // The tabs are read from the screen, so it has to be at rest first. Visibility is tested again
    // before each tab, and once the row shows, the remaining tabs are left alone.
    player.settle();
    for (const int tab : ValuesOf("BTN_TAB"))
        if (!Button(button, value).isVisible()) tap("BTN_TAB", tab);
    tap(button, value);
}

void Housekeeper::openScreen(int menuScreen) {
    backOutTo(ROOM_IDLE);
    tap("BTN_MENU", MENU_ITSELF);
    tap("BTN_MENU", menuScreen);
    // With no scene running, the menu's tap has done its work. Otherwise the second call begins by
    // backing out, which listens the scene through, and then taps its way in again.
    if (!IsEventRunning()) return;
    // A scene has come between.
    openScreen(menuScreen);
}

// The phase is looked at only after listening, because a press of back can itself start a scene.
// One press is made for each round, and the phase is tested before the next.
void Housekeeper::backOutTo(int phase) {
    for (int round = 0; round < MOST_TRIES; ++round) {
        listen();
        if (GM->eventPhase == phase) return;
        player.pressBack();
    }
    throw std::runtime_error(fmt::format("there is no way back to phase {}", phase));
}

void Housekeeper::greetVisitors() {
    const auto greet = [this](const CharaStatus& visitor) {
        if (!visitor.IsIn(CharaStatus::STAY) || visitor.Has(MET_IN_NOTEBOOK)) return;
        // The white dogs and the guide answer to other buttons, and have no page.
        const Target figure = FigureOf(visitor.dogID);
        // A figure that cannot be tapped now is passed over without an error; it stays unmet, so a
        // later visit tries it again.
        if (!player.canTap(figure)) return;
        player.tap(figure);
        backOutTo(ROOM_IDLE);
    };
    if (IsCollectMode()) {
        std::ranges::for_each(GM->atDogStatus, greet);
    } else {
        std::ranges::for_each(GM->guestStatus, greet);
        std::ranges::for_each(GM->subDogStatus, greet);
    }
}

void Housekeeper::feed() {
    openScreen(MENU_FOOD);
    tap("BTN_SELECT", FREE_FOOD);
}

void Housekeeper::takeGifts() {
    if ((IsCollectMode() ? Save().botanStockNumber : Save().oreiStockNumber) == 0) return;
    openScreen(MENU_POST_BOX);
    tap("BTN_SELECT", ALL_GIFTS);
}

// Buys at most one thing, the cheapest that is on sale and not yet owned, and puts it out at once.
// The budget limits money only: goods priced in merits are measured against all the merits in
// hand.
void Housekeeper::buyGoods(int budget) {
    const List<GoodsShopData>& shop = IsCollectMode() ? GM->atGShopData[0] : GM->nGShopData[0];
    std::optional<int> cheapest;
    for (int row = 0; row < shop.count(); ++row) {
        const GoodsShopData& entry = shop[row];
        // Any other currency gets a purse of 0, which rules out whatever has a price in it.
        const int purse = entry.pKind == CURRENCY_MONEY ? budget : entry.pKind == CURRENCY_MERITS ? Save().haveToku : 0;
        const bool isWanted = IsPlayersGoods(entry.pid) && !GM->isHaveGoods(entry.pid) && IsOnSale(entry.onShopFlag);
        if (isWanted && entry.price <= purse && (!cheapest || entry.price < shop[*cheapest].price)) cheapest = row;
    }
    if (cheapest) {
        const int goods = shop[*cheapest].pid;
        openScreen(MENU_SHOPS);
        if (IsDutyMode()) tap("BTN_SELECT", GOODS_SHOP);
        tapRow("BTN_WINDOW_BUTTONS", *cheapest);
        tap("BTN_USE");
        tap("BTN_YES");
        diary += fmt::format(" bought {};", GM->GoodsByUID(goods).name);
        place(goods);
    }
    // Reached without a purchase too, so the caller is back in the idle room either way.
    backOutTo(ROOM_IDLE);
}

void Housekeeper::place(int goods) {
    openScreen(MENU_GOODS);
    tapRow("BTN_WINDOW_BUTTONS", goods);
    tap("BTN_USE", PLACE);
    player.settle();
    const List<int> spots = ValuesOf("BTN_YES");
    const auto empty = std::ranges::find_if(spots, [](int spot) { return !IsPlaced(SATON_SPOT, spot); });
    // Large spots overlap small ones, so it does not insist on an empty one for those.
    const bool takesEmpty = empty != spots.end() && GM->GoodsByUID(goods).areaSize == 0;
    // Without a suitable empty spot, placings walks through those offered, so that the same one is
    // not replaced each time: with three spots, a count of 5 takes the third and 6 the first. The
    // count does not move when an empty spot is taken.
    tap("BTN_YES", takesEmpty ? *empty : spots[placings++ % spots.count()]);
    // The tap is answered by the catalogue or by a scene; backing out before either is up would
    // act on a screen that is still changing.
    player.waitUntil([] { return GM->eventPhase == CATALOG_OPEN || IsEventRunning(); }, "the catalogue");
    backOutTo(ROOM_IDLE);
}

/// Puts out something that a visitor who is not in the notebook yet would like.
void Housekeeper::rearrange() {
    // Goods are added once for every seat and unmet visitor that likes them, so those with more
    // takers come up more often as placings goes round the list.
    List<int> lures;
    for (int seat = 0; seat < GM->goodsInuPosDataNumber; ++seat) {
        const GoodsInuPosData& position = GM->goodsInuPosData[seat];
        const int goods = position.goodsID;
        if (!IsPlayersGoods(goods) || !GM->isHaveGoods(goods) || IsPlaced(SATON_GOODS, goods)) continue;
        for (const AtDogStatus& visitor : GM->atDogStatus)
            if (visitor.isJoin && !visitor.Has(MET_IN_NOTEBOOK) && position.favorate[visitor.dogID] > 0)
                lures.push_back(goods);
    }
    if (!lures.empty()) place(lures[placings++ % lures.count()]);
}

void Housekeeper::enlargeRoom() {
    // Enlarging is tried from room 0 only, and not before DOG_KAI has joined and the price is in
    // hand.
    if (Save().roomNumber != 0 || !GM->dogStatus[DOG_KAI].isJoin || Save().haveMoney < ROOM_PRICE) return;
    backOutTo(ROOM_IDLE);
    tap("callGuide");
    tap("BTN_SELECT", ENLARGE_ROOM);
    listen();
    tap("BTN_YES");
    diary += " enlarged the room;";
}

bool Housekeeper::buyGear() {
    bool hasAll = true;
    for (const ProductKind kind : {PRODUCT_WEAPON, PRODUCT_ARMOR}) {
        for (const int id : ShareOut(kind, true)) {
            if (id == 0 || Contains(Owned(kind), id)) continue;
            // A share that is neither 0 nor owned can only have come from the shop, which is why
            // the row is used without a test.
            const int row = *ShopRowOf(kind, id);
            // Each piece is held against the money left at that moment, so a dear one does not
            // stop a cheaper one after it. With 1000 in hand and prices of 600, 700 and 300, the
            // first and third are bought and the result is false.
            if (PriceOf(row) <= Save().haveMoney)
                buyItem(row);
            else
                hasAll = false;
        }
    }
    return hasAll;
}

void Housekeeper::buyCuriosities() {
    for (const int item : {ITEM_MIRROR, ITEM_WHISTLE}) {
        const std::optional<int> row = ShopRowOf(PRODUCT_TOOL, item);
        if (row && GM->CheckItemHaveValue(item) == 0 && PriceOf(*row) <= Save().haveMoney) buyItem(*row);
    }
}

void Housekeeper::buyItem(int shopRow) {
    // After one purchase the shop may still be open, and then the next one starts from there.
    if (GM->eventPhase != ITEM_SHOP_OPEN) {
        openScreen(MENU_SHOPS);
        tap("BTN_SELECT", ITEM_SHOP);
    }
    tapRow("BTN_SELECT", shopRow);
    tap("BTN_USE");
    tap("BTN_YES");
    listen();
    diary += fmt::format(" spent {} on items;", PriceOf(shopRow));
}

void Housekeeper::equip() {
    for (const ProductKind kind : {PRODUCT_WEAPON, PRODUCT_ARMOR}) {
        // The shop is left out here, so each share is a piece already owned.
        const List<int> shares = ShareOut(kind, false);
        for (int dog = 0; dog < shares.count(); ++dog) {
            if (shares[dog] == 0 || shares[dog] == Worn(kind, dog)) continue;
            openScreen(MENU_DOGS);
            tap("BTN_SELECT", DOG_STATUS);
            tap("BTN_SELECT", dog);
            tap("BTN_SELECT", kind);
            const List<int> owned = Owned(kind);
            // The button's value is the piece's position among those owned, not its id: with 5, 9
            // and 12 owned, piece 9 is button 1. The search finds it because the shares come from
            // the same list.
            tap("BTN_SELECT", static_cast<int>(std::ranges::find(owned, shares[dog]) - owned.begin()));
            tap("BTN_USE");
            // Another dog is wearing it.
            if (GM->eventPhase != DOG_STATUS_OPEN) tap("BTN_YES");
        }
    }
}

void Housekeeper::readPatrolReports() {
    if (Save().dogNotifNumber == 0) return;
    openScreen(MENU_DUTIES);
    tap("BTN_QUEST", PATROL_REPORTS);
    // The finds are collected before the first is opened, so the loop that taps does not depend on
    // what reading does to the notices.
    List<int> finds;
    for (int notice = 0; notice < Save().dogNotifNumber; ++notice)
        if (const int found = Save().dogNotif[notice].foundID; found > 0 && found < FOUND_TREASURE_BASE)
            finds.push_back(found);
    for (const int find : finds) {
        tap("BTN_USE", find);
        // It watches no ads, so it sells its maps.
        if (const int item = GM->FindByID(find).foundItem; item >= ITEM_MAP_FIRST && item <= ITEM_MAP_LAST)
            tap("BTN_NO");
        tap("BTN_YES");
        listen();
        diary += fmt::format(" found {};", find);
        findsRead.push_back(find);
    }
}

void Housekeeper::hearDutyReports() {
    if (GM->CheckFenwolReportFinished() < 0) return;
    openScreen(MENU_DUTIES);
    tap("BTN_QUEST", ORDERS);
    // The finished slot is asked for anew each time, since a report that has been heard may change
    // the orders. A negative answer ends the loop.
    for (int slot; (slot = GM->CheckFenwolReportFinished()) >= 0;) {
        // The outcome and the duty are noted before the slot is tapped, while the order is sure to
        // be in it still.
        const bool hasSucceeded = Save().orderedQuestProgress[slot] == ORDER_SUCCEEDED;
        diary += fmt::format(" {} {};", hasSucceeded ? "did" : "failed", Save().orderedQuest[slot]);
        tap("BTN_QUEST", slot);
        // Taps through the stamping until a scene starts, for at most 40 rounds of 35 frames,
        // which is 1400 frames.
        for (int round = 0; round < MOST_TRIES && !IsEventRunning(); ++round) {
            player.runFrames(STAMP_FRAMES);
            player.tapAt(idlePoint());
        }
        listen();
        if (hasSucceeded) tap("BTN_DONE");
        listen();
    }
}

void Housekeeper::orderDuties() {
    const List<int> duties = DutiesByAppeal();
    // The number of orders is read again each round, because order adds to it; the loop stops when
    // the three slots are full.
    for (int next = 0; next < duties.count() && Save().orderedQuestNumber < ORDER_SLOTS; ++next) {
        const QuestData& duty = GM->DutyByID(duties[next]);
        List<int> dogs = FreeDogs();
        if (dogs.empty()) return;
        std::ranges::stable_sort(dogs, std::greater(), [&](int dog) { return Aptitude(dog, duty); });
        // One dog is kept back for each further duty.
        const int further = std::min(duties.count() - next, ORDER_SLOTS - Save().orderedQuestNumber) - 1;
        // With four free dogs, three duties and no orders, two are kept back and two go; then one
        // of the remaining two goes, then the last. The limit of the duty caps this, and at least
        // one dog is sent even if too few are left for the rest.
        dogs.resize(std::clamp(dogs.count() - further, 1, duty.dogLimit));
        order(duty, dogs);
    }
}

void Housekeeper::order(const QuestData& duty, const List<int>& dogs) {
    // If the next slot's button already shows, as it may after a previous order, the screen is not
    // opened again.
    if (!Button("BTN_QUEST", Save().orderedQuestNumber).isVisible()) {
        openScreen(MENU_DUTIES);
        tap("BTN_QUEST", ORDERS);
    }
    tap("BTN_QUEST", Save().orderedQuestNumber);
    tap("BTN_QUEST", duty.qid);
    tap("BTN_YES");
    // Dogs are picked by row, not by id. With working dogs 0, 2 and 3, sending 3 and 0 taps rows 0
    // and 2. Dogs out on other orders keep their rows, so FreeDogs would give the wrong numbers
    // here.
    const List<int> rows = WorkingDogs();
    for (int row = 0; row < rows.count(); ++row)
        if (Contains(dogs, rows[row])) tap("BTN_USE", row);
    tap("BTN_YES");
    player.settle();
}

void Housekeeper::goOnCampaigns(bool isWellArmed) {
    // Loops over a copy, since a battle may change the list in the save. Whether a battle was won
    // is read from its cleared flag after the fight.
    for (const int battle : FirstOf(Save().listupBattle, Save().listupBattleNumber)) {
        if (IsCleared(battle) || (IsBoss(battle) && !isWellArmed)) continue;
        setOut(battle);
        fight();
        diary += fmt::format(" {} battle {};", IsCleared(battle) ? "won" : "LOST", battle);
        listen();
    }
}

void Housekeeper::setOut(int battle) {
    openScreen(MENU_DUTIES);
    tap("BTN_QUEST", CAMPAIGNS);
    // Read afresh for the same reason: the button's value is the battle's position in the list as
    // it stands now.
    const List<int> listed = FirstOf(Save().listupBattle, Save().listupBattleNumber);
    tap("BTN_SELECT", static_cast<int>(std::ranges::find(listed, battle) - listed.begin()));
    if (IsBoss(battle)) {
        // The guide knows when to guard; the battle's own auto button does not.
        tap("BTN_QUEST");
        listen();
    } else {
        tap("BTN_YES", 0);
        // The first rows go, as many as the duty allows: three working dogs and a limit of two
        // send rows 0 and 1.
        const int party = std::min(WorkingDogs().count(), GM->DutyByID(battle).dogLimit);
        for (int row = 0; row < party; ++row) tap("BTN_USE", row);
    }
    tap("BTN_YES");
    player.waitUntil([] { return GM->nowGameEvent == BATTLE_MACHINE; }, "the battle");
}

void Housekeeper::fight() {
    const Target autoButton = Button("BTN_SELECT", AUTO_BATTLE), stopButton = Button("BTN_CANCEL_AUTO_BATTLE");
    // Looks at the battle every few frames and does at most one thing each time, until the game
    // leaves the battle's state. The limit runs from the frame on which the fight began.
    for (const long long end = engine().frameCount() + LONGEST_BATTLE; GM->nowGameEvent == BATTLE_MACHINE;) {
        if (engine().frameCount() > end) throw std::runtime_error("the battle never ends");
        // Results are dealt with before messages and commands, so a finished battle is closed by
        // its own button.
        if (GM->isBattleResult || GM->isTreasureResult)
            tap("BTN_DONE");
        else if (GP::gMes->isMessageWaiting() || SceneNode::findActive("logWaitMark"))
            player.tapAt(idlePoint());
        else if (GM->eventPhase == FIGHT_COMMAND && !GM->isFullAutoBattle && !stopButton.isVisible())
            player.tap(autoButton);
        player.runFrames(5);
    }
}
