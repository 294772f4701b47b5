#pragma once

#include "platform/frame_task.h"
#include "platform/geometry.h"
#include "platform/ref.h"
#include "platform/table.h"

#include <memory>
#include <string>
#include <string_view>

class Renderer;
class Scene;
class ScriptType;

/// Something attached to a node, which owns it: a renderer, a collider, a script.
class Component : public Object {
public:
    /// Empty for a component that is attached to nothing.
    NodeRef node;
    /// A disabled renderer is not drawn, and a disabled script neither begins nor ticks.
    bool enabled = true;

    template <class T> Ref<T> get() const;
};

/// Behaviour on a node. A failure inside a callback is logged and ends only that callback.
class NodeScript : public Component {
public:
    /// On creation, active or not, once all the stored fields of its template are filled.
    virtual void wake() {}
    /// Each time its node becomes active, and on creation when it is active.
    virtual void onShown() {}
    /// Once, before its first tick and only while active; never inside the call that created it.
    virtual void begin() {}
    virtual void tick() {}
    virtual void lateTick() {}
    /// At the end of the frame in which its node was destroyed, while handles to it still hold.
    virtual void onDestroyed() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}

    /// Runs the task's first step at once. The task ends with this script.
    void startTask(FrameTask task);
    bool hasBegun() const { return isBegun; }

private:
    friend class Scene;
    bool isAwake = false, isBegun = false;
};

class SceneNode final : public Object {
public:
    /// An empty, active node at its parent's origin, or at the root of the current scene.
    static NodeRef create(std::string name, NodeRef parent = nullptr);
    /// An active node of that name anywhere; "a/b" goes on to its child b.
    static NodeRef findActive(std::string_view path);

    std::string name;
    Vec3 localPosition;
    Vec2 localScale{1, 1};
    /// Degrees. z turns counter-clockwise; x and y flatten the picture by their cosine.
    Vec3 localRotation;

    // World values are worked out on demand, so they are right at once, active or not.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec2 worldScale() const;
    /// Degrees about z, 0 to 360.
    float worldRotation() const;
    Affine localTransform() const;
    Affine worldTransform() const;

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void setActive(bool active);

    NodeRef parent() const { return parentNode; }
    /// Keeps the world position, scale and rotation unless told not to. Null is the scene's root.
    void setParent(NodeRef newParent, bool keepWorld = true);
    int childCount() const { return ownedChildren.count(); }
    NodeRef child(int index) const { return ownedChildren[index].get(); }
    /// A copy, so the tree may change while it is walked.
    List<NodeRef> children() const;
    /// A child by name or "a/b" path, active or not.
    NodeRef findChild(std::string_view path) const;
    /// The first node of that name anywhere below, active or not.
    NodeRef findDescendant(std::string_view wanted) const;
    /// "root/…/name", for messages.
    std::string path() const;

    template <class T> Ref<T> add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        attachAndWake(std::move(component));
        return added;
    }
    /// The first component that is a T; empty when there is none.
    template <class T> Ref<T> get() const {
        for (const Attached& attached : components)
            if (T* found = dynamic_cast<T*>(attached.component.get())) return found;
        return nullptr;
    }
    /// Every T on this node and below it, active or not, in tree order.
    template <class T> List<Ref<T>> getAllInChildren() const {
        List<Ref<T>> found;
        collect(found);
        return found;
    }
    template <class T> Ref<T> getInChildren() const {
        if (Ref<T> own = get<T>()) return own;
        for (const auto& child : ownedChildren)
            if (Ref<T> found = child->template getInChildren<T>()) return found;
        return nullptr;
    }
    /// The nearest T on this node or above it.
    template <class T> Ref<T> getInParents() const {
        for (const SceneNode* at = this; at; at = at->parentNode)
            if (Ref<T> found = at->get<T>()) return found;
        return nullptr;
    }

    /// A copy of this tree with its stored fields, at the same local position under `newParent`.
    NodeRef clone(NodeRef newParent) const;
    /// Makes the tree that holds this node outlive scene loads, or die with the current scene again.
    void keepAcrossScenes(bool keep = true);
    bool isKeptAcrossScenes() const { return parentNode ? parentNode->isKeptAcrossScenes() : sceneName.empty(); }
    /// True from Destroy, of this node or one above it, until the end of that frame.
    bool isDying() const;

private:
    friend class DrawListBuilder;
    friend class NodeTemplate;
    friend class Scene;
    friend void Destroy(NodeRef, float);

    struct Attached {
        std::unique_ptr<Component> component;
        NodeScript* script = nullptr;
        Renderer* renderer = nullptr;
    };

    template <class T> void collect(List<Ref<T>>& found) const {
        for (const Attached& attached : components)
            if (T* component = dynamic_cast<T*>(attached.component.get())) found.push_back(component);
        for (const auto& child : ownedChildren) child->collect(found);
    }
    Component& attach(std::unique_ptr<Component> component);
    void attachAndWake(std::unique_ptr<Component> component);
    void wakeTree();
    void refreshActive(List<Ref<NodeScript>>& shown);
    void refreshActiveAndNotify();
    List<std::unique_ptr<SceneNode>>& siblings();
    std::unique_ptr<SceneNode> detach();
    SceneNode& root();

    SceneNode* parentNode = nullptr;
    List<std::unique_ptr<SceneNode>> ownedChildren;
    List<Attached> components;
    /// For a root: the scene it goes with; empty when it is kept across loads.
    std::string sceneName;
    bool isActiveSelf = true, isActiveInHierarchy = true, isDoomed = false;
};

/// Destroys a node and all below it at the end of the frame, or after a delay in scaled seconds.
/// Handles to them hold until then. An empty handle is harmless.
void Destroy(NodeRef node, float delaySeconds = 0);

template <class T> Ref<T> Component::get() const {
    return node->get<T>();
}
