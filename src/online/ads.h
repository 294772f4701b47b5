#pragma once

#include "platform/ad_network.h"
#include "platform/scene_node.h"

/// The ad that is watched for a reward. Nothing reloads by itself.
class RewardedAdObject final : public NodeScript {
public:
    void Init();
    void LoadAd();
    /// Shows nothing when there is no ad that can be shown.
    void ShowAd();

    std::shared_ptr<Ad> rewardedAd;
    std::string _androidAdUnitId;
    bool isTestID = false;
    std::string testAndroidID;

    bool isReady = false;    ///< loaded, and not yet shown
    bool isShowing = false;  ///< asked to show, and not over
    bool isComplete = false; ///< the last one shown gave its reward

private:
    void OnLoaded(std::shared_ptr<Ad> ad, const std::string& error);
    void OnEvent(AdEvent event);
};

/// What the flows know of the rewarded ad. They call LoadAd after each use, and each time they give up.
class AdsManager final : public NodeScript {
public:
    void wake() override { rewardedAdObject->Init(); }

    void LoadAd() const;
    void LoadAllAd() const { LoadAd(); }
    void ShowAd() const { rewardedAdObject->ShowAd(); }
    void whitchCheckReady() const {}
    bool checkOnReady() const { return rewardedAdObject->isReady; }
    bool checkOnShowing() const { return rewardedAdObject->isShowing; }
    bool checkOnComplete() const { return rewardedAdObject->isComplete; }

    Ref<RewardedAdObject> rewardedAdObject;
};

/// The flyer. A fresh one is loaded after every showing.
class InterstitialAdManager final : public NodeScript {
public:
    void begin() override;

    /// Drops the loaded ad, and loads another.
    void LoadInterstitialAd();
    void LoadAd();
    bool ReadyAd() const { return !isLoading && interstitialAd && interstitialAd->canShow(); }
    void ShowAd();
    bool checkOnShowing() const { return isShowing; }

    std::string _adUnitId;
    std::shared_ptr<Ad> interstitialAd;
    bool isLoading = false, isShowing = false;

private:
    void OnLoaded(std::shared_ptr<Ad> ad, const std::string& error);
    void OnEvent(AdEvent event);
};
