#pragma once

// Small displays that only watch the game.

#include "platform/frame_task.h"
#include "platform/label.h"
#include "platform/renderers.h"

/// The overlay with the scene's name and the phases. It stays until a full restart.
class DebugFieldSC : public NodeScript {
public:
    void begin() override;
    void tick() override;

    Ref<Label> obj_SceneName, obj_NowGameEvent;
    /// Blank unless the game manager's `enableDebugDisplay` is on.
    Ref<Label> debugFps, debugPhase;
};

class DebugLamp : public NodeScript {
public:
    Ref<SpriteRenderer> spr;
    bool isDisp = true;

protected:
    void Light(bool isBright);
};

/// Bright while the game may save itself.
class GOS_DebugDispAutoSave : public DebugLamp {
public:
    void tick() override;
};

/// Bright while a soft reset may happen.
class GOS_DebugDispResetGame : public DebugLamp {
public:
    void tick() override;
};

/// For a node of the loading screen that tells testers their tools are still on: hides it once the room has been
/// built, and at once for everyone else.
class GOS_DebugUpload : public NodeScript {
public:
    void begin() override;
    void tick() override;
};

/// For a test scene: reads from the server's test table, then writes to it.
class GOD_phpChecker : public NodeScript {
public:
    static constexpr const char *URL_SELECT = "test_read2.php", *UP_SELECT = "test_write.php";

    void begin() override;
    void tick() override;
    FrameTask CheckPost(std::string newname);

    Ref<Label> dispText;
    bool isLoadOk = false;

private:
    FrameTask CheckRead();
};
