// The list of help topics, and the page that one of them opens.

#include "control/game_manager.h"
#include "room/flow.h"
#include "room/room_registry.h"

namespace {

enum HowToPlayPhase : int { HOW_TO_PLAY_PAGE = 5010 };

/// By the value of BTN_HELP.
constexpr Table<const char*, 8> TOPICS{
    {"ThisGame", "Food", "Patrol", "Duty", "Mission", "Battle", "Shop2", "Mikagami"}};

void RunList() {
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (!Pressed(BTN_HELP)) return;
    Hide(GM->objMG->HowToPlayList);
    GM->OpenHelpPage(std::string("Help_HowAbout") + TOPICS[GM->gBtnValue]);
    GM->eventPhase = HOW_TO_PLAY_PAGE;
}

void RunPage() {
    if (!ClosePressed()) return;
    GM->RemoveHelpWindow();
    Show(GM->objMG->HowToPlayList);
    GM->eventPhase = HOW_TO_PLAY_OPEN;
}

const RoomFlow flow{{HOW_TO_PLAY_OPEN, RunList}, {HOW_TO_PLAY_PAGE, RunPage}};

} // namespace
