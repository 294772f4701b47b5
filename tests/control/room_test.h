#pragma once

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "playthrough/playthrough.h"

#include <gtest/gtest.h>

/// The real game, idle in the room of a new duty-mode save.
class RoomTest : public testing::Test {
protected:
    explicit RoomTest(const TestDeviceOptions& options = {}) : play(options, {}) {
        play.runFile("tests/playthroughs/common/free_play.play");
    }

    void WaitUntilIdle() {
        player.waitUntil([&] { return play.number("idle") != 0; }, "the idle room");
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << player.describeState();
    }
    static Bytes SaveFile() { return engine().files.read(SaveDataManager::fileName, SaveData::IMAGE_SIZE).value(); }

    Playthrough play;
    Player& player = play.player;
};
