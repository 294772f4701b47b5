/*
 * Compares untaken logged failures with an empty list so that a mismatch prints them, and sets
 * SDL's driver variable, which must precede its video start.
 */
#include "support/test_engine.h"

void EngineTest::TearDown() {
    EXPECT_EQ(logging::takeFailures(), std::vector<std::string>());
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) running.runFrame();
}

TestDeviceOptions halfSizeWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {.width = 1080, .height = 1920, .window = Vec2(540, 960)};
}
