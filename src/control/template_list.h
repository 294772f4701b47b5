#pragma once

#include "platform/ref.h"

#include <string>

class PrefabObject;

/// Keeps every template object in one list, nearest first, and steps it twice a frame.
class TemplateList {
public:
    /// Starts a new, empty list.
    void initPrefabObject();

    /// Makes the template at a full resource path and links it at once. Its root must carry a PrefabObject.
    NodeRef entryPrefabObject(const std::string& path, float x, float y, float z);
    /// Makes "Prefabs/" + path. Its objects link themselves when they begin.
    NodeRef CreatePrefabObject(const std::string& path, float x, float y, float z);
    /// Links the node's PrefabObject behind the listed objects of its depth.
    NodeRef entryPrefabList(NodeRef listed);
    /// The first listed object that is deeper than the node, or the tail.
    Ref<PrefabObject> GetInsertGObject(NodeRef listed) const;

    /// Leaves the object's own links, so that a pass standing on it can go on.
    void removeFromPrefabList(Ref<PrefabObject> object);
    /// Unlinks the object and destroys its node, once.
    void deletePrefabObject(Ref<PrefabObject> object);
    void deletePrefabObjectFromName(const std::string& name);
    void deleteAllPrefabObjects();
    /// False when the object's parent has been destroyed.
    bool checkParent(Ref<PrefabObject> object) const;

    /// The first pass: Proc of every active object, and the removals.
    void checkPrefabProc();
    /// The second pass: AfterProc of every active object.
    void checkPrefabAfterProc();

    NodeRef go_preObject_start, go_preObject_end;
    Ref<PrefabObject> preObject_start, preObject_end;
    bool prefabObjectToInitDone = false;
};
