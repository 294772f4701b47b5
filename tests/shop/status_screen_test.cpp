#include "data/data_test.h"
#include "shop/dog_status.h"
#include "shop/pentagon.h"

namespace {

using StatusScreenTest = DataTest;

TEST_F(StatusScreenTest, AMeterShowsItsBarsAndNoneForZero) {
    const NodeRef meter = SceneNode::create("meter");
    const NodeRef firstBar = SceneNode::create("bar", meter);
    const Ref<DD_DogStatus> screen = SceneNode::create("screen")->add<DD_DogStatus>();
    for (const int bars : {3, 0, 1, 2}) {
        screen->RemoveStatusMeter();
        screen->SetMeterPower(firstBar, bars, 0);
        const auto isShown = [](NodeRef bar) { return bar->activeSelf() && !bar->isDying(); };
        EXPECT_EQ(std::ranges::count_if(meter->children(), isShown), bars);
    }
}

TEST_F(StatusScreenTest, TheGraphCountsAThirdOfTheHitPoints) {
    const Ref<pentagon> graph = SceneNode::create("graph")->add<pentagon>();
    graph->graphObj = graph->node;
    const Ref<MeshRenderer> mesh = graph->node->add<MeshRenderer>();
    GM->dogStatus[0].b_status = {{42, 28, 28, 28, 28}};
    graph->SetActiveDogGraph(0);

    EXPECT_FLOAT_EQ(mesh->vertices[1].x, 0.5f);
    EXPECT_FLOAT_EQ(std::hypot(mesh->vertices[2].x, mesh->vertices[2].y), 1);
}

} // namespace
