/*
 * Lists the template fields of the goods scripts and prepares their lookup tables.
 */
#include "room/goods_scripts.h"

#include "platform/script_type.h"
#include "ui/show.h"

SCRIPT_TYPE(GoodsState, NodeScript) {
    STORED(goodsImage, goodsStates);
}

SCRIPT_TYPE(GoodsPosition, NodeScript) {
    STORED(goodsPoses);
}

SCRIPT_TYPE(GoodsAction, NodeScript) {
    STORED(s00);
    OPTIONAL(s01, s02, s03, s11, s12, s21, s22, s31, m00, m20, m30, g60, g70, mg110, metaMark);
}

void GoodsAction::InitObject() {
    // The position here is the action number, and it differs from the order of the fields: index 4
    // is `m00` and index 8 is `s11`.
    goodsAction = {{s00, s01, s02, s03, m00, m20, g60, g70, s11, s12, s21, s22, s31, m30, mg110}};
    if (metaMark.empty())
        for (const NodeRef anchor : goodsAction)
            metaMark.push_back(anchor ? anchor->findChild("meta_marker") : nullptr);
    // A shorter list from the template is padded to 15 entries, one per action.
    metaMark.resize(ACTION_COUNT);
}

SCRIPT_TYPE(GOS_GoodsPosition, NodeScript) {
    STORED(bookingPosition, spotID, noneGoodsNumber, kankyo);
    OPTIONAL(area_ok, area_ng);
}

void GOS_GoodsPosition::Setup(int setNumber) {
    if (setNumber != 0) return;
    Show(area_ok);
    Hide(area_ng);
}
