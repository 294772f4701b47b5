#pragma once

#include "ui/show.h"

/// The picture of a duty's `iconGenre` (content/parts/world/work_icon.yaml).
class GOS_WorkIcon : public NodeScript {
public:
    void SetOnIcon(int num) { ShowOnly(icons, num); }

    List<NodeRef> icons;
};
