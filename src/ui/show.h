#pragma once

#include "platform/scene_node.h"

// Screens are held as nodes or as scripts; these switch either.

inline NodeRef NodeOf(NodeRef node) {
    return node;
}

template <class T> NodeRef NodeOf(Ref<T> script) {
    return script ? script->node : nullptr;
}

template <class T> void Show(Ref<T> object, bool isShown = true) {
    NodeOf(object)->setActive(isShown);
}

/// What is not there counts as hidden.
template <class... T> void Hide(Ref<T>... objects) {
    for (NodeRef node : {NodeOf(objects)...})
        if (node) node->setActive(false);
}

/// Shows the entry at `index` and hides the others; an index outside the list hides them all. Gaps are skipped.
template <class Objects> void ShowOnly(const Objects& objects, int index) {
    int place = 0;
    for (const auto& object : objects) {
        if (object) Show(object, place == index);
        ++place;
    }
}
