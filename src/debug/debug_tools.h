#pragma once

#include <string>
#include <vector>

#include "data/game_enums.h"
#include "platform/ref.h"

class Label;

/// Debug mode and its switches. Nothing here is saved; all of it outlasts a soft reset.
class DebugTools {
public:
    /// True when a typed name is one of the debug words, which has then taken effect.
    bool CheckDebugCommand(const std::string& name);
    /// The words that `CheckDebugCommand` takes; they are longer than a name.
    std::vector<std::string> DebugWords() const;
    /// Acts on this frame's button, in every phase of the room. True while the debugger panel is open.
    bool CheckDebugs();
    /// Logs a status record. "DogStatus" is the only kind.
    void DebugPrint(const std::string& kind, int index) const;
    /// Writes the frame rate and the phase into the overlay.
    void subProcDebugDisplay();

    int isDebugCommandOn = 0;
    bool isDebuggerActive = false;
    bool isGuestDebug = false; ///< visitors come often and rest briefly
    bool isDebug_NewGuestCome = false;
    bool isDebugNormalFoodFull = alldebugOn;
    bool isDeubgUpload = false;
    bool isAutoMessage = alldebugOn;
    bool enableDebugDisplay = false;

    NodeRef DebugFieldObject;
    Ref<Label> debugFps, debugPhase;

private:
    double ctime = 0; ///< when the frame rate was last written
};
