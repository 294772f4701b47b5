/*
 * Builds small node trees by hand and checks what the dog status screens make of them: the bars of
 * a meter, the corners of the graph and the variant of the dog menu. The meter and the graph
 * respond to direct calls, while the menu reads the save and flags as frames run, so each change
 * there needs runFrames before the check.
 */
#include "data/data_test.h"
#include "data/flags.h"
#include "data/ids.h"
#include "shop/dog_list.h"
#include "shop/dog_status.h"
#include "shop/pentagon.h"

namespace {

using StatusScreenTest = DataTest;

TEST_F(StatusScreenTest, AMeterShowsItsBarsAndNoneForZero) {
    const NodeRef meter = SceneNode::create("meter");
    const NodeRef firstBar = SceneNode::create("bar", meter);
    const Ref<DD_DogStatus> screen = SceneNode::create("screen")->add<DD_DogStatus>();
    // Going from three to none and up again shows that no bars of an earlier round are left over
    // and that a hidden first bar returns.
    for (const int bars : {3, 0, 1, 2}) {
        screen->RemoveStatusMeter();
        screen->SetMeterPower(firstBar, bars, 0);
        // No frame runs inside the loop, so removed bars may still be among the children; isDying
        // leaves them out.
        const auto isShown = [](NodeRef bar) { return bar->activeSelf() && !bar->isDying(); };
        EXPECT_EQ(std::ranges::count_if(meter->children(), isShown), bars);
    }
}

TEST_F(StatusScreenTest, TheGraphCountsAThirdOfTheHitPoints) {
    const Ref<pentagon> graph = SceneNode::create("graph")->add<pentagon>();
    graph->graphObj = graph->node;
    const Ref<MeshRenderer> mesh = graph->node->add<MeshRenderer>();
    // 42 / 3 = 14 is half of 28, so the first corner lies at 0.5 while a corner for 28 has length
    // 1.
    GM->dogStatus[0].b_status = {{42, 28, 28, 28, 28}};
    graph->SetActiveDogGraph(0);

    EXPECT_FLOAT_EQ(mesh->vertices[1].x, 0.5f);
    EXPECT_FLOAT_EQ(std::hypot(mesh->vertices[2].x, mesh->vertices[2].y), 1);
}

TEST_F(StatusScreenTest, TheDogMenuOnlyEverSwitchesToTheMirror) {
    save().gameMode = GAME_MODE_DUTY;
    const NodeRef root = SceneNode::create("menu");
    const Ref<GOS_SelectDogMenu> menu = root->add<GOS_SelectDogMenu>();
    menu->defaultMenu = SceneNode::create("default", root);
    menu->utushimiMenu = SceneNode::create("mirror", root);
    menu->atMenu = SceneNode::create("collect", root);
    const auto shown = [&] {
        return Ints{menu->defaultMenu->activeSelf(), menu->utushimiMenu->activeSelf(), menu->atMenu->activeSelf()};
    };
    runFrames();
    EXPECT_EQ(shown(), (Ints{1, 0, 0}));

    GM->questFlag_ON(QC_01);
    save().haveItemValue[ITEM_MIRROR] = save().haveExItemValue[ITEM_MIRROR] = 1;
    runFrames();
    EXPECT_EQ(shown(), (Ints{0, 1, 0}));
    // Without the mirror again it stays on the mirror's variant.
    save().haveItemValue[ITEM_MIRROR] = save().haveExItemValue[ITEM_MIRROR] = 0;
    runFrames();
    EXPECT_EQ(shown(), (Ints{0, 1, 0}));

    save().gameMode = GAME_MODE_COLLECT;
    runFrames();
    EXPECT_EQ(shown(), (Ints{0, 0, 1}));
}

} // namespace
