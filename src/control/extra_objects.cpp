/*
 * Keeps nodes in ten slots that are looked up by a script's own id, with getExObjNum as the shared
 * lookup for adding and removing.
 */
#include "control/extra_objects.h"

#include "control/game_manager.h"
#include "platform/scene_node.h"

int ExtraObjects::entryExObject(int oid, int kind, int /*value*/) {
    const int slot = getExObjNum(oid);
    if (slot == NO_EX_SLOT) return slot;
    if (kind == EX_KIND_SPRITE) {
        exObj[slot] = GM->CreatePrefabObject("spriteImage", 0, 300, -86);
        exObj[slot]->localScale = {1, 1};
        exObj[slot]->setActive(true);
    }
    return lastEntriedObject = slot;
}

int ExtraObjects::getExObjNum(int oid) {
    int firstFree = NO_EX_SLOT;
    for (int slot = 0; slot < EX_OBJECT_MAX; ++slot) {
        // An id's own slot wins even without a node, so the free slot is claimed only after the
        // whole table is searched.
        if (exObjID[slot] == oid) return slot;
        if (firstFree == NO_EX_SLOT && !exObj[slot]) firstFree = slot;
    }
    if (firstFree != NO_EX_SLOT) exObjID[firstFree] = oid;
    return firstFree;
}

void ExtraObjects::removeExObject(int oid) {
    if (const int slot = getExObjNum(oid); slot != NO_EX_SLOT) Destroy(exObj[slot]);
}
