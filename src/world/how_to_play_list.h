#pragma once

#include "platform/scene_node.h"

/// The help topics. Version 1 has the mirror among them.
class DD_HowToPlayList : public NodeScript {
public:
    void SetVersion(int version);

    List<NodeRef> helpVersion;
};
