#pragma once

#include "platform/scene_node.h"

/// Base of every object made from a template. The game manager keeps them in a list, near to far, and steps them.
class PrefabObject : public NodeScript {
public:
    enum class GOBJ_TYPE { NONE, BUTTON };

    /// Joins the list, unless its maker has linked it already. An override calls this one.
    void begin() override;
    void onDestroyed() override;
    void CheckPrefabList();

    /// Each frame while the node is active; false deletes the object.
    virtual bool Proc() { return true; }
    /// Each frame, after every object's Proc.
    virtual void AfterProc() {}

    /// Both empty while it is not linked.
    Ref<PrefabObject> next, prev;
    bool isDeleted = false;

    GOBJ_TYPE gType = GOBJ_TYPE::NONE;
    /// Free for whoever uses the template.
    Table<int, 4> exData;
    /// Nodes of the template that its user reaches by index.
    List<NodeRef> exObect;
};
