#pragma once

#include <string>

/// The yes/no question of the shops, which the rest of the room borrows. It reports BTN_YES or a cancel.
class BuyDialog {
public:
    /// A `kind` from here on asks for item (kind - PRICE_KIND_ITEM); below it, a Currency.
    static constexpr int PRICE_KIND_ITEM = 100;

    /// For charms and items it also shows how many are held and needed. `isHodlButton` makes yes a long press.
    void SetBuyYesNo(const std::string& message, int kind, int have, int need, bool isHodlButton) const;
    void SetBuyYesNo(const std::string& message, bool isHodlButton = false) const {
        SetBuyYesNo(message, 0, 0, 0, isHodlButton);
    }
    void RemoveBuyYesNo() const;
    /// Lets the question just set be read as markup (line heights, colours). Questions hold names that players
    /// typed, so each new one is plain text again.
    void ReadBuyYesNoMarkup() const;
};
