#pragma once

#include "platform/scene_node.h"

/// Shows the node at `index` and hides the others; an index outside the list hides them all. Gaps are skipped.
template <class Nodes> void ShowOnly(const Nodes& nodes, int index) {
    int at = 0;
    for (const NodeRef& node : nodes) {
        if (node) node->setActive(at == index);
        ++at;
    }
}
