#pragma once

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "playthrough/playthrough.h"
#include "playthrough/screen.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

/// Plays on until a loading ends: true in the room, false when it is held by a question or a word to the player.
inline bool WaitForTheRoomOrAQuestion(Player& player) {
    player.waitUntil([] { return isRoomUp() || isLoadingHeld(); }, "the room or a question");
    return isRoomUp();
}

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
