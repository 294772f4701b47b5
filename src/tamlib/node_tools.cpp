/*
 * Helpers without state of their own that act on the nodes handed in. The group setters reach
 * their targets through two walks: ForEachDescendant visits nodes, ForEachBelow visits renderers
 * of one kind, and both leave out the node itself. The copy and shadow helpers build on each
 * other, from CloneObject up to CreateCopyObjectShadow.
 */
#include "tamlib/node_tools.h"

#include "platform/animator.h"
#include "platform/label.h"
#include "platform/node_template.h"

namespace {

/// Depth first, a node after its own descendants.
template <class Action> void ForEachDescendant(NodeRef obj, const Action& action) {
    for (const NodeRef child : obj->children()) {
        ForEachDescendant(child, action);
        action(child);
    }
}

template <class Kind, class Action> void ForEachBelow(NodeRef obj, const Action& action) {
    for (const Ref<Kind>& renderer : obj->getAllInChildren<Kind>()) {
        // The search can return the node's own renderer too, which the group forms must leave
        // alone.
        if (renderer->node != obj) action(*renderer);
    }
}

} // namespace

NodeRef NodeTools::createPrefab(const std::string& name, Vec3 pos, bool isActive, NodeRef parent) {
    const NodeTemplate* stored = NodeTemplate::load("Prefabs/" + name);
    // Checked before anything is instantiated, so a missing template leaves no node behind.
    if (!stored) throw std::runtime_error("there is no template Prefabs/" + name);
    const NodeRef instance = stored->instantiate(pos);
    instance->localRotation = {};
    if (parent) instance->setParent(parent);
    instance->setActive(isActive);
    return instance;
}

NodeRef NodeTools::createPrefab(const std::string& name, float x, float y, float z, bool isActive, NodeRef parent) {
    return createPrefab(name, {x, y, z}, isActive, parent);
}

void NodeTools::SetActiveAllChildren(NodeRef obj) {
    ForEachDescendant(obj, [](NodeRef node) { node->setActive(true); });
}

void NodeTools::SetUnActiveAllChildren(NodeRef obj) {
    ForEachDescendant(obj, [](NodeRef node) { node->setActive(false); });
}

void NodeTools::TransShadowAllChildren(NodeRef obj, Color cCol) {
    // Replaces the alpha along with the colour; labels are not touched.
    ForEachBelow<SpriteRenderer>(obj, [&](Renderer& sprite) { sprite.color = cCol; });
}

void NodeTools::SetMaskInteractionAllChildren(NodeRef obj) {
    const auto mark = [](Renderer& renderer) { renderer.mask = MaskInteraction::Inside; };
    ForEachBelow<SpriteRenderer>(obj, mark);
    ForEachBelow<Label>(obj, mark);
}

void NodeTools::SetSpriteAlphaAllChildren(NodeRef obj, float alpha) {
    ForEachBelow<SpriteRenderer>(obj, [&](Renderer& sprite) { sprite.color.a = alpha; });
}

void NodeTools::ChangeMaterialAllChildren(NodeRef obj, bool whitening) {
    ForEachBelow<SpriteRenderer>(obj, [&](SpriteRenderer& sprite) { sprite.whitening = whitening; });
}

void NodeTools::SetSpriteSortLayerAllChildren(NodeRef obj, SortingLayer layer) {
    ForEachBelow<SpriteRenderer>(obj, [&](Renderer& sprite) { sprite.layer = layer; });
}

void NodeTools::SetSpriteSortLayer(NodeRef obj, SortingLayer layer) {
    // A node without a sprite stays as it is.
    if (const auto sprite = obj->get<SpriteRenderer>()) sprite->layer = layer;
}

NodeRef NodeTools::CloneObject(NodeRef obj) {
    return obj->clone(obj->parent());
}

NodeRef NodeTools::CreateCopyObject(NodeRef sObj) {
    const NodeRef copy = CloneObject(sObj);
    copy->setParent(nullptr);
    // Set after detaching, so the plain local value counts: under a parent scaled by 2, an
    // original with local scale 1 looks twice as large as its copy.
    copy->localScale = sObj->localScale;
    return copy;
}

NodeRef NodeTools::CreateCopyObjectShadow(NodeRef sObj) {
    return CreateObjectShadow(CreateCopyObject(sObj));
}

// Changes the given node in place and returns it, so pass a copy to keep the original's colours.
// Only descendants are reached: a sprite on the node itself is not blackened.
NodeRef NodeTools::CreateObjectShadow(NodeRef sObj) {
    TransShadowAllChildren(sObj, {0, 0, 0});
    SetMaskInteractionAllChildren(sObj);
    return sObj;
}

void NodeTools::ChangeObjectPosX(NodeRef obj, float posX) {
    // These are world coordinates; y and z are read back so that only x changes.
    const Vec3 old = obj->position();
    obj->setPosition({posX, old.y, old.z});
}

void NodeTools::ChangeObjectPosY(NodeRef obj, float posY) {
    const Vec3 old = obj->position();
    obj->setPosition({old.x, posY, old.z});
}

void NodeTools::AnimePlay(Ref<Animator> anim) {
    // The enabled flag doubles as the paused state, which AnimePause sets by clearing it.
    if (anim->enabled) return;
    anim->enabled = true;
    for (const AnimationState& state : anim->states) {
        // Only the first state found playing is played again; if there is none, the animator is
        // merely enabled.
        if (anim->isPlaying(state.name)) return anim->play(state.name);
    }
}

void NodeTools::AnimePause(Ref<Animator> anim) {
    anim->enabled = false;
}
