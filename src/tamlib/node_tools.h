#pragma once

#include "platform/renderers.h"

class Animator;

/// Places, copies, shows and recolours whole groups of nodes. The "AllChildren" forms act on every descendant, active
/// or not, but not on the node itself.
class NodeTools {
public:
    /// An instance of "Prefabs/" + name at a world position. Throws when there is no such template.
    static NodeRef createPrefab(const std::string& name, Vec3 pos, bool isActive, NodeRef parent = nullptr);
    static NodeRef createPrefab(const std::string& name, float x, float y, float z, bool isActive,
                                NodeRef parent = nullptr);

    static void SetActiveAllChildren(NodeRef obj);
    static void SetUnActiveAllChildren(NodeRef obj);
    static void TransShadowAllChildren(NodeRef obj, Color cCol);
    /// Sprites and labels show only inside masks.
    static void SetMaskInteractionAllChildren(NodeRef obj);
    static void SetSpriteAlphaAllChildren(NodeRef obj, float alpha);
    /// Switches between the plain and the whitening material.
    static void ChangeMaterialAllChildren(NodeRef obj, bool whitening);
    static void SetSpriteSortLayerAllChildren(NodeRef obj, SortingLayer layer);
    static void SetSpriteSortLayer(NodeRef obj, SortingLayer layer);

    /// A copy beside the original.
    static NodeRef CloneObject(NodeRef obj);
    /// A copy at the top of the scene, at the original's world position and with its local scale.
    static NodeRef CreateCopyObject(NodeRef sObj);
    /// A silhouette, black and masked: of a copy, and of the node itself.
    static NodeRef CreateCopyObjectShadow(NodeRef sObj);
    static NodeRef CreateObjectShadow(NodeRef sObj);

    static void ChangeObjectPosX(NodeRef obj, float posX);
    static void ChangeObjectPosY(NodeRef obj, float posY);
    static void ChangePosition(NodeRef obj, float x, float y, float z) { obj->setPosition({x, y, z}); }
    static void ChangeLocalPosition(NodeRef obj, float x, float y, float z) { obj->localPosition = {x, y, z}; }
    static void ChangeLocalPositionX(NodeRef obj, float x) { obj->localPosition.x = x; }
    static void ChangeLocalScale(NodeRef obj, float x, float y, float /*z*/ = 1) { obj->localScale = {x, y}; }

    /// Restarts a paused animator's state; one that is playing is left alone.
    static void AnimePlay(Ref<Animator> anim);
    static void AnimePause(Ref<Animator> anim);

    // Between the world and the hit boxes of scene objects: 640 x 960 from the top left.
    static constexpr float BOX_PIXELS_PER_UNIT = 100;
    static constexpr float transScaleX(float tx) { return (tx + 3.2f) * BOX_PIXELS_PER_UNIT; }
    static constexpr float transScaleY(float ty) { return (4.8f - ty) * BOX_PIXELS_PER_UNIT; }
    static constexpr float transBackScaleX(float tx) { return (tx - 320) / BOX_PIXELS_PER_UNIT; }
    static constexpr float transBackScaleY(float ty) { return (480 - ty) / BOX_PIXELS_PER_UNIT; }
};
