/*
 * Pins down how the game manager steps its list of objects and hands out its slots for extra ones.
 * Probe objects append their letter to one string when stepped, so a frame's order and omissions
 * can be read from it. Objects run by rising z, and the list must stay whole while its members
 * remove themselves or others.
 */
#include "ui/widget_test.h"

class TemplateObjects : public WidgetTest {
protected:
    struct Probe : PrefabObject {
        bool Proc() override { return step(); }
        std::function<bool()> step;
    };

    /// An object that writes its letter into `stepped`, and then does `step`.
    Ref<Probe> Add(
        char letter, float z, std::function<bool()> step = [] { return true; }) {
        const auto probe = SceneNode::create({letter})->add<Probe>();
        probe->node->localPosition.z = z;
        // The letter is written before the step runs, so an object that is removed by its own step
        // still shows up.
        probe->step = [this, letter, step] { return stepped += letter, step(); };
        GM->entryPrefabList(probe->node);
        return probe;
    }

    std::string Pass() {
        runFrames();
        return std::exchange(stepped, "");
    }

    std::string stepped;
};

TEST_F(TemplateObjects, RunNearToFarAndSurviveRemovalsInThePass) {
    const auto last = Add('e', 5);
    const auto doomed = Add('c', 1);
    // Returning false takes the object off the list, so d runs once and is missing from the second
    // pass.
    Add('d', 1, [] { return false; });
    Add('a', -3)->node->setActive(false);
    // Removes itself by name, and then c, which is further on in the same pass and so never gets
    // its turn. The walk must still reach d and e.
    Add('b', 0, [&] {
        GM->deletePrefabObjectFromName("b");
        GM->deletePrefabObject(doomed);
        return true;
    });
    EXPECT_EQ(Pass(), "bde");
    EXPECT_EQ(Pass(), "e");
    Destroy(last->node);
    // This pass gives the list a chance to drop the destroyed node, and its result is ignored.
    Pass();
    EXPECT_EQ(Pass(), "");
    GM->deleteAllPrefabObjects();
    EXPECT_EQ(GM->preObject_start->next, GM->preObject_end);
}

TEST_F(TemplateObjects, ExtraObjectsKeepTheirSlotsAndRefuseAnEleventh) {
    GM->exObjID[7] = 42;
    EXPECT_EQ(GM->getExObjNum(42), 7);
    for (NodeRef& slot : GM->exObj) slot = SceneNode::create("extra");
    EXPECT_EQ(GM->entryExObject(43, ExtraObjects::EX_KIND_SPRITE, 0), ExtraObjects::NO_EX_SLOT);
    GM->removeExObject(42);
    // The freed slot is asked for again only after a frame, and the newcomer gets index 7 since
    // the other slots are still taken.
    runFrames();
    EXPECT_EQ(GM->entryExObject(43, ExtraObjects::EX_KIND_SPRITE, 0), 7);
    EXPECT_EQ(GM->exObj[7]->position(), Vec3(0, 300, -86));
}
