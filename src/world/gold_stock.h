#pragma once

/// The two goods of collect mode in which Gold Bolos gather over time.
class GoldStock {
public:
    /// Lets those that the player owns fill for some world steps.
    void GrowStockGold(int steps);
    /// Pays their whole Gold Bolos and tells of it in the banner. Duty mode leaves them for later.
    void CheckGetStockGold();
};
