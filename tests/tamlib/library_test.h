#pragma once

#include "frame/services.h"
#include "support/test_engine.h"

/// The library's services on a bare node, without the driver or a game.
class LibraryTest : public EngineTest {
protected:
    LibraryTest() {
        setCurrentLanguage(Language::Japanese);
        host->add<Camera>();
    }

    /// The labels on screen, from the top down and from left to right.
    List<Ref<Label>> shownLabels() const {
        List<Ref<Label>> labels = running.scene.findAll<Label>();
        std::erase_if(labels, [](const Ref<Label>& label) { return !label->node->activeInHierarchy(); });
        std::ranges::sort(
            labels, {}, [](const Ref<Label>& label) { return std::pair(-label->bounds().max().y, label->bounds().x); });
        return labels;
    }

    NodeRef host = SceneNode::create("host");
    Ref<TamLib_Graphics> g = host->add<TamLib_Graphics>();
    Ref<TamLib_System> gSys = host->add<TamLib_System>();
};
