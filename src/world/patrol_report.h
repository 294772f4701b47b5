#pragma once

#include "platform/ref.h"
#include "platform/table.h"

/// Fills the duty screen's list of found notices, and the two windows that open from it.
class PatrolReport {
public:
    /// Also counts the treasures in the list.
    void SetNotifList();
    /// For a script that takes the player from the list straight back to the room.
    void HideNotifList();
    /// Opens the popup of find `val`, and enters the phase that reads it or that deals with its old map.
    void SetMimawariReport(int val, int dogNumber);
    /// Lists the counted treasures on a scroll board; returns what they sell for.
    int SetBoardGetSachi(NodeRef boardObj);

    Table<int, 100> notifGetItems; ///< by treasure id: how many the list holds
    int notifGetSachiCount = 0;
    int getFoundItem = 0;    ///< the item of the find in the popup
    int lastSelectValue = 0; ///< the place of its notice
};
