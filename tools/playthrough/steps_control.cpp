#include "control/game_manager.h"
#include "control/loading.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/gp.h"
#include "playthrough/playthrough.h"

namespace {

const StepKind namePlayer("name_player", [](Playthrough&, const Step& step) {
    GM->player->playerName = step.text(1);
    GM->player->ResetPlayerDogNames();
});

// As a store's demo build would start.
const StepKind demoMode("demo_mode", [](Playthrough&, const Step&) {
    GM->isDemoModeOn = true;
    GM->unloadsSOM->demoButton->setActive(true);
});

const GameValue loads("loads", [](int) -> int& { return GM->player->appOnCount; });
const GameValue language(
    "language", [](int) { return GM->langNumber; }, nullptr);
const GameValue worldSteps(
    "steps_run", [](int) { return GM->mathInusCounter; }, nullptr);

} // namespace
