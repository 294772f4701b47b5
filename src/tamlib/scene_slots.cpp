/*
 * Pairs the engine's scene loading with a small table of slots, so that a script can later remove
 * a scene by name, slot or id. A slot has three states: a name, an empty string after a main scene
 * load, or no value after a removal. addScene takes both of the last two as free, while
 * checkLiveScene rejects just the last. The deletions by name and by id first look up a slot, then
 * share delScene(int).
 */
#include "tamlib/scene_slots.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace {

constexpr int FIRST_ADDED_SLOT = 1;

} // namespace

void SceneSlots::loadNextScene(const std::string& nextScene) {
    engine().scene.load(nextScene);
    activeScenes = {nextScene, "", ""};
}

int SceneSlots::addScene(const std::string& sceneName) {
    for (int slot = FIRST_ADDED_SLOT; slot < SCENE_GROUP_MAX; ++slot) {
        if (!activeScenes[slot].value_or("").empty()) continue;
        engine().scene.loadAdditive(sceneName);
        activeScenes[slot] = sceneName;
        // Reusing a slot gives it a new id, 10000 and then 10001, so the id of a removed scene
        // does not match its successor.
        sceneGroupID[slot] = sceneGroupUniqueID++;
        return slot;
    }
    LogFailure("no slot is free for the scene " + sceneName);
    return -1;
}

void SceneSlots::delScene(const std::string& sceneName) {
    for (int slot = FIRST_ADDED_SLOT; slot < SCENE_GROUP_MAX; ++slot) {
        if (activeScenes[slot] == sceneName) return delScene(slot);
    }
    engine().scene.unload(sceneName);
}

void SceneSlots::delScene(int sceneGroup) {
    if (!checkLiveScene(sceneGroup)) return;
    // The unload needs the stored name, so it comes before the reset.
    if (!activeScenes[sceneGroup]->empty()) engine().scene.unload(*activeScenes[sceneGroup]);
    activeScenes[sceneGroup].reset();
    sceneGroupID[sceneGroup] = -1;
}

void SceneSlots::delSceneFromID(int gid) {
    if (const auto slot = liveSlotOf(gid)) delScene(*slot);
}

bool SceneSlots::checkLiveScene(int sceneGroup) const {
    return activeScenes.has(sceneGroup) && activeScenes[sceneGroup].has_value();
}

bool SceneSlots::checkLiveSceneID(int gid) const {
    return liveSlotOf(gid).has_value();
}

std::optional<int> SceneSlots::liveSlotOf(int gid) const {
    for (int slot = FIRST_ADDED_SLOT; slot < SCENE_GROUP_MAX; ++slot) {
        if (sceneGroupID[slot] == gid && checkLiveScene(slot)) return slot;
    }
    return std::nullopt;
}
