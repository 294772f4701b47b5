#pragma once

// Scripts that do little more than name some nodes of their template.

#include "frame/prefab_object.h"
#include "platform/label.h"

class GOS_LRButton : public NodeScript {
public:
    NodeRef buttonLeft, buttonRight;
};

class GOS_MAinDogIconColors : public NodeScript {
public:
    List<NodeRef> dogIconImage;
};

/// Marks a node that is only a note in its template.
class memo : public NodeScript {};

class DispNumbers : public NodeScript {};

class DD_StatusDisp : public PrefabObject {
public:
    void begin() override;

    Ref<Label> statusText;
    NodeRef DispWindow, SwitchButton;
};
