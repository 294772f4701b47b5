#pragma once

#include "platform/scene_node.h"

#include <functional>
#include <list>

/// Owns every node, and runs the scripts' callbacks in their order.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Loads take effect between this frame and the next.
    /// Replaces everything but the kept nodes with "Scenes/<name>".
    void load(const std::string& name);
    void loadAdditive(const std::string& name);
    void unload(const std::string& name);
    const std::string& currentName() const { return current; }
    bool isLoaded(const std::string& name) const;

    List<NodeRef> roots() const;
    /// Every T of every node, active or not.
    template <class T> List<Ref<T>> findAll() const {
        List<Ref<T>> found;
        for (const auto& root : rootNodes) root->collect(found);
        return found;
    }
    /// Nodes made since the start, for tests of what a frame costs.
    long long nodesCreated() const { return createdCount; }

    // From the engine.
    void runFrame(float scaledSeconds);
    void forEachScript(const std::function<void(NodeScript&)>& callback);
    void clear();

private:
    friend class DrawListBuilder;
    friend class NodeScript;
    friend class SceneNode;
    friend void Destroy(NodeRef, float);

    enum class Change { Replace, Add, Unload };
    struct RunningTask {
        Ref<NodeScript> owner;
        FrameTask task;
        long long lastRunFrame;
    };

    void applyChanges();
    void addScene(const std::string& name);
    void destroyRoots(const std::function<bool(const SceneNode&)>& goes);
    void beginScripts();
    void tickScripts(void (NodeScript::*callback)());
    void runTasks(bool atEndOfFrame, float scaledSeconds);
    void countDownDelayedDestroys(float scaledSeconds);
    void flushDestroyed();
    void wake(const List<Ref<NodeScript>>& scripts);
    void notifyShown(const List<Ref<NodeScript>>& shown);
    /// Runs one callback, and logs its failure instead of passing it on.
    static void guarded(NodeScript& script, void (NodeScript::*callback)());

    List<std::unique_ptr<SceneNode>> rootNodes;
    List<Ref<NodeScript>> running, waitingToBegin;
    std::list<RunningTask> tasks;
    List<NodeRef> doomed;
    List<std::pair<NodeRef, float>> delayedDestroys;
    List<std::pair<Change, std::string>> changes;
    List<std::string> loaded;
    std::string current = "start";
    long long frame = 0, createdCount = 0;
};
