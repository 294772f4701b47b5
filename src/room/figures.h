#pragma once

#include "platform/scene_node.h"

/// A character as it is seen in the room: one node and one tap rectangle for each pose that it has.
class GOS_InuObject : public NodeScript {
public:
    static constexpr int POSE_MAX = 20;

    /// Fills `action` and `touchRect`.
    void SetInit();

    Table<NodeRef, POSE_MAX> action, touchRect; ///< by pose number
    NodeRef rootObject;                         ///< moved by the goods' meta marker
    NodeRef p00, p00ex01, p00ex02, p01, p01ex01, p02, p02ex01, p03, p03ex01, p04, p05, p06, p07, p08;
    NodeRef tapRootObject;
    NodeRef tr_p00, tr_p00ex01, tr_p00ex02, tr_p01, tr_p01ex01, tr_p02, tr_p02ex01, tr_p03, tr_p03ex01, tr_p04, tr_p05,
        tr_p06, tr_p07, tr_p08;
};

/// A speaker's pictures by expression: large ones, and small ones for the talk window.
class GOS_EVENT_FACE : public NodeScript {
public:
    List<NodeRef> faces, windows;
};
