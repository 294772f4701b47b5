#pragma once

#include "playthrough/player.h"

#include <optional>

struct QuestData;

/// A simulated player of ordinary sense, by whom the game is balanced. It knows what the screens would tell it, and
/// changes nothing but by tapping.
class Housekeeper {
public:
    explicit Housekeeper(Player& player) : player(player) {}

    /// Everything that there is to do on looking in, from the loading screen back to the idle room.
    void visit();
    /// Does the one thing that a tutorial is asking for.
    void followGuide();
    /// Sits through whatever scenes, pages and gifts are due.
    void listen();

    /// What was done since this was last cleared, for a person to read.
    std::string diary;
    /// The finds whose reports were read since this was last cleared.
    List<int> findsRead;

private:
    // Fingers.
    void tap(std::string_view button, std::optional<int> value = {});
    /// Taps a row of a window with tabs, turning to the tab that has it.
    void tapRow(std::string_view button, int value);
    void openScreen(int menuScreen);
    void backOutTo(int phase);

    // The house.
    void greetVisitors();
    void feed();
    void takeGifts();
    void buyGoods(int budget);
    void place(int goods);
    void rearrange();
    void enlargeRoom();

    // Gear.
    /// False while there is something better on sale that it cannot afford.
    bool buyGear();
    void buyCuriosities();
    void buyItem(int shopRow);
    void equip();

    // Work.
    void readPatrolReports();
    void hearDutyReports();
    void orderDuties();
    void order(const QuestData& duty, const List<int>& dogs);
    void goOnCampaigns(bool isWellArmed);
    void setOut(int battle);
    void fight();

    Player& player;
    int placings = 0;
};
