/*
 * Compares typed names with debug words held in the settings and switches debug mode on through
 * the game manager. The same class measures the time between calls and writes it, with the phase,
 * into the labels that the overlay hands over.
 */
#include "debug/debug_tools.h"

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "ui/show.h"

namespace {

constexpr float UNMEASURED_FPS = 100000;

/// The settings' word for this key.
const std::string& WordOf(const std::string& key) {
    return engine().settings.text("debug.words." + key);
}

bool IsWord(const std::string& name, const std::string& key) {
    return name == WordOf(key);
}

void EnterDebugMode() {
    GM->isDebugCommandOn = 1;
    Show(GM->unloadsSOM->MasterTestButton);
    // The overlay is created once; a second entry into debug mode finds the object and keeps it.
    if (!GM->DebugFieldObject) GM->DebugFieldObject = GP::gSys->createPrefab("DebugField", 0, 0, 0, true, nullptr);
    GM->DebugFieldObject->name = "DebugField"; // a full restart finds it by this
}

} // namespace

std::vector<std::string> DebugTools::DebugWords() const {
    std::vector<std::string> words;
    for (const char* key : {"shop", "tools", "toolsAndSkip"}) words.push_back(WordOf(key));
    std::erase(words, "");
    return words;
}

bool DebugTools::CheckDebugCommand(const std::string& name) {
    if (IsWord(name, "shop")) {
        GM->isOnComingUn = true;
    } else if (IsWord(name, "tools")) {
        EnterDebugMode();
    } else if (IsWord(name, "toolsAndSkip")) {
        EnterDebugMode();
        Show(GM->unloadsSOM->MessageSkipButton);
    } else {
        return false;
    }
    return true;
}

void DebugTools::DebugPrint(const std::string& kind, int index) const {
    if (kind != "DogStatus" || !GM->dogStatus.has(index)) return;
    Log("");
    Log("Passive: , , , , , , , , , ");
}

void DebugTools::subProcDebugDisplay() {
    const double now = engine().clock.realSeconds();
    // The time is stored even while there is no label, so the first figure shown covers one
    // interval and not the whole wait. An interval of 0.02 seconds reads as 50.
    const double frameTime = now - std::exchange(ctime, now);
    // The overlay hands over both labels together, so this test covers `debugPhase` too.
    if (!debugFps) return;
    debugFps->text = fmt::format("fps::{}", frameTime > 0 ? static_cast<float>(1 / frameTime) : UNMEASURED_FPS);
    debugPhase->text = fmt::format("Phase:{}", GM->eventPhase);
}
