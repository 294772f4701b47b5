/*
 * Tests the fader, the main camera and the scheduling of scene objects without booting the game.
 * The tests build the nodes they need and set shared pointers such as GP::g themselves, then step
 * the parts by hand or by frames.
 */
#include "frame/game_proc.h"
#include "frame/main_camera.h"
#include "frame/scene_object.h"
#include "frame/services.h"
#include "support/test_engine.h"

using FrameTest = EngineTest;

TEST_F(FrameTest, TheFaderStepsToItsLevelAndFillsTheScreen) {
    const NodeRef host = SceneNode::create("host");
    const Ref<GFad> fader = host->add<GFad>();
    fader->SetData(host->add<TamLib_Graphics>(), 3);
    fader->set(0, GFad::BLACK, 19);
    // 13 steps of 19 make 247. One more would make 266, so the level stops at 255.
    for (int frame = 0; frame < 13; ++frame) fader->proc();
    EXPECT_EQ(fader->screenBlackNow[0], 247);
    fader->proc();
    EXPECT_EQ(fader->screenBlackNow[0], 255);

    // A negative level fades to white: 51 of 255 is an opacity of 0.2. The fill is one unit larger
    // than the 1080 by 1920 view on each side.
    fader->set(0, -51, GFad::AT_ONCE);
    fader->draw(0);
    const Ref<MeshRenderer> fill = running.scene.findAll<MeshRenderer>()[0];
    EXPECT_EQ(fill->color, Color(1, 1, 1, 0.2));
    EXPECT_EQ(fill->bounds(), (Rect{-541, -961, 1082, 1922}));
}

TEST(MainCamera, ATallScreenShowsTheWholeWidthAndTheFaderCoversIt) {
    TestDevice phone({.width = 540, .height = 1200});
    Engine running(phone.describe());
    const NodeRef node = SceneNode::create("camera");
    GP::g = SceneNode::create("host")->add<TamLib_Graphics>();
    node->add<Camera>();
    node->add<GMainCamera>()->cameraCentering = false;
    running.runFrame();
    // The width of 1080 is kept, so the height is 1080 * 1200 / 540 = 2400. With centering off the
    // view runs from -1120 to 1280, not evenly about zero.
    EXPECT_EQ(cameraView(), (Rect{-540, -1120, 1080, 2400}));

    GP::g->fillAll();
    EXPECT_EQ(running.scene.findAll<MeshRenderer>()[0]->bounds().intersection(cameraView()), cameraView());
}

namespace {

/// Always wants a slot, and keeps it for two steps.
struct Actor final : SceneObject {
    bool CheckWillActive() override { return true; }
    // The first update keeps the slot with command 0 and the second gives it up with NO_COMMAND,
    // and so on in turn.
    void MyUpdate() override { activeCommand = ++updates % 2 == 0 ? NO_COMMAND : 0; }
    int updates = 0;
};

} // namespace

TEST_F(FrameTest, SceneObjectsRegisterFollowTheirFlagAndRunOneAtATime) {
    const NodeRef host = SceneNode::create("host");
    GP::g = host->add<TamLib_Graphics>();
    host->add<GameProc>()->init();
    const Ref<Actor> older = SceneNode::create("older")->add<Actor>();
    const Ref<Actor> newer = SceneNode::create("newer")->add<Actor>();
    // A negative flag number reverses the condition: the object is active while flag 5 is off.
    newer->activeFlag = -5;
    runFrames();
    GP::mainProc->SceneObjectProc();
    GP::mainProc->SceneObjectProc();
    // The newer object got the slot first and held it for both steps, so the older one has not run
    // yet.
    EXPECT_EQ(std::pair(older->updates, newer->updates), std::pair(0, 2));

    WriteFlagBit(GP::ef, 5, true);
    GP::mainProc->SceneObjectProc();
    EXPECT_FALSE(newer->node->activeSelf());
    EXPECT_EQ(older->updates, 1);

    older->checkBox = older->node->add<BoxCollider>();
    older->checkBox->size = {1, 0.5};
    older->setBoxRect();
    EXPECT_NEAR(older->boxRect.x, 270, 0.01);
    EXPECT_NEAR(older->boxRect.y, 455, 0.01);

    // The registration must go with the node, or the next pass would work on a destroyed object.
    Destroy(older->node);
    runFrames();
    GP::mainProc->SceneObjectProc();
    GP::mainProc->freeAllObject();
    EXPECT_FALSE(GP::setSceneControl(*newer));
}
