/*
 * Lists the fields of both room scripts for the script system, and gathers a character's pose
 * nodes into tables.
 */
#include "room/figures.h"

#include "platform/script_type.h"

SCRIPT_TYPE(GOS_InuObject, NodeScript) {
    STORED(rootObject);
    OPTIONAL(p00, p00ex01, p00ex02, p01, p01ex01, p02, p02ex01, p03, p03ex01, p04, p05, p06, p07, p08, tapRootObject);
    OPTIONAL(tr_p00, tr_p00ex01, tr_p00ex02, tr_p01, tr_p01ex01, tr_p02, tr_p02ex01, tr_p03, tr_p03ex01, tr_p04, tr_p05,
             tr_p06, tr_p07, tr_p08);
}

// Both lists must keep the same order, since a pose and its tap rectangle share an index: p01 is
// at 3, after p00ex02.
void GOS_InuObject::SetInit() {
    action = {{p00, p00ex01, p00ex02, p01, p01ex01, p02, p02ex01, p03, p03ex01, p04, p05, p06, p07, p08}};
    touchRect = {{tr_p00, tr_p00ex01, tr_p00ex02, tr_p01, tr_p01ex01, tr_p02, tr_p02ex01, tr_p03, tr_p03ex01, tr_p04,
                  tr_p05, tr_p06, tr_p07, tr_p08}};
}

SCRIPT_TYPE(GOS_EVENT_FACE, NodeScript) {
    STORED(faces, windows);
}
