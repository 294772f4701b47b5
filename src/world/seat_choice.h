#pragma once

#include "data/game_enums.h"
#include "platform/table.h"

class CharaStatus;

/// Where in the room a character stays, and in what pose.
class SeatChoice {
public:
    static constexpr int NO_COME_ROLL = 0;

    /// Draws a free seat by the character's likings, and a pose on it. With a `guestRate` above 0 it first has to
    /// come at all, with a chance of that in `rateMax`. `isAllGoods` lets it take a seat that it does not like.
    /// False changes nothing.
    bool ChoiseRoomGoods(CharaStatus& chrData, int guestRate, int rateMax, bool isAllGoods = false);
    /// For the tutorials: has it stay, and choose until it is on goods that the player bought.
    /// False when it never was; it keeps its last choice then.
    bool SeatOnPlayerGoods(CharaStatus& character);

    /// The main dog who stays on that seat, or -1.
    int CheckGoodsPosDog(int spotID, int posNumber) const;
    bool CheckGoodsPosGuest(int spotID, int posNumber) const;
    bool CheckGoodsPosSubDog(int spotID, int posNumber) const;
    bool CheckGoodsPosAtDog(int spotID, int posNumber) const;

    // The history of the goods that a character has used, which the notebook reads
    void SetUseGoodsRecord(int dogID, int goodsID);
    int CheckCountFavo(int dogID) const;

    /// Looks at every room figure to fill `dogActionEnable`.
    void CheckSetInuActionEnable();

    Table<Table<bool, 64>, ATDOG_NUMBER_MAX> dogActionEnable; ///< by [character id][pose]: its figure has the pose
};
