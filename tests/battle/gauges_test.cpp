/*
 * Checks how wide a bead's fill is drawn while it drains. The fixture builds a bead out of plain
 * sprites, and the test fills it, chooses a colour, starts the drain and then calls Proc by hand,
 * so that one call is one frame and each width can be foretold.
 */
#include "battle/gauges.h"

#include "support/test_engine.h"

namespace {

class BeadGauge : public EngineTest {
protected:
    /// A bead this many units wide.
    Ref<GOS_PowerGage> Make(float width) {
        const NodeRef node = SceneNode::create("bead");
        const auto sprite = [&] {
            const NodeRef child = SceneNode::create("fill", node);
            const Ref<SpriteRenderer> fill = child->add<SpriteRenderer>();
            fill->size = {width, 10};
            return fill;
        };
        const Ref<GOS_PowerGage> bead = node->add<GOS_PowerGage>();
        bead->powerGage = sprite();
        for (Ref<SpriteRenderer>& colour : bead->colorGage) colour = sprite();
        runFrames();
        return bead;
    }
};

TEST_F(BeadGauge, AFillIsItsShareOfTheBeadWithNoLeastWidth) {
    // A chosen bead drains by 5 a frame; the last share of a narrow one is less than a unit.
    const Ref<GOS_PowerGage> bead = Make(10);
    bead->InitPower(true);
    EXPECT_EQ(bead->powerGage->drawnSize().x, 10);
    bead->SetUseGage(BEAD_HEAL);
    bead->UseColorGage();
    Ref<SpriteRenderer> heal = bead->colorGage[BEAD_HEAL];
    for (const float width : {9.5f, 9.f}) {
        bead->Proc();
        EXPECT_FLOAT_EQ(heal->drawnSize().x, width);
    }
    // Each frame takes 5 percent of 10 units, so 16 frames take 8 and bring the fill from 9 down
    // to 1.
    for (int frame = 0; frame < 16; ++frame) bead->Proc();
    EXPECT_FLOAT_EQ(heal->drawnSize().x, 1);
    bead->Proc();
    EXPECT_FLOAT_EQ(heal->drawnSize().x, 0.5f);
    bead->Proc();
    EXPECT_FLOAT_EQ(heal->drawnSize().x, 0);
    EXPECT_FLOAT_EQ(bead->powerGage->drawnSize().x, 0);
}

} // namespace
