#pragma once

#include "platform/scene_node.h"

/// Fits its node's camera to the design screen. It belongs in scenes loaded after the boot.
class GMainCamera final : public NodeScript {
public:
    void begin() override { ResetCameraPosition(); }
    void ResetCameraPosition();

    /// When false, most of a very tall screen's extra height goes above the design screen.
    bool cameraCentering = true;
    float addY = 0;
};
