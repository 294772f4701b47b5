#pragma once

#include "platform/table.h"

#include <optional>
#include <string>

/// The main scene in slot 0, and up to two scenes added on top of it.
class SceneSlots {
public:
    static constexpr int SCENE_GROUP_MAX = 3;

    /// Replaces every loaded scene.
    void loadNextScene(const std::string& nextScene);
    /// Returns the slot, or -1, loading nothing, when both are taken.
    int addScene(const std::string& sceneName);
    /// Unloads the scene even when no slot holds it.
    void delScene(const std::string& sceneName);
    void delScene(int sceneGroup);
    void delSceneFromID(int gid);
    /// A slot emptied by loadNextScene still counts as live; only a removal ends that.
    bool checkLiveScene(int sceneGroup) const;
    bool checkLiveSceneID(int gid) const;

    Table<std::optional<std::string>, SCENE_GROUP_MAX> activeScenes;
    Table<int, SCENE_GROUP_MAX> sceneGroupID;
    int sceneGroupUniqueID = 10000;
    /// The slot of the scene that a script added last.
    int topSceneNumber = 0;

private:
    std::optional<int> liveSlotOf(int gid) const;
};
