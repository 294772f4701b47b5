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

class GOS_ItemIcon;

/// The loading scene's own banner, since the shared one does not exist yet. It stays until it is hidden, timed or not:
/// the loading hides it when it is done with it.
class DD_SystemMessageWindow final : public NodeScript {
public:
    /// Returns the window's width.
    float DispMessage(const std::string& text, bool timed, int rows);

    /// Hidden by every new text, as on the shared banner.
    Ref<GOS_ItemIcon> sysmesIcon;
    Ref<Label> sysMesText;
    NodeRef sysMesWindow;
    /// The frames that a timed text asks for; nothing counts them down here.
    int systemMesTimer = 0;
};

class GOD_ErrorMessage final : public NodeScript {
public:
    void begin() override;

    Ref<Label> text;
};
