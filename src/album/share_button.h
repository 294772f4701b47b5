#pragma once

#include "platform/scene_node.h"

/// Hands a photo to the share sheet.
class GOS_ShareButton : public NodeScript {
public:
    /// Saves the game and holds resets off, since sharing may leave the app. An empty path shares nothing.
    void SharePhoto2(const std::string& path);
    /// For each frame of the phase that waits, with `eventTimer` from 0. True once resets are allowed again.
    bool WaitForSheet() const;

    bool isSharing = false;

private:
    FrameTask TakeScreenshotAndShare2Task(std::string path);
};
