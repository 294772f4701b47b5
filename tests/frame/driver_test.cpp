/*
 * Tests the boot, the full restart, the touch lock and the list of template objects on the real
 * services. The constructor loads the start scene and runs a single frame, which is enough to
 * build the services but leaves the next scene still to come. Tests that need a quiet game call
 * replaceGame first, then count frames exactly.
 */
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/prefab_object.h"
#include "frame/services.h"
#include "support/test_engine.h"

/// The real boot, stopped in the frame in which it has built the services.
class DriverTest : public EngineTest {
protected:
    DriverTest() {
        running.scene.load("GameStart");
        runFrames();
    }

    /// Keeps the game manager's states out of what a test measures.
    void replaceGame() {
        runFrames();
        GP::gp->node->add<GameProc>()->init();
    }
};

TEST_F(DriverTest, TheFirstBootOpensTheLogoBehindABlackCover) {
    ASSERT_TRUE(GP::isInited);
    EXPECT_EQ(GP::gFad->screenBlackNow[0], GFad::BLACK);
    EXPECT_EQ(GM->nowGameEvent, INIT_GAME);
    runFrames();
    EXPECT_EQ(running.scene.currentName(), "LogoScene");
    EXPECT_EQ(GP::gameFrameCount, 1);
}

TEST_F(DriverTest, AFullRestartBuildsNewServicesAndKeepsTheVariables) {
    runFrames(3);
    GP::t[3] = 7;
    const Ref<TamLib_System> oldSystem = GP::gSys;
    GM->ResetApp();
    runFrames();
    // The old service is destroyed, so the reference kept to it reads as empty.
    EXPECT_FALSE(oldSystem);
    ASSERT_TRUE(GP::isInited);
    EXPECT_EQ(GP::gFad->screenBlackNow[0], GFad::CLEAR);
    runFrames(3);
    EXPECT_EQ(running.scene.findAll<GP>().count(), 1);
    EXPECT_EQ(GP::t[3], 7);
}

// The lock lasts 30 frames: 4, 1 and 24 leave it on after 29, and the next frame ends it.
TEST_F(DriverTest, TouchIsOffWhileTheMessageLockCountsDownButTheBackKeyWorks) {
    replaceGame();
    GP::gMes->setMessage("", "a long line%w", nullptr);
    GP::gEvt->globalMessageWait = 30;
    running.input.pressFinger(0, {100, 100});
    running.input.releaseFinger(0, {100, 100});
    runFrames(4);
    // One letter appears per frame. The finger's tap would have completed the line if it had been
    // let through.
    EXPECT_EQ(GP::gMes->dispString(0), "a lo");
    running.input.pressBackKey();
    runFrames();
    EXPECT_TRUE(GP::gMes->isWaiting);

    const long long created = running.scene.nodesCreated();
    runFrames(24);
    // A message that merely waits must not create nodes frame after frame.
    EXPECT_EQ(running.scene.nodesCreated(), created);
    EXPECT_FALSE(GP::gSys->isEnableTouch);
    runFrames();
    EXPECT_TRUE(GP::gSys->isEnableTouch);
}

TEST_F(DriverTest, ATemplateObjectIsLinkedOnceAndUnlinkedWithItsNode) {
    replaceGame();
    const Ref<PrefabObject> early = SceneNode::create("early")->add<PrefabObject>();
    // Enters the object by hand before its first frame, which must not link it a second time.
    GM->entryPrefabList(early->node);
    const Ref<PrefabObject> late = SceneNode::create("late")->add<PrefabObject>();
    late->node->add<PrefabObject>();
    runFrames();
    EXPECT_EQ(early->next, late);
    EXPECT_EQ(late->prev, early);

    // Taken before the node is destroyed, because late can't be asked for its neighbour
    // afterwards.
    const Ref<PrefabObject> after = late->next;
    Destroy(late->node);
    runFrames();
    EXPECT_EQ(early->next, after);
    EXPECT_EQ(after->prev, early);
}
