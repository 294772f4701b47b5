#pragma once

#include "platform/platform.h"
#include "playthrough/test_device.h"

#include <gtest/gtest.h>

/// A running engine with an empty scene, an empty data folder and a simulated clock.
/// The test fails if a failure was logged that it did not take with logging::takeFailures.
/// To test inside the real game, see Player in playthrough/player.h.
class EngineTest : public testing::Test {
protected:
    void TearDown() override;
    void runFrames(int count = 1);

    TestDevice device;
    Engine running{device.describe()};
};

/// A window half the size of the game's screen, as the game opens on most displays, drawn by a graphics driver without
/// a display. A photo is drawn at twice its scale.
TestDeviceOptions halfSizeWindow();
