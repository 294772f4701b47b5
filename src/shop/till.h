#pragma once

// Paying, and the lines that all the shops share. A `currency` is a Currency.

#include <string>

struct GoodsShopData;

/// False for a currency that does not exist.
bool CanPay(int currency, int price);
/// Takes the whole price or nothing.
bool Pay(int currency, int price);

/// Opens the buy dialog; a price in charms shows how many are held.
void AskToBuy(const std::string& name, int currency, int price);
void AskToBuyFood(const GoodsShopData& offer);
/// Sells an offer that the player can pay for, or says that the pantry is full and returns false.
bool BuyFood(const GoodsShopData& offer, int currency);

/// With `count`, the banner adds how the stock has grown.
void AnnounceBought(const std::string& name);
void AnnounceBought(const std::string& name, int gained, int count);

// The refusals are talks that stay drawn until EndRefusal takes them away.
void TellNotEnough(int currency);
void TellAlreadyOwned();
void TellCannotHoldMore(const std::string& name);
/// Goes back to `phase` once the talk has been read.
void EndRefusal(int phase);
