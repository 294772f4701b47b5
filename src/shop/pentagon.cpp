/*
 * Builds five-cornered meshes, both for a dog's values and for the web behind them. makeParams
 * writes a shape into the shared vertices and triangles, and setParams copies it to a node, so the
 * two must be called as a pair.
 */
#include "shop/pentagon.h"

#include "control/game_manager.h"

#include <numbers>

SCRIPT_TYPE(pentagon, NodeScript) {
    STORED(graphObj, baseObj);
}

namespace {
constexpr Color GRAPH_COLOR{1, 166 / 255.f, 49 / 255.f, 188 / 255.f};
constexpr Color RING_COLOR{0.85f, 0.66f, 0.4f, 1}, WEB_COLOR{1, 0.99f, 0.95f, 1};
constexpr int RINGS = 4;
constexpr float RING_WIDTH = 0.6f; ///< in the values' unit
constexpr float HP_PER_UNIT = 3;
} // namespace

void pentagon::begin() {
    makeBack(RING_COLOR, WEB_COLOR);
}

void pentagon::SetActiveDogGraph(int dID) {
    Values values = GM->GetActiveDogStatus(dID);
    // HP runs on a larger scale than the other values: 84 HP becomes 28, which reaches the rim.
    values[0] /= HP_PER_UNIT;
    makeParams(values);
    setParams(graphObj, GRAPH_COLOR);
}

void pentagon::makeParams(const Values& values) {
    vertices = {{0, 0}};
    triangles.clear();
    for (int axis = 0; axis < nPoly; ++axis) {
        const float angle = 2 * std::numbers::pi_v<float> * axis / nPoly;
        const float reach = values[axis] / max;
        vertices.push_back({std::cos(angle) * reach, std::sin(angle) * reach});
        // Vertex 0 is the centre and axis n is vertex n + 1. The remainder closes the fan: axis 4
        // gives the triangle 0, 1, 5.
        triangles.insert(triangles.end(), {0, (axis + 1) % nPoly + 1, axis + 1});
    }
}

void pentagon::setParams(NodeRef t, Color color) {
    MeshRenderer& mesh = *t->get<MeshRenderer>();
    mesh.vertices = vertices;
    mesh.triangles = triangles;
    mesh.color = color;
    // The first axis is made pointing right; the quarter turn makes it point up.
    t->localRotation.z = 90;
}

void pentagon::makeBack(Color line, Color back) {
    const auto addLayer = [this](float size, Color color) {
        const NodeRef layer = SceneNode::create("ring", baseObj);
        layer->add<MeshRenderer>();
        makeParams(getArray(size));
        setParams(layer, color);
    };
    // Goes from the largest ring to the smallest, with sizes 28, 21, 14 and 7. Every size gets a
    // line layer 0.6 wider than its fill, and that margin is what remains visible as the ring.
    for (int ring = RINGS; ring > 0; --ring) {
        const float size = max * ring / RINGS;
        addLayer(size + RING_WIDTH, line);
        addLayer(size, back);
    }
}

pentagon::Values pentagon::getArray(float f) {
    Values values;
    values.fill(f);
    return values;
}
