#pragma once

#include <string>

#include "frame/prefab_object.h"

class buttonAction;
class GOS_ScrollBoard;
class SpriteRenderer;

/// The scrolling window around a help page.
class GOS_HelpWindow final : public NodeScript {
public:
    /// Shows the page template "Prefabs/<path>", or its English twin "<path>_E". A page's root has a
    /// SpriteRenderer that gives its size, and a DD_HelpText.
    void SetText(const std::string& path);

    Ref<GOS_ScrollBoard> board;
    NodeRef closeButton;
    Ref<buttonAction> closeButtonAction;
};

/// The root of a help page. The labels named in `exObect` get their placeholders filled.
class DD_HelpText final : public PrefabObject {
public:
    /// A page that has one replaces the window's close button with it.
    Ref<buttonAction> doneButton;
};

/// Hangs a page that is taller than the window from the window's top.
class DD_HelpWindow final : public NodeScript {
public:
    void begin() override;

    Ref<SpriteRenderer> sprr;
    float BaseWindowSize = 880;
};
