#pragma once

#include <string>

#include "platform/ref.h"
#include "platform/table.h"

class GOS_ScrollBoard;

/// What a row of an event list starts.
struct DebugScript {
    std::string file, name;
    int buttonValue = 0;
};

/// Fills the boards that the debugger panel opens.
class DebugBoards {
public:
    /// A page of `count` event flags from `index` on.
    void InitQuestFlag(NodeRef board, int index, int count) const;
    void SetEventDebugList();
    void SetQuestEventDebugList();
    void SetBattleEventDebugList();
    void SetQuestDebugList() const;
    void SetPatrolState() const;
    void SetCastDebugBoard() const;
    void SetCastTimeList(GOS_ScrollBoard& board, int id, int state, int stayTime, int stayTimeMax) const;

    /// Marks a find as made, and the duties that it leads to as not cleared.
    void debug_off_notifs(int n) const;
    /// The same for all the finds that the story depends on.
    void DebugRecheckDogNotifs() const;

    /// The rows of the open event list.
    List<DebugScript> debugEventList;
};
