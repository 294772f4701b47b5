#pragma once

#include "platform/label.h"

/// The mark in the lower right corner that shows for a moment after each save.
class GOS_DispAutoSave : public NodeScript {
public:
    void begin() override;
    void tick() override;

    NodeRef disps;
};

/// Writes the value of one option on its button.
class GOS_NitifGohan : public NodeScript {
public:
    enum Option : int { NOTICE = 0, CHILD_LOCK = 2, ROOM_SPEED = 3 };

    void SetText();
    void onShown() override { SetText(); }
    void tick() override { SetText(); }

    Ref<Label> text;
    Option checkGenre = NOTICE;
};

/// The guests' talismans, of which one is shown.
class GOS_SenjaFuda : public NodeScript {
public:
    void SetFuda(int fudaNum);
    /// 0 is the middle, 1 beside the guest.
    void ResetPosition(int posNum);

    List<NodeRef> fudaImage; ///< by guest number
};

/// Shows something while one of the white dogs is visiting.
class GOS_WhiteDogDisp : public NodeScript {
public:
    void onShown() override { tick(); }
    void tick() override;

    bool isA = false; ///< which of the two
    NodeRef dispObj;
};
