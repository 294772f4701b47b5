/*
 * Carries an ad from its request to its closing. loadAd hands out an Ad, whose show opens a card
 * over the game, and the card counts frames and reports back through the ad's onEvent. The card
 * holds the ad weakly, so it can outlive it and then reports to nobody.
 */
#include "platform/ad_network.h"

#include "platform/engine.h"
#include "platform/http.h"
#include "platform/label.h"
#include "platform/script_type.h"
#include "platform/system_overlay.h"

namespace {

/// Counts its seconds down, and can be closed at any time.
class AdCard final : public SystemOverlay {
public:
    NodeRef picture, close, done, waiting;
    Ref<Label> countdown;
    Ref<SpriteRenderer> ring;
    int seconds = 0;

    void play(std::weak_ptr<Ad> shown, AdFormat shownFormat) {
        ad = std::move(shown);
        format = shownFormat;
        for (const AdEvent event : {AdEvent::Opened, AdEvent::Impression, AdEvent::Paid}) send(event);
        showTime();
    }

    void tick() override {
        if (!isOver()) ++frames;
        showTime();
    }
    void onTap(SceneNode& target) override {
        if (picture == &target) send(AdEvent::Clicked);
        if (close == &target || done == &target) onBack();
    }
    /// The reward waits for the closing, since the game goes on as soon as it hears of it.
    void onBack() override {
        // A second tap on a card that is already going must not send the closing events again.
        if (node->isDying()) return;
        Destroy(node);
        if (format == AdFormat::Rewarded && isOver()) send(AdEvent::Rewarded);
        send(AdEvent::Closed);
    }

private:
    bool isOver() const { return frames >= seconds * FRAMES_PER_SECOND; }
    void showTime() {
        waiting->setActive(!isOver());
        done->setActive(isOver());
        // Counts whole seconds: a card of 5 seconds shows 5 for frames 0 to 59, then 4, and
        // reaches 0 at frame 300, where tick stops counting.
        countdown->text = std::to_string(seconds - frames / FRAMES_PER_SECOND);
        ring->fillAmount = 1 - frames * FRAME_SECONDS / static_cast<float>(seconds);
    }
    void send(AdEvent event) const {
        // The lock keeps the ad alive until its handler returns, even if the handler drops the
        // owner's pointer.
        if (const std::shared_ptr<Ad> owned = ad.lock()) owned->onEvent(event);
    }

    std::weak_ptr<Ad> ad;
    AdFormat format = AdFormat::Interstitial;
    int frames = 0;
};

SCRIPT_TYPE(AdCard, NodeScript) {
    STORED(picture, close, done, waiting, countdown, ring, seconds);
}

} // namespace

bool Ad::canShow() const {
    return !wasShown && isNetworkReachable();
}

void Ad::show() {
    const std::shared_ptr<Ad> self = shared_from_this(); // a handler may drop it
    // A refusal leaves wasShown alone, so an ad that failed for want of a network can still be
    // shown later.
    if (!canShow()) return onEvent(AdEvent::FailedToOpen);
    wasShown = true;
    const bool isRewarded = request.format == AdFormat::Rewarded;
    SystemOverlay::open(isRewarded ? "Prefabs/Platform/RewardedAd" : "Prefabs/Platform/InterstitialAd")
        ->get<AdCard>()
        ->play(self, request.format);
}

std::string Ad::response() const {
    return fmt::format("house ad for {} ({})", request.unitId, request.keyword);
}

FrameTask loadAd(AdRequest request, std::function<void(std::shared_ptr<Ad>, const std::string&)> onAnswer) {
    // The caller gets to finish its own setup before the answer comes, even when the request fails
    // at once.
    co_await nextFrame();
    if (request.unitId.empty())
        onAnswer(nullptr, "no ad unit");
    else if (!isNetworkReachable())
        onAnswer(nullptr, "no network");
    else
        onAnswer(std::make_shared<Ad>(request), "");
}
