/*
 * Sets up and reads the world outside battles: notices, gifts, listed duties, guests and the
 * records of each character. The steps call the game manager's own entry methods with numbers from
 * the script. Values that return a reference expose the game's field itself, while the others
 * compute their answer or go through the manager.
 */
#include "control/game_manager.h"
#include "playthrough/playthrough.h"

namespace {

/// notice FOUND_ID CHARACTER_ID AREA
const StepKind notice("notice", [](Playthrough& play, const Step& step) {
    GM->EntryDogNotification(play.number(step.text(1)), play.number(step.text(2)), play.number(step.text(3)));
});

/// gift GIVER KIND VALUE: into the post box of the current mode.
const StepKind gift("gift", [](Playthrough& play, const Step& step) {
    const int giver = play.number(step.text(1)), kind = play.number(step.text(2)), value = play.number(step.text(3));
    // Duty mode has a list of its own; every other mode shares the second one.
    if (GM->player->gameMode == GAME_MODE_DUTY)
        GM->InsertOreiList(0, giver, kind, value);
    else
        GM->InsertOreiBotanList(0, giver, kind, value);
});

// Writing goes through the manager: any value but 0 lists the duty, and 0 removes it.
const GameValue listedDuty(
    "listed_duty", [](int id) { return GM->CheckQuestOnList(id); },
    [](int id, int isListed) { isListed ? GM->EntryListupQuest(id) : GM->RemoveListupQuest(id); });
const GameValue orders(
    "orders", [](int) { return GM->player->orderedQuestNumber; }, nullptr);
// Adds up both lists that `gift` can fill, so the result does not depend on the current mode.
const GameValue gifts(
    "gifts", [](int) { return GM->player->oreiStockNumber + GM->player->botanStockNumber; }, nullptr);
const GameValue guestHere(
    "guest_here", [](int number) { return GM->CheckTheGuestAtRoom(number); }, nullptr);
const GameValue notices("notices", [](int) -> int& { return GM->player->dogNotifNumber; });
const GameValue joined("joined", [](int id) -> bool& { return GM->CharacterByID(id).isJoin; });
const GameValue met("met", [](int id) -> int& { return GM->CharacterByID(id).isMeet; });
const GameValue visits("visits", [](int id) -> int& { return GM->CharacterByID(id).playCount; });
// A static table, reached without the game manager and indexed by number.
const GameValue comeRate("come_rate", [](int number) -> int& { return GuestStatus::guestComeRate[number]; });
const GameValue whistlePower("whistle_power", [](int) -> int& { return GM->player->inubuePoint; });
const GameValue talismanGiver("talisman_giver", [](int) -> int& { return GM->player->gettingFuda; });
const GameValue callSteps("call_steps", [](int) -> int& { return GM->player->callCount; });

} // namespace
