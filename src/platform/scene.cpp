/*
 * Runs the scripts of all nodes frame by frame and brings scenes in and out. A script is woken,
 * queued by notifyShown, moved into `running` by beginScripts and ticked from then on. load,
 * loadAdditive and unload only record a change, which the next runFrame applies before any tick.
 * Destruction has two steps as well: nodes gather in `doomed`, and flushDestroyed tells their
 * scripts and then detaches them. A std::exception from a script's callback is logged and does not
 * stop the other scripts.
 */
#include "platform/scene.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/node_template.h"

namespace {

template <class Work> void logFailureOf(const NodeScript& script, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LogFailure(fmt::format("{} on {}: {}", typeName(typeid(script)), script.node->path(), error.what()));
    }
}

bool isRunning(const NodeScript& script) {
    return script.enabled && script.node->activeInHierarchy();
}

bool isDue(TaskWait& wait, float scaledSeconds) {
    // Half a frame of slack, so that rounding does not add a frame to a wait of whole frames.
    wait.seconds -= scaledSeconds;
    // The condition is asked only once the time is up. A wait of 0.1 at 0.05 a frame has 0.05 left
    // after one frame, more than the slack of 0.025, and ends at the second.
    return wait.seconds <= scaledSeconds / 2 && (!wait.condition || wait.condition());
}

} // namespace

void NodeScript::startTask(FrameTask task) {
    Scene& scene = engine().scene;
    // The task runs to its first wait at once. The frame stored with it keeps runTasks from giving
    // it another ordinary turn in this same frame.
    logFailureOf(*this, [&] { task.resume(); });
    if (!task.done()) scene.tasks.push_back({this, std::move(task), scene.frame});
}

void Scene::load(const std::string& name) {
    // Whatever was asked for earlier in this frame would only be thrown away again.
    changes = {{Change::Replace, name}};
}

void Scene::loadAdditive(const std::string& name) {
    changes.emplace_back(Change::Add, name);
}

void Scene::unload(const std::string& name) {
    changes.emplace_back(Change::Unload, name);
}

bool Scene::isLoaded(const std::string& name) const {
    return std::ranges::find(loaded, name) != loaded.end();
}

List<NodeRef> Scene::roots() const {
    List<NodeRef> handles;
    for (const auto& root : rootNodes) handles.push_back(root.get());
    return handles;
}

// The order matters: the second beginScripts lets scripts added by ticks or tasks begin before
// lateTick, and the second flush takes what the end-of-frame tasks destroyed.
void Scene::runFrame(float scaledSeconds) {
    ++frame;
    applyChanges();
    beginScripts();
    tickScripts(&NodeScript::tick);
    runTasks(false, scaledSeconds);
    beginScripts();
    tickScripts(&NodeScript::lateTick);
    countDownDelayedDestroys(scaledSeconds);
    flushDestroyed();
    runTasks(true, scaledSeconds);
    flushDestroyed();
}

void Scene::forEachScript(const std::function<void(NodeScript&)>& callback) {
    // Walks a copy, so a callback may change `running`; the test skips scripts that an earlier
    // callback destroyed.
    for (const Ref<NodeScript>& script : List<Ref<NodeScript>>(running))
        if (script && isRunning(*script)) logFailureOf(*script, [&] { callback(*script); });
}

// Repeats because scripts told of their end may create new roots.
void Scene::clear() {
    while (!rootNodes.empty()) destroyRoots([](const SceneNode&) { return true; });
}

void Scene::applyChanges() {
    // The list is emptied first, so a change that a waking script asks for waits until the next
    // frame.
    for (const auto& [change, name] : std::exchange(changes, {})) {
        if (change == Change::Replace) {
            // Roots without a scene name outlive the replacement.
            destroyRoots([](const SceneNode& root) { return !root.sceneName.empty(); });
            loaded.clear();
            current = name;
        }
        if (change != Change::Unload) {
            addScene(name);
        } else if (std::erase(loaded, name) > 0) {
            // A scene added twice goes as a whole with one unload, since erase drops every entry
            // of that name and all its roots match.
            destroyRoots([&unloaded = name](const SceneNode& root) { return root.sceneName == unloaded; });
        }
    }
}

void Scene::addScene(const std::string& name) {
    try {
        const NodeTemplate* stored = NodeTemplate::load("Scenes/" + name);
        if (!stored) throw std::runtime_error("there is no such scene");
        const NodeRef holder = stored->build(nullptr);
        holder->sceneName = name;
        loaded.push_back(name);

        // Collected while the holder still has its children; after the next line it could no
        // longer reach them. The scripts wake only when the holder is gone and the scene counts as
        // loaded.
        const List<Ref<NodeScript>> scripts = holder->getAllInChildren<NodeScript>();
        for (const NodeRef& root : holder->children()) root->setParent(nullptr, false);
        holder->detach();
        wake(scripts);
    } catch (const std::exception& error) {
        LogFailure(fmt::format("Scene {}: {}", name, error.what()));
    }
}

void Scene::destroyRoots(const std::function<bool(const SceneNode&)>& goes) {
    for (const auto& root : rootNodes)
        if (goes(*root)) Destroy(root.get());
    flushDestroyed();
}

void Scene::guarded(NodeScript& script, void (NodeScript::*callback)()) {
    logFailureOf(script, [&] { (script.*callback)(); });
}

void Scene::wake(const List<Ref<NodeScript>>& scripts) {
    for (const Ref<NodeScript>& script : scripts) {
        if (!script) continue;
        guarded(*script, &NodeScript::wake);
        // Set even when wake failed, so the script still gets onDestroyed. Shown callbacks wait
        // until the whole list is awake.
        script->isAwake = true;
    }
    notifyShown(scripts);
}

void Scene::notifyShown(const List<Ref<NodeScript>>& shown) {
    for (const Ref<NodeScript>& script : shown) {
        if (!script || !script->isAwake || !script->node->activeInHierarchy()) continue;
        // A script can be queued more than once before it begins; beginScripts passes over the
        // repeats by isBegun.
        if (!script->isBegun) waitingToBegin.push_back(script);
        guarded(*script, &NodeScript::onShown);
    }
}

void Scene::beginScripts() {
    List<Ref<NodeScript>> disabled;
    // The list grows while it is walked: a script added by a begin begins before anything ticks.
    for (int i = 0; i < waitingToBegin.count(); ++i) {
        NodeScript* script = waitingToBegin[i].get();
        // Scripts on inactive nodes leave the queue here and return to it through notifyShown.
        // Disabled ones are kept for the next pass.
        if (!script || script->isBegun || !script->node->activeInHierarchy() || script->node->isDying()) continue;
        if (!script->enabled) {
            disabled.push_back(script);
            continue;
        }
        script->isBegun = true;
        running.push_back(script);
        guarded(*script, &NodeScript::begin);
    }
    waitingToBegin = std::move(disabled);
}

void Scene::tickScripts(void (NodeScript::*callback)()) {
    // Handles are used unchecked, so `running` must not change during the walk; runFrame adds to
    // it and clears it of dead scripts only between ticks.
    for (const Ref<NodeScript>& script : running)
        if (isRunning(*script)) guarded(*script, callback);
}

void Scene::runTasks(bool atEndOfFrame, float scaledSeconds) {
    for (auto entry = tasks.begin(); entry != tasks.end();) {
        FrameTask& task = entry->task;
        // One ordinary turn a frame: a task that last ran in frame 7 waits for frame 8. If it then
        // waits for the end of the frame, it may have a second turn in frame 7.
        const bool isItsTurn =
            task.wait().atEndOfFrame == atEndOfFrame && (atEndOfFrame || entry->lastRunFrame < frame);
        if (isItsTurn) {
            entry->lastRunFrame = frame;
            logFailureOf(*entry->owner, [&] {
                if (isDue(task.wait(), scaledSeconds)) task.resume();
            });
        }
        entry = task.done() ? tasks.erase(entry) : std::next(entry);
    }
}

void Scene::countDownDelayedDestroys(float scaledSeconds) {
    for (auto& [node, seconds] : delayedDestroys)
        if ((seconds -= scaledSeconds) <= 0) Destroy(node);
    std::erase_if(delayedDestroys, [](const auto& entry) { return entry.second <= 0; });
}

void Scene::flushDestroyed() {
    if (doomed.empty()) return;
    // Everyone is told before anyone is freed, and being told may doom more nodes.
    for (int i = 0; i < doomed.count(); ++i) {
        if (!doomed[i]) continue;
        // Clearing isAwake as it is tested keeps a script from being told twice when both its node
        // and a node above it are doomed.
        for (const Ref<NodeScript>& script : doomed[i]->getAllInChildren<NodeScript>())
            if (std::exchange(script->isAwake, false)) guarded(*script, &NodeScript::onDestroyed);
    }
    // Must come before the detaching, while each task's owner can still be reached.
    tasks.remove_if([](const RunningTask& entry) { return entry.owner->node->isDying(); });
    for (const NodeRef& node : std::exchange(doomed, {}))
        if (node) node->detach();
    // Only now do handles to freed scripts read as empty; tickScripts relies on their removal.
    std::erase_if(running, [](const Ref<NodeScript>& script) { return !script; });
}
