#pragma once

#include "platform/ref.h"
#include "platform/table.h"

/// Ten nodes that event scripts address by an id of their own. Flows also park their open windows here.
class ExtraObjects {
public:
    static constexpr int EX_OBJECT_MAX = 10;
    /// Every slot is taken by another id.
    static constexpr int NO_EX_SLOT = -1;
    /// The one kind that makes a node: a picture.
    static constexpr int EX_KIND_SPRITE = 99;

    int entryExObject(int oid, int kind, int value);
    /// The slot of that id; an id not seen before takes the first slot without a node.
    int getExObjNum(int oid);
    void removeExObject(int oid);

    Table<NodeRef, EX_OBJECT_MAX> exObj;
    Table<int, EX_OBJECT_MAX> exObjID;
    int lastEntriedObject = 0;
};
