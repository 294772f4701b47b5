#pragma once

// A stand-in for an ad network: every ad is a timed card of our own, and nothing leaves the machine.

#include "platform/frame_task.h"

#include <memory>
#include <string>

enum class AdFormat { Rewarded, Interstitial };
/// Rewarded comes just before Closed, and only for a rewarded ad that was watched to its end.
enum class AdEvent { Opened, Impression, Paid, Clicked, Rewarded, Closed, FailedToOpen };

struct AdRequest {
    AdFormat format;
    std::string unitId, keyword;
};

/// A loaded ad, which can be shown once. Its events stop when its owner drops it.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    static constexpr int REWARD_AMOUNT = 1, PAID_VALUE = 0;
    static constexpr const char *REWARD_TYPE = "reward", *PAID_CURRENCY = "JPY";

    explicit Ad(AdRequest request) : request(std::move(request)) {}

    bool canShow() const;
    void show();
    std::string response() const;

    /// Called from within a frame.
    std::function<void(AdEvent)> onEvent = [](AdEvent) {};

private:
    AdRequest request;
    bool wasShown = false;
};

/// Answers in a later frame, with an ad or else with an error.
FrameTask loadAd(AdRequest request, std::function<void(std::shared_ptr<Ad>, const std::string& error)> onAnswer);
