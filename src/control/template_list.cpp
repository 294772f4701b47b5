/*
 * Keeps PrefabObjects in a doubly linked list, placed by their z at the moment of linking, and
 * steps them from the head on. The links live in the objects themselves, between two sentinels
 * that mark head and tail. initPrefabObject has to run before any linking, because the insertion
 * walk starts at the head. Deletion unlinks an object but leaves its own next, which the two
 * passes follow onwards.
 */
#include "control/template_list.h"

#include "control/game_manager.h"
#include "frame/prefab_object.h"
#include "platform/platform.h"

#include <stdexcept>

namespace {

NodeRef Instantiate(const std::string& path, Vec3 position) {
    const NodeTemplate* stored = NodeTemplate::load(path);
    if (!stored) throw std::runtime_error("no template " + path);
    return stored->instantiate(position);
}

NodeRef MakeSentinel(const std::string& name) {
    const NodeRef sentinel = SceneNode::create(name);
    sentinel->add<PrefabObject>();
    GM->DontDestroyOnMyLoadSetAll(sentinel);
    return sentinel;
}

/// A pass can still reach a deleted object through the stale link of the one before it.
bool IsStepped(const PrefabObject& object) {
    return !object.isDeleted && object.node->activeInHierarchy();
}

} // namespace

void TemplateList::initPrefabObject() {
    go_preObject_start = MakeSentinel("preObject_start");
    go_preObject_end = MakeSentinel("preObject_end");
    preObject_start = go_preObject_start->get<PrefabObject>();
    preObject_end = go_preObject_end->get<PrefabObject>();
    preObject_start->next = preObject_end;
    preObject_end->prev = preObject_start;
    prefabObjectToInitDone = true;
}

NodeRef TemplateList::entryPrefabObject(const std::string& path, float x, float y, float z) {
    const NodeRef made = Instantiate(path, {x, y, z});
    made->setActive(true);
    return entryPrefabList(made);
}

NodeRef TemplateList::CreatePrefabObject(const std::string& path, float x, float y, float z) {
    Log("Create Prefab object : Prefabs/{}", path);
    return Instantiate("Prefabs/" + path, {x, y, z});
}

NodeRef TemplateList::entryPrefabList(NodeRef listed) {
    const Ref<PrefabObject> object = listed->get<PrefabObject>();
    if (!object) throw std::runtime_error(listed->path() + " carries no PrefabObject");
    const Ref<PrefabObject> deeper = GetInsertGObject(listed);
    // deeper->prev is overwritten last, because the two steps before it still read it to find the
    // left neighbour. The sentinels guarantee a neighbour on both sides.
    object->next = deeper;
    object->prev = deeper->prev;
    deeper->prev->next = object;
    deeper->prev = object;
    return listed;
}

// Equal depths are stepped over: with z values 1, 2, 2, 5 in the list, a node at 2 stops at the 5
// and goes in before it. A later change of z does not move an object that is already linked.
Ref<PrefabObject> TemplateList::GetInsertGObject(NodeRef listed) const {
    const float z = listed->position().z;
    Ref<PrefabObject> at = preObject_start->next;
    while (at != preObject_end && at->node->position().z <= z) at = at->next;
    return at;
}

void TemplateList::removeFromPrefabList(Ref<PrefabObject> object) {
    if (object->next) object->next->prev = object->prev;
    if (object->prev) object->prev->next = object->next;
}

void TemplateList::deletePrefabObject(Ref<PrefabObject> object) {
    // Unlinking twice through the stale links could overwrite neighbours that were joined since,
    // so a deleted object is turned away here.
    if (!object || object->isDeleted) return;
    object->isDeleted = true;
    removeFromPrefabList(object);
    Destroy(object->node);
}

void TemplateList::deletePrefabObjectFromName(const std::string& name) {
    if (const NodeRef found = SceneNode::findActive(name)) deletePrefabObject(found->get<PrefabObject>());
}

void TemplateList::deleteAllPrefabObjects() {
    while (preObject_start->next != preObject_end) deletePrefabObject(preObject_start->next);
}

bool TemplateList::checkParent(Ref<PrefabObject> object) const {
    const NodeRef parent = object->node->parent();
    return !parent || !parent->isDying();
}

void TemplateList::checkPrefabProc() {
    if (!prefabObjectToInitDone) return;
    for (Ref<PrefabObject> at = preObject_start->next; at != preObject_end; at = at->next) {
        // An inactive object is kept without running Proc, while a Proc that returns false asks
        // for removal. An object linked during Proc behind the current one is still reached in
        // this pass.
        const bool keep = !IsStepped(*at) || at->Proc();
        if (!keep || !checkParent(at)) deletePrefabObject(at);
    }
}

void TemplateList::checkPrefabAfterProc() {
    if (!prefabObjectToInitDone) return;
    for (Ref<PrefabObject> at = preObject_start->next; at != preObject_end; at = at->next)
        if (IsStepped(*at)) at->AfterProc();
}
