#pragma once

#include "platform/ref.h"

/// The events that start by themselves in the room, and what their scripts can ask of it.
class RoomEvents {
public:
    /// Each starts the first due event of its list; true when one started.
    bool CheckStartRoomEvent();
    bool CheckMainRoomEvent();

    void SetFocusRoom(int focusX);

    /// 1 ties the tutorials' spotlight to the food bowl; anything else to the screen.
    void SetBlackHollParent(int num);
    void SetBlackHoll(int x, int y, int sizeW, int sizeH);
    void RemoveBlackHoll();

    // The small panels of the guide and of a tapped dog
    void EntryYatsuCommand();
    void RemoveYatsuCommand();
    void SetWancommand(int dogNumber);

    NodeRef hollParent;
    NodeRef blackHollObj;
};
