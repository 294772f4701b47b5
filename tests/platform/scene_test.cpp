/*
 * Checks the order of script callbacks and the lifetime of nodes, handles, scenes and tasks by
 * running frames one step at a time. Each Probe appends its node's name and the callback to one
 * shared string, which the tests compare as a whole or by its end. Hooks on begin and tick let a
 * test act from inside a frame, where creating and destroying nodes is most delicate.
 */
#include "support/test_engine.h"

namespace {

std::string calls;

class Probe : public NodeScript {
public:
    // Both hooks run after their callback is noted, so a hook that throws still leaves its entry
    // in the log.
    std::function<void()> onBegin, onTick;

    void wake() override { note("wake"); }
    void onShown() override { note("shown"); }
    void begin() override {
        note("begin");
        if (onBegin) onBegin();
    }
    void tick() override {
        note("tick");
        if (onTick) onTick();
    }
    void lateTick() override { note("late"); }
    void onDestroyed() override { note("destroyed"); }

private:
    void note(const char* callback) { calls += node->name + "." + callback + " "; }
};

class SceneTest : public EngineTest {
protected:
    // The log is a global that outlives each fixture, so it is emptied before every test.
    SceneTest() { calls.clear(); }
    static Ref<Probe> probe(const char* name, NodeRef parent = nullptr) {
        return SceneNode::create(name, parent)->add<Probe>();
    }
    static std::string takeCalls() { return std::exchange(calls, ""); }
};

TEST_F(SceneTest, AScriptAddedInABeginBeginsBeforeAnythingTicks) {
    // The new script wakes and is shown inside the call that adds it, but its begin waits until
    // a's has returned, and still comes before a.tick.
    probe("a")->onBegin = [] { probe("b"); };
    EXPECT_EQ(takeCalls(), "a.wake a.shown ");
    runFrames();
    EXPECT_EQ(takeCalls(), "a.begin b.wake b.shown b.begin a.tick b.tick a.late b.late ");
}

TEST_F(SceneTest, AHiddenScriptBeginsOnceWhenFirstShown) {
    const NodeRef holder = SceneNode::create("holder");
    holder->setActive(false);
    probe("a", holder);
    runFrames();
    EXPECT_EQ(takeCalls(), "a.wake ");

    // No frame runs between these changes, so the script is shown twice but begins only once, in
    // the frame that follows.
    for (const bool active : {true, false, true}) holder->setActive(active);
    runFrames();
    EXPECT_EQ(takeCalls(), "a.shown a.shown a.begin a.tick a.late ");
}

TEST_F(SceneTest, HandlesHoldUntilTheFrameEndsAndThenThrow) {
    const Ref<Probe> parent = probe("parent"), child = probe("child", parent->node);
    parent->onTick = [&] {
        Destroy(child->node);
        Destroy(parent->node);
        // Destroy only marks the nodes: for the rest of the frame the handles stay valid, and the
        // child even gets its lateTick.
        EXPECT_TRUE(child && child->node->isDying());
    };
    runFrames();
    EXPECT_TRUE(calls.ends_with("child.late child.destroyed parent.destroyed ")) << calls;

    // New nodes may take the places of the dead ones; the old handles must not mistake them for
    // their own.
    probe("reuses the slots");
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->tick(), std::logic_error);
}

TEST_F(SceneTest, AFailureEndsOnlyItsOwnCallback) {
    probe("a")->onTick = [] { Table<int, 2>()[2] = 1; };
    probe("b");
    runFrames();
    EXPECT_TRUE(calls.ends_with("b.tick a.late b.late "));
    EXPECT_EQ(logging::takeFailures().size(), 1u);
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesKeptNodes) {
    const NodeRef goes = probe("goes")->node, kept = SceneNode::create("kept");
    kept->keepAcrossScenes();
    running.scene.load("Test_Drawing");
    EXPECT_TRUE(goes);
    runFrames();
    EXPECT_TRUE(!goes && kept && SceneNode::findActive("masked/inside"));

    kept->keepAcrossScenes(false);
    running.scene.unload("Test_Drawing");
    runFrames();
    EXPECT_TRUE(running.scene.roots().empty());
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    const NodeRef parent = SceneNode::create("parent"), child = SceneNode::create("child");
    parent->localPosition = {100, 0, -5};
    parent->localScale = {2, 2};
    parent->localRotation.z = 90;
    parent->setActive(false);
    child->localPosition = {100, 40, -7};
    child->setParent(parent);

    // The child lies 40 above the parent in the world. Undoing the quarter turn makes that 40
    // along x, and undoing the scale of 2 makes it 20.
    EXPECT_NEAR(child->localPosition.x, 20, 1e-3);
    EXPECT_NEAR((child->position().xy() - Vec2(100, 40)).length(), 0, 1e-3);
    EXPECT_EQ(child->position().z, -7);
    EXPECT_EQ(child->worldScale(), Vec2(1, 1));
    EXPECT_THROW(parent->setParent(child), std::logic_error);
}

TEST_F(SceneTest, ACloneRefersToItsOwnNodes) {
    const NodeRef original = SceneNode::create("original");
    original->add<SpriteMask>()->scope = SceneNode::create("scope", original);
    const NodeRef copy = original->clone(nullptr);
    // A reference to a node inside the cloned tree is redirected to that node's copy; otherwise
    // the copy's mask would still point into the original.
    EXPECT_EQ(copy->get<SpriteMask>()->scope, copy->child(0));
}

FrameTask countSteps(int* steps) {
    *steps = 1;
    co_await endOfFrame();
    *steps = 2;
    co_await waitSeconds(3 * FRAME_SECONDS);
    *steps = 3;
    co_await nextFrame();
    *steps = 4;
}

TEST_F(SceneTest, ATaskStartsAtOnceWaitsInScaledTimeAndEndsWithItsNode) {
    int steps = 0;
    const Ref<Probe> owner = probe("owner");
    owner->startTask(countSteps(&steps));
    EXPECT_EQ(steps, 1);

    running.timeScale = 0;
    // The end of the frame comes even when time stands still, but the wait in seconds does not
    // advance.
    runFrames(10);
    EXPECT_EQ(steps, 2);

    running.timeScale = 1;
    runFrames(2);
    EXPECT_EQ(steps, 2);
    // The node lives to the end of the next frame, which is the third of the wait, so the task
    // still reaches 3. It is gone before the frame that would bring 4.
    Destroy(owner->node);
    runFrames(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneTest, APressAndReleaseInOneFrameAreSpreadOverTwo) {
    running.input.pressFinger(0, {1, 1});
    running.input.releaseFinger(0, {1, 1});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        runFrames();
        ASSERT_EQ(running.input.touches().count(), 1);
        EXPECT_EQ(running.input.touches()[0].phase, phase);
    }
    runFrames();
    EXPECT_TRUE(running.input.touches().empty());
}

} // namespace
