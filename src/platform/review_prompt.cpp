/*
 * Shows a row of stars to tap and closes on either button or on going back; the rating lives only
 * in the stars' look and in which button is active.
 */
#include "platform/review_prompt.h"

#include "platform/renderers.h"
#include "platform/script_type.h"
#include "platform/system_overlay.h"

namespace {

class ReviewPrompt final : public SystemOverlay {
public:
    List<Ref<SpriteRenderer>> stars;
    NodeRef later, done;

    void onTap(SceneNode& target) override {
        if (later == &target || done == &target) return onBack();
        // Stars count from 0 and ratings from 1, so a tap on the third calls rate(3), which lights
        // stars 0 to 2 and swaps `later` for `done`.
        for (int star = 0; star < stars.count(); ++star)
            if (stars[star]->node == &target) rate(star + 1);
    }
    void onBack() override { Destroy(node); }
    void wake() override { rate(0); }

private:
    void rate(int count) {
        constexpr float UNLIT_ALPHA = 0.25f;
        for (int star = 0; star < stars.count(); ++star) stars[star]->color.a = star < count ? 1 : UNLIT_ALPHA;
        later->setActive(count == 0);
        done->setActive(count > 0);
    }
};

SCRIPT_TYPE(ReviewPrompt, NodeScript) {
    STORED(stars, later, done);
}

} // namespace

NodeRef openReviewPrompt() {
    return SystemOverlay::open("Prefabs/Platform/ReviewPrompt");
}
