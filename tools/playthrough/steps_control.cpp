#include "control/game_manager.h"
#include "control/loading.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/gp.h"
#include "playthrough/playthrough.h"
#include "room/figures.h"

namespace {

const StepKind namePlayer("name_player", [](Playthrough&, const Step& step) {
    GM->player->playerName = step.text(1);
    GM->player->ResetPlayerDogNames();
});

/// `disk full`, `disk read_only` or `disk ok`: how the data folder takes the saves from now on.
const StepKind disk("disk", [](Playthrough&, const Step& step) {
    DataFolder& files = engine().files;
    if (step.text(1) == "ok") {
        files.injectFailure = nullptr;
        return;
    }
    if (step.text(1) != "full" && step.text(1) != "read_only") throw std::runtime_error("disk full, read_only or ok");
    files.injectedError = step.text(1) == "full" ? ENOSPC : EROFS;
    files.injectFailure = [](DataFolder::Operation operation, const std::string&) {
        return operation != DataFolder::Operation::Remove;
    };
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
/// The pictures of the talk face that are in view: 0 with no face, or with one that shows none of its pictures.
const GameValue talkFace(
    "face_pictures",
    [](int) {
        const FaceData& face = GM->faceData;
        if (!face.isLive || !face.faceObject) return 0;
        const GOS_EVENT_FACE& pictures = *face.faceObject->get<GOS_EVENT_FACE>();
        const auto inView = [](const NodeRef& picture) { return picture && picture->activeInHierarchy(); };
        return static_cast<int>(std::ranges::count_if(pictures.faces, inView) +
                                std::ranges::count_if(pictures.windows, inView));
    },
    nullptr);

} // namespace
