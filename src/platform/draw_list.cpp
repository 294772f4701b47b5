/*
 * Flattens a tree of nodes into a list of renderers to paint. The builder fills the caller's list
 * from its constructor: each visit adds the node's own transform, depth, masks and sorting scope
 * to what came from above, adds the node's renderers, then goes on to the children. For a scene
 * the list is then sorted back to front; for a single root it stays in tree order.
 */
#include "platform/camera.h"
#include "platform/display.h"
#include "platform/engine.h"

/// Walks the active nodes once, carrying down what each inherits.
class DrawListBuilder {
public:
    /// Everything under the node, shown or not, where it would be drawn; masks are left out.
    DrawListBuilder(const SceneNode& root, DrawList& list) : list(list), isEverything(true) {
        Inherited state;
        // The root's own transform is added in visit, so the state starts from the parent's.
        if (const NodeRef parent = root.parent()) state.toWorld = parent->worldTransform();
        visit(root, state);
    }

    DrawListBuilder(const Scene& scene, DrawList& list) : list(list) {
        for (const Ref<SpriteMask>& mask : engine().masks) {
            if (!mask || !mask->enabled || !mask->node->activeInHierarchy()) continue;
            // A mask without a scope cuts all that is under its parent; on a root node, that node
            // and what is under it.
            const NodeRef scope = mask->scope ? mask->scope : mask->node->parent();
            masks.emplace_back((scope ? scope : mask->node).get(), mask->bounds());
        }
        for (const auto& root : scene.rootNodes) visit(*root, {});
    }

private:
    struct Inherited {
        Affine toWorld;
        float z = 0;
        SortingLayer layer = SortingLayer::Default;
        int order = 0;
        std::optional<Rect> mask;
    };

    // The state is a copy, so what a node changes reaches its children but not its siblings.
    void visit(const SceneNode& node, Inherited state) {
        if (!node.isActiveSelf && !isEverything) return;
        state.toWorld = state.toWorld * node.localTransform();
        state.z += node.localPosition.z;
        for (const auto& [scope, rect] : masks)
            if (scope == &node) state.mask = state.mask ? state.mask->intersection(rect) : rect;

        // Scopes come in a pass of their own, so that a renderer attached before the scope on the
        // same node is sorted by it too. Orders add up: a scope of 10 under one of 5 puts a
        // renderer of order 2 at 17.
        for (const SceneNode::Attached& attached : node.components) {
            if (!isScope(attached.renderer) || !attached.renderer->enabled) continue;
            if (attached.renderer->layer != SortingLayer::Inherit) state.layer = attached.renderer->layer;
            state.order += attached.renderer->order;
        }
        for (const SceneNode::Attached& attached : node.components)
            if (attached.renderer) add(*attached.renderer, state);
        for (const auto& child : node.ownedChildren) visit(*child, state);
    }

    static bool isScope(const Renderer* renderer) { return renderer && typeid(*renderer) == typeid(SortingScope); }

    void add(const Renderer& renderer, const Inherited& state) {
        if (!renderer.enabled || renderer.color.a <= 0) return;
        const std::optional<Rect> mask = renderer.mask == MaskInteraction::None ? std::nullopt : state.mask;
        Rect visible = state.toWorld.bounds(renderer.localBounds()).intersection(list.view);
        // Only a renderer drawn inside the mask can be dropped for lying outside it; others keep
        // the mask for the painter.
        if (mask && renderer.mask == MaskInteraction::Inside) visible = visible.intersection(*mask);
        if (visible.empty()) return;

        const SortingLayer layer = renderer.layer == SortingLayer::Inherit ? state.layer : renderer.layer;
        list.items.push_back({&renderer, state.toWorld, layer, state.order + renderer.order, state.z, mask});
    }

    DrawList& list;
    bool isEverything = false;
    std::vector<std::pair<const SceneNode*, Rect>> masks;
};

DrawList buildDrawList(const Scene& scene, const Rect& view) {
    const Ref<Camera> camera = Camera::main();
    DrawList list{view, camera ? camera->background : Camera::DEFAULT_BACKGROUND, {}};
    const DrawListBuilder builder(scene, list);
    // A greater z sorts earlier and so lies further back. Being stable, the sort leaves ties in
    // tree order, a parent before its children.
    std::ranges::stable_sort(list.items, {},
                             [](const DrawItem& item) { return std::tuple(item.layer, item.order, -item.z); });
    return list;
}

DrawList buildDrawListOfAll(const SceneNode& root, const Rect& view) {
    const Ref<Camera> camera = Camera::main();
    DrawList list{view, camera ? camera->background : Camera::DEFAULT_BACKGROUND, {}};
    const DrawListBuilder builder(root, list);
    return list;
}
