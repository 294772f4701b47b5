/*
 * Keeps the tree of nodes: each is owned by its parent's list or the scene's root list, and
 * changes lists when it gets another parent. World values are worked out by walking up the
 * parents, while activity is cached in a flag that is refreshed after each change. Destruction
 * only queues a node with the scene. Cloning builds nodes and components first, then copies the
 * fields, and wakes the scripts last.
 */
#include "platform/scene_node.h"

#include "platform/engine.h"
#include "platform/renderers.h"
#include "platform/script_type.h"

namespace {

/// A flattened parent leaves nothing to divide by; the child then keeps its own scale.
float unscale(float world, float parent, float fallback) {
    return parent != 0 ? world / parent : fallback;
}

} // namespace

// A delayed node is queued but not marked doomed, so an immediate Destroy in the meantime still
// takes effect. Nodes below a doomed one are not marked; isDying finds the mark by looking
// upwards.
void Destroy(NodeRef node, float delaySeconds) {
    if (!node || node->isDoomed) return;
    Scene& scene = engine().scene;
    if (delaySeconds > 0) {
        scene.delayedDestroys.emplace_back(node, delaySeconds);
        return;
    }
    node->isDoomed = true;
    scene.doomed.push_back(node);
}

NodeRef SceneNode::create(std::string name, NodeRef parent) {
    Scene& scene = engine().scene;
    auto node = std::make_unique<SceneNode>();
    node->name = std::move(name);
    node->parentNode = parent.get();
    node->isActiveInHierarchy = !parent || parent->isActiveInHierarchy;
    if (!parent) node->sceneName = scene.current;
    ++scene.createdCount;
    auto& siblings = node->siblings();
    return siblings.emplace_back(std::move(node)).get();
}

// Searches depth first and skips inactive nodes with all below them. For "a/b", an "a" without a
// child b does not end the search, so a later "a" can still match.
NodeRef SceneNode::findActive(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto search = [&](const auto& self, const List<std::unique_ptr<SceneNode>>& nodes) -> NodeRef {
        for (const auto& node : nodes) {
            if (!node->isActiveSelf) continue;
            if (node->name == first) {
                const NodeRef found = slash == path.npos ? node.get() : node->findChild(path.substr(slash + 1));
                // findChild ignores activity, so the end of the path is checked here.
                if (found && found->isActiveInHierarchy) return found;
            }
            if (const NodeRef found = self(self, node->ownedChildren)) return found;
        }
        return nullptr;
    };
    return search(search, engine().scene.rootNodes);
}

Affine SceneNode::localTransform() const {
    if (localRotation == Vec3()) return {{localScale.x, 0}, {0, localScale.y}, localPosition.xy()};
    const Vec3 radians = localRotation * RADIANS_PER_DEGREE;
    // The flattening acts along the parent's axes, after the turn about z. With z at 90 and y at
    // 60 degrees, the x axis becomes (0, 1) and the y axis (-0.5, 0), each times its own scale.
    const Vec2 flatten(std::cos(radians.y), std::cos(radians.x));
    const float sine = std::sin(radians.z), cosine = std::cos(radians.z);
    return {Vec2(cosine, sine) * flatten * localScale.x, Vec2(-sine, cosine) * flatten * localScale.y,
            localPosition.xy()};
}

Affine SceneNode::worldTransform() const {
    return parentNode ? parentNode->worldTransform() * localTransform() : localTransform();
}

// x and y pass through each ancestor's transform, but z is only added up: 2 under a root at 5
// gives 7, whatever the scales.
Vec3 SceneNode::position() const {
    Vec3 world = localPosition;
    for (const SceneNode* above = parentNode; above; above = above->parentNode)
        world = {above->localTransform().point(world.xy()), world.z + above->localPosition.z};
    return world;
}

void SceneNode::setPosition(Vec3 world) {
    localPosition = world;
    if (parentNode)
        localPosition = {parentNode->worldTransform().inverse().point(world.xy()), world.z - parentNode->position().z};
}

Vec2 SceneNode::worldScale() const {
    return parentNode ? parentNode->worldScale() * localScale : localScale;
}

float SceneNode::worldRotation() const {
    // fmod keeps the sign, hence the correction below: 370 gives 10, and -30 gives 330.
    const float degrees = std::fmod(localRotation.z + (parentNode ? parentNode->worldRotation() : 0), 360.f);
    return degrees < 0 ? degrees + 360 : degrees;
}

void SceneNode::setActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    refreshActiveAndNotify();
}

void SceneNode::refreshActiveAndNotify() {
    List<Ref<NodeScript>> shown;
    // The walk is finished before any script is notified, so a callback that changes the tree
    // cannot disturb it.
    refreshActive(shown);
    engine().scene.notifyShown(shown);
}

// An unchanged flag ends the walk, as the flags below depend on it. Only nodes that turn active
// add their scripts, parents before children.
void SceneNode::refreshActive(List<Ref<NodeScript>>& shown) {
    const bool active = isActiveSelf && (!parentNode || parentNode->isActiveInHierarchy);
    if (active == isActiveInHierarchy) return;
    isActiveInHierarchy = active;
    for (const Attached& attached : components)
        if (active && attached.script) shown.push_back(attached.script);
    for (const auto& child : ownedChildren) child->refreshActive(shown);
}

List<std::unique_ptr<SceneNode>>& SceneNode::siblings() {
    return parentNode ? parentNode->ownedChildren : engine().scene.rootNodes;
}

// Must run while parentNode still names the old parent, because siblings() goes by it. The result
// is the node's only owner: dropping it deletes the whole subtree.
std::unique_ptr<SceneNode> SceneNode::detach() {
    auto& owners = siblings();
    const auto place = std::ranges::find(owners, this, &std::unique_ptr<SceneNode>::get);
    std::unique_ptr<SceneNode> self = std::move(*place);
    owners.erase(place);
    return self;
}

SceneNode& SceneNode::root() {
    return parentNode ? parentNode->root() : *this;
}

void SceneNode::setParent(NodeRef newParent, bool keepWorld) {
    if (newParent.get() == parentNode) return;
    // Starts at newParent itself, so passing this node throws too, before anything has changed.
    for (const SceneNode* above = newParent.get(); above; above = above->parentNode)
        if (above == this) throw std::logic_error("A node cannot be put under itself: " + path());

    const Vec3 oldPosition = position();
    const Vec2 oldScale = worldScale();
    const float oldParentRotation = parentNode ? parentNode->worldRotation() : 0;
    // Read while the old parents can still be reached, so a node moved to the root stays with the
    // scene of the tree it left.
    sceneName = root().sceneName;

    std::unique_ptr<SceneNode> self = detach();
    parentNode = newParent.get();
    siblings().push_back(std::move(self));

    if (keepWorld) {
        const Vec2 parentScale = parentNode ? parentNode->worldScale() : Vec2(1, 1);
        setPosition(oldPosition);
        localScale = {unscale(oldScale.x, parentScale.x, localScale.x),
                      unscale(oldScale.y, parentScale.y, localScale.y)};
        // With a local angle of 10, an old parent at 30 and a new one at 90, this gives -50, and
        // the world angle stays 40.
        localRotation.z += oldParentRotation - (parentNode ? parentNode->worldRotation() : 0);
    }
    refreshActiveAndNotify();
}

List<NodeRef> SceneNode::children() const {
    List<NodeRef> handles;
    for (const auto& child : ownedChildren) handles.push_back(child.get());
    return handles;
}

// Follows only the first child whose name matches. If the rest of the path fails there, a later
// sibling of the same name is not tried.
NodeRef SceneNode::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : ownedChildren)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->findChild(path.substr(slash + 1));
    return nullptr;
}

NodeRef SceneNode::findDescendant(std::string_view wanted) const {
    for (const auto& child : ownedChildren) {
        if (child->name == wanted) return child.get();
        if (const NodeRef found = child->findDescendant(wanted)) return found;
    }
    return nullptr;
}

std::string SceneNode::path() const {
    return parentNode ? parentNode->path() + "/" + name : name;
}

void SceneNode::keepAcrossScenes(bool keep) {
    root().sceneName = keep ? "" : engine().scene.current;
}

bool SceneNode::isDying() const {
    return isDoomed || (parentNode && parentNode->isDying());
}

// Wakes nothing, so clone can fill the fields first. The script and renderer pointers stay null
// for other kinds of component.
Component& SceneNode::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.node = this;
    components.push_back({std::move(component), dynamic_cast<NodeScript*>(&added), dynamic_cast<Renderer*>(&added)});
    return added;
}

void SceneNode::attachAndWake(std::unique_ptr<Component> component) {
    attach(std::move(component));
    if (NodeScript* script = components.back().script) engine().scene.wake({script});
}

void SceneNode::wakeTree() {
    engine().scene.wake(getAllInChildren<NodeScript>());
}

NodeRef SceneNode::clone(NodeRef newParent) const {
    CloneMap copies;
    List<std::pair<Component*, Component*>> pairs;
    const auto copyTree = [&](const auto& self, const SceneNode& from, NodeRef parent) -> NodeRef {
        // Taken before the copy is created: if newParent is this very node, the copy joins its
        // children and would otherwise be copied too.
        const List<NodeRef> children = from.children();
        const NodeRef to = create(from.name, parent);
        copies[&from] = to.get();
        to->localPosition = from.localPosition;
        to->localScale = from.localScale;
        to->localRotation = from.localRotation;
        // Done before components and children are added, so there is no script to notify yet and
        // create() passes the right activity down.
        to->setActive(from.isActiveSelf);
        for (const Attached& attached : from.components) {
            Component& original = *attached.component;
            Component& copy = to->attach(ScriptType::of(typeid(original)).create());
            copies[&original] = &copy;
            pairs.emplace_back(&original, &copy);
        }
        for (const NodeRef& child : children) self(self, *child, to);
        return to;
    };

    const NodeRef copy = copyTree(copyTree, *this, newParent);
    // A second pass, because a field may refer to a node or component copied later than its own.
    // References that lead out of the tree keep their target, and fields that are not stored keep
    // their defaults.
    for (const auto& [from, to] : pairs)
        for (const StoredField* field : ScriptType::of(typeid(*from)).allFields())
            field->copy(field->locate(*to), field->locate(*from), copies);
    copy->wakeTree();
    return copy;
}
