#pragma once

#include "platform/label.h"

/// The whistle's menu; it keeps the number of charges up to date.
class DD_InubueMenu : public NodeScript {
public:
    void onShown() override { tick(); }
    void tick() override;

    Ref<Label> nokoriText;
};

/// The whistle's power: one arc for each charge, three to the circle.
class GOS_CircleGauge : public NodeScript {
public:
    void onShown() override { SetPowerValue(); }
    void tick() override { SetPowerValue(); }
    void SetPowerValue();

    Table<Ref<SpriteRenderer>, 3> circleImage;
};

/// The button of one guest who can be called.
class GOS_ButtonToCallGuest : public NodeScript {
public:
    void onShown() override;
    void tick() override { CheckGrayOut(); }
    /// Covers the button while its guest is in the room.
    void CheckGrayOut();

    int guestID = 0;
    NodeRef grayout;
    Ref<Label> guestName;
};
