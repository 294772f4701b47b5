/*
 * Gets an ad of either kind on screen, trying until one is ready or the wait runs out. StartAd
 * turns on the loading mark and isNonReset and tries once; WaitForAd goes on trying and counts in
 * eventTimer, so nothing else may change that timer meanwhile. After Showing, both stay on until
 * the caller runs EndAd.
 */
#include "room/flows/ad_wait.h"

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "online/ads.h"
#include "ui/show.h"

namespace {

constexpr int ASK_EVERY_FRAMES = 60;
constexpr int GIVE_UP_AFTER_FRAMES = 200;

bool ShowIfReady(AdsManager& ads) {
    ads.whitchCheckReady();
    if (!ads.checkOnReady()) return false;
    ads.ShowAd();
    return true;
}

bool ShowIfReady(InterstitialAdManager& ads) {
    if (!ads.ReadyAd()) return false;
    ads.ShowAd();
    return true;
}

bool ShowIfReady(AdKind kind) {
    const SceneObjectManager_Unloads& shared = *GM->unloadsSOM;
    return kind == AdKind::Rewarded ? ShowIfReady(*shared.adsManager) : ShowIfReady(*shared.interstitialAdManager);
}

void RequestAnother(AdKind kind) {
    const SceneObjectManager_Unloads& shared = *GM->unloadsSOM;
    kind == AdKind::Rewarded ? shared.adsManager->LoadAd() : shared.interstitialAdManager->LoadInterstitialAd();
}

} // namespace

AdState StartAd(AdKind kind) {
    GM->AutoSave();
    GM->eventTimer = 0;
    GM->isNonReset = true;
    Show(GM->unloadsSOM->connectLoadingDisp);
    return ShowIfReady(kind) ? AdState::Showing : AdState::Waiting;
}

AdState WaitForAd(AdKind kind) {
    // Tries at counts 0, 60, 120 and 180.
    if (GM->eventTimer % ASK_EVERY_FRAMES == 0 && ShowIfReady(kind)) {
        GM->eventTimer = 0;
        return AdState::Showing;
    }
    // Counts 0 to 200 keep waiting; the call that finds 201 gives up.
    if (GM->eventTimer++ <= GIVE_UP_AFTER_FRAMES) return AdState::Waiting;
    GM->SetTalkErrorAd();
    RequestAnother(kind);
    EndAd();
    return AdState::Failed;
}

void EndAd() {
    Hide(GM->unloadsSOM->connectLoadingDisp);
    GM->isNonReset = false;
}
