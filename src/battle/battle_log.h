#pragma once

#include "platform/scene_node.h"

class TamLib_Message;

/// The four rows under the stage. Lines are gathered during a frame and handed to the window at its end.
class BattleLog {
public:
    /// `waitMark` shows while a long text waits for a tap.
    BattleLog(NodeRef window, NodeRef waitMark);

    void EntryBattleLog(const std::string& line);
    void Clear() { EntryBattleLog("%c"); }
    /// The next lines replace what the window shows.
    void Restart() { isMesReset = true; }
    bool IsTyping() const;

    void Type(bool isTapped);
    void Flush();
    void Draw();

private:
    Ref<TamLib_Message> battleMes;
    NodeRef waitMark;
    std::string bMes;
    bool isMesReset = true;
};
