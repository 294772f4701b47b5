#include "frame/prefab_object.h"

#include "control/game_manager.h"
#include "frame/gp.h"
#include "platform/script_type.h"

SCRIPT_TYPE(PrefabObject, NodeScript) {
    STORED(gType, exData, exObect);
}

void PrefabObject::begin() {
    // One that was deleted before it began must stay deleted: its links are stale.
    if (!GP::isInited || node->isDying()) return;
    CheckPrefabList();
    isDeleted = false;
}

void PrefabObject::CheckPrefabList() {
    // The list knows a node by its first PrefabObject, which must not be linked twice.
    const Ref<PrefabObject> listed = get<PrefabObject>();
    if (!listed->prev && !listed->next) GM->entryPrefabList(node);
}

void PrefabObject::onDestroyed() {
    if (GM) GM->deletePrefabObject(this);
}
