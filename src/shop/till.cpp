/*
 * Handles payment and the messages around a purchase. CanPay and Pay cover money, merits and
 * charms; the other functions ask for confirmation, announce a purchase or explain a refusal.
 * Refusals are spoken through the event system, and EndRefusal closes them and moves on to the
 * next phase.
 */
#include "shop/till.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"

namespace {

constexpr int SERVINGS_MAX = 99;

bool IsCharm(int currency) {
    return currency >= CURRENCY_CHARM_FIRST && currency <= CURRENCY_CHARM_LAST;
}

int Charms(int currency) {
    return GM->player->token[currency - CURRENCY_CHARM_FIRST];
}

void Tell(const std::string& text) {
    GP::gEvt->ms_EV_SYSTEM_TALK(text);
}

} // namespace

bool CanPay(int currency, int price) {
    if (currency == CURRENCY_MONEY) return GM->player->haveMoney >= price;
    if (currency == CURRENCY_MERITS) return GM->player->haveToku >= price;
    // An unknown currency can never be paid, whatever the price.
    return IsCharm(currency) && Charms(currency) >= price;
}

bool Pay(int currency, int price) {
    // On failure nothing is taken. The check also lets the default case below assume a charm.
    if (!CanPay(currency, price)) return false;
    switch (currency) {
    case CURRENCY_MONEY: GM->AddPlayerMoney(-price, true); break;
    case CURRENCY_MERITS: GM->AddPlayerToku(-price, true); break;
    default: GM->AddPlayerNoto(currency - CURRENCY_CHARM_FIRST, -price);
    }
    return true;
}

void AskToBuy(const std::string& name, int currency, int price) {
    const std::string question = GM->SetTalkBuyXX(name);
    if (!IsCharm(currency)) return GM->SetBuyYesNo(question);
    // The blank line makes room for the counts.
    GM->SetBuyYesNo(question + "\n ", currency, Charms(currency), price, false);
}

void AskToBuyFood(const GoodsShopData& offer) {
    // The first line of the question names the food; the pack size takes the place of the name in
    // the second.
    const std::string servings = Text{"({}食セット)", "({} Servings)"}.format(offer.pack);
    GM->SetBuyYesNo(GM->GetGoodsData(offer.pid).name + "\n" + GM->SetTalkBuyXX(servings));
}

bool BuyFood(const GoodsShopData& offer, int currency) {
    const std::string& name = GM->GetGoodsData(offer.pid).name;
    // Checked before paying, so a refusal costs nothing. With a pack of 5, 94 servings held still
    // pass (99) and 95 do not.
    if (GM->player->haveFoodNumber[offer.pid - GOODS_FOOD_BASE] + offer.pack > SERVINGS_MAX) {
        TellCannotHoldMore(name);
        return false;
    }
    Pay(currency, offer.price);
    AnnounceBought(name, offer.pack, GM->GetFood(offer.pid, offer.pack));
    GM->ResetFoodSelectorBoard(FOOD_TAB_HELD);
    return true;
}

void AnnounceBought(const std::string& name) {
    GM->DispSystemMessage(GM->SetTalkBoughtXX(name), true);
}

// `count` is the total after the purchase: 5 gained with a count of 8 reads "(3→8)".
void AnnounceBought(const std::string& name, int gained, int count) {
    GM->DispSystemMessage(fmt::format("{}({}→{})", GM->SetTalkBoughtXX(name), count - gained, count), true);
}

void TellNotEnough(int currency) {
    if (currency == CURRENCY_MONEY) Tell(GM->SetTalkEnoughXX("<zeni>"));
    if (currency == CURRENCY_MERITS) Tell(GM->SetTalkEnoughXX("<toku>"));
    if (IsCharm(currency)) Tell(GM->SetTalkEnoughXX(Text{"吉方の符", "Charms"}));
}

void TellAlreadyOwned() {
    Tell(Text{"すでに所持しています%w", "You already own this.%w"});
}

void TellCannotHoldMore(const std::string& name) {
    Tell(Text{"{}は%rこれ以上もてません%w", "You can't hold any more {}.%w"}.format(name));
}

void EndRefusal(int phase) {
    // Does nothing while the message is open, so it has to be called again until the player has
    // closed it; only then does the phase change.
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->eventPhase = phase;
}
