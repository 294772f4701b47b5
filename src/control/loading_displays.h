#pragma once

#include <string>

#include "platform/scene_node.h"

class GOS_ItemIcon;
class Label;

/// The loading scene's progress: a count while data is read, a bar while the world catches up.
class GOS_LoadProgress final : public NodeScript {
public:
    void begin() override;
    void tick() override { ReadLoadCount(); }

    Ref<Label> textSc;
    NodeRef proBar;

private:
    void ReadLoadCount();
};

/// The filling of the bar; it grows from its left end.
class GOD_dogProgress final : public NodeScript {
public:
    void begin() override;
    void tick() override;

private:
    void ResetDisp(float part);

    float maxWidth = 0;
};

/// The dog in the corner of the loading scene.
class GOS_LoadingDisp final : public NodeScript {
public:
    void begin() override;

    NodeRef dogPos;
};

class DD_LoadSceneObject final : public NodeScript {
public:
    NodeRef connectLoadingDisp;
};

/// The loading scene's own banner, since the shared one does not exist yet. It stays until it is hidden.
class DD_SystemMessageWindow final : public NodeScript {
public:
    /// Returns the window's width.
    float DispMessage(const std::string& text, int rows);

    Ref<Label> sysMesText;
    NodeRef sysMesWindow;
};

class GOD_ErrorMessage final : public NodeScript {
public:
    void begin() override;

    Ref<Label> text;
};
