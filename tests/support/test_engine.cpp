#include "support/test_engine.h"

void EngineTest::TearDown() {
    EXPECT_EQ(logging::takeFailures(), std::vector<std::string>());
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) running.runFrame();
}
