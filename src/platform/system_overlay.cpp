/*
 * Keeps the engine's list of overlays, newest last, and turns touches into taps on the one that
 * has the input. Opening adds to the end of the list, and top searches back from there.
 */
#include "platform/system_overlay.h"

#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/engine.h"
#include "platform/node_template.h"
#include "platform/renderers.h"

namespace {

/// Far above any order the game uses, with room for each overlay's own.
constexpr int ORDER_STEP = 1000;

} // namespace

NodeRef SystemOverlay::open(const std::string& templatePath) {
    const NodeTemplate* stored = NodeTemplate::load(templatePath);
    if (!stored) throw std::logic_error("There is no template " + templatePath);
    const NodeRef root = stored->instantiate({cameraView().center(), 0});
    root->keepAcrossScenes();

    auto& overlays = engine().overlays;
    // Overlays that are gone must leave the list first, because the count sets the order below:
    // 1000 for the first, 2000 for a second.
    std::erase(overlays, nullptr);
    overlays.push_back(root->get<SystemOverlay>());
    root->add<SortingScope>()->order = ORDER_STEP * overlays.count();
    return root;
}

Ref<SystemOverlay> SystemOverlay::top() {
    const auto& overlays = engine().overlays;
    // Passes over overlays that are gone or dying, so input falls to the next one down.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
        if (*overlay && !(*overlay)->node->isDying()) return *overlay;
    return nullptr;
}

void SystemOverlay::takeInput() {
    // Follows the camera, which may have moved since the last call.
    node->setPosition({cameraView().center(), 0});
    Input& input = engine().input;
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) pressed = targetAt(touch.position);
        if (touch.phase != TouchPhase::Ended) continue;
        // Taking the pressed node clears it, so one press gives at most one tap, and only if the
        // finger lifts over the same node.
        const NodeRef target = std::exchange(pressed, nullptr);
        if (target && target == targetAt(touch.position)) onTap(*target);
    }
    if (input.backKeyDown()) onBack();
    // Comes last, since the touches and the back key are read above.
    input.withhold();
}

// Where colliders overlap, the last in child order wins. Null when none is hit.
NodeRef SystemOverlay::targetAt(Vec2 screen) const {
    NodeRef front;
    for (const Ref<Collider>& collider : node->getAllInChildren<Collider>())
        if (collider->node->activeInHierarchy() && collider->bounds().contains(screenToWorld(screen)))
            front = collider->node;
    return front;
}
