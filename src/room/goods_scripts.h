#pragma once

// A goods item is two templates: a structure that says where its seats are, and inside it the item's looks.

#include "platform/scene_node.h"

/// On a structure's root.
class GoodsState : public NodeScript {
public:
    static constexpr int SHOWN_STATE = 0;
    static constexpr int SEATS_STATE = 1; ///< carries the GoodsPosition

    NodeRef goodsImage; ///< the looks hang here
    List<NodeRef> goodsStates;
};

class GoodsPosition : public NodeScript {
public:
    List<NodeRef> goodsPoses; ///< by seat number
};

/// On the root of an item's looks: one anchor for each GoodsActionID that it has; `s00` is the idle look.
class GoodsAction : public NodeScript {
public:
    static constexpr int ACTION_COUNT = 15;

    /// Fills `goodsAction` and `metaMark`.
    void InitObject();

    NodeRef s00, s01, s02, s03, s11, s12, s21, s22, s31, m00, m20, m30, g60, g70, mg110;
    Table<NodeRef, ACTION_COUNT> goodsAction;
    /// Per action, a figure's offset from its seat: the anchor's child "meta_marker", unless the template lists them.
    List<NodeRef> metaMark;
};

/// The marker of a spot in the room.
class GOS_GoodsPosition : public NodeScript {
public:
    /// 0 marks the spot as one that can be chosen.
    void Setup(int setNumber);
    /// A marker stays where the template has it.
    void SetPosition() {}

    List<NodeRef> bookingPosition; ///< the markers of the small spots that a large one covers
    NodeRef area_ok, area_ng;
    int spotID = 0;
    int noneGoodsNumber = 0; ///< what stands here while the player has put nothing
    int kankyo = 0;
};
