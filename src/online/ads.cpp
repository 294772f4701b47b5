/*
 * Loads and shows two kinds of full-screen ad, each held by its own script, with one ad at a time.
 * A request runs as a task that ends in OnLoaded, which hooks up OnEvent and keeps the ad; ShowAd
 * then shows it, and the events lower isShowing. The rewarded ad waits for its caller to ask for
 * the next load, while the interstitial requests its successor itself when it closes or fails to
 * open.
 */
#include "online/ads.h"

#include "platform/platform.h"

SCRIPT_TYPE(RewardedAdObject, NodeScript) {
    STORED(isTestID, testAndroidID);
}

SCRIPT_TYPE(AdsManager, NodeScript) {
    STORED(rewardedAdObject);
}

SCRIPT_TYPE(InterstitialAdManager, NodeScript) {}

namespace {

AdRequest RequestFor(AdFormat format, const std::string& unitId) {
    return {format, unitId, engine().settings.text("ads.keyword")};
}

} // namespace

void AdsManager::LoadAd() const {
    // An ad that is loaded but not yet shown is kept. ShowAd lowers isReady, so a call after a
    // showing does load.
    if (!checkOnReady()) rewardedAdObject->LoadAd();
}

// AdsManager::wake calls this. It has to precede LoadAd, which takes the unit id from here unless
// isTestID is set.
void RewardedAdObject::Init() {
    isReady = false;
    _androidAdUnitId = engine().settings.text("ads.rewardedUnit");
}

void RewardedAdObject::LoadAd() {
    rewardedAd.reset();
    // This also wipes the reward of the last showing, so a caller reads isComplete before it loads
    // again.
    isReady = isShowing = isComplete = false;
    startTask(loadAd(RequestFor(AdFormat::Rewarded, isTestID ? testAndroidID : _androidAdUnitId),
                     std::bind_front(&RewardedAdObject::OnLoaded, this)));
}

void RewardedAdObject::OnLoaded(std::shared_ptr<Ad> ad, const std::string& error) {
    // A null ad means that the load failed: isReady stays false, and no new attempt starts from
    // here.
    isReady = ad != nullptr;
    if (!ad) return Log("Rewarded ad failed to load an ad with error : {}", error);
    Log("Rewarded ad loaded with response : {}", ad->response());
    ad->onEvent = std::bind_front(&RewardedAdObject::OnEvent, this);
    // The move comes last because it empties ad, which the lines above still use.
    rewardedAd = std::move(ad);
}

void RewardedAdObject::ShowAd() {
    // Also when it cannot be shown: nothing else is loaded while one counts as ready.
    isReady = false;
    if (!rewardedAd || !rewardedAd->canShow()) return;
    // Raised before show(), so that an ending event sent from within that call has the last word.
    isShowing = true;
    isComplete = false;
    rewardedAd->show();
}

void RewardedAdObject::OnEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Opened: return Log("Rewarded ad full screen content opened.");
    case AdEvent::Impression: return Log("Rewarded ad recorded an impression.");
    case AdEvent::Paid: return Log("Rewarded ad paid {} {}.", Ad::PAID_VALUE, Ad::PAID_CURRENCY);
    case AdEvent::Clicked: return Log("Rewarded ad was clicked.");
    case AdEvent::Rewarded:
        // Set before isShowing falls below, so whoever waits for the end of the showing finds the
        // reward already noted. If the ad closes without this event, isComplete keeps the false
        // from ShowAd.
        isComplete = true;
        Log("Rewarded ad rewarded the user. Type: {}, amount: {}.", Ad::REWARD_TYPE, Ad::REWARD_AMOUNT);
        break;
    case AdEvent::Closed: Log("Rewarded ad full screen content closed."); break;
    case AdEvent::FailedToOpen: Log("Rewarded ad failed to open full screen content with error : not ready"); break;
    }
    // Reached by Rewarded, Closed and FailedToOpen; the other events return above and leave the
    // showing in progress.
    isShowing = false;
}

void InterstitialAdManager::begin() {
    _adUnitId = engine().settings.text("ads.interstitialUnit");
    LoadInterstitialAd();
    Log("広告をロード");
}

void InterstitialAdManager::LoadInterstitialAd() {
    interstitialAd.reset();
    // Lowers the guard in LoadAd, which would otherwise turn the new request away while an earlier
    // one is pending.
    isLoading = false;
    Log("インタースティシャル広告を読み込んでいます。");
    LoadAd();
}

void InterstitialAdManager::LoadAd() {
    // exchange raises the flag and returns its old value, so a second call during a load ends
    // here.
    if (std::exchange(isLoading, true)) return;
    startTask(
        loadAd(RequestFor(AdFormat::Interstitial, _adUnitId), std::bind_front(&InterstitialAdManager::OnLoaded, this)));
}

void InterstitialAdManager::OnLoaded(std::shared_ptr<Ad> ad, const std::string& error) {
    // Lowered on failure too, or LoadAd would refuse each later attempt.
    isLoading = false;
    if (!ad) return Log("インタースティシャル広告が広告を読み込めませんでした with error : {}", error);
    Log("レスポンスを伴うインタースティシャル広告が読み込まれる : {}", ad->response());
    Log("イベントハンドラーの登録");
    Log("ロードハンドラーの登録");
    ad->onEvent = std::bind_front(&InterstitialAdManager::OnEvent, this);
    interstitialAd = std::move(ad);
}

void InterstitialAdManager::ShowAd() {
    // When no ad can be shown, isShowing stays as it was and no load is started.
    if (!interstitialAd || !interstitialAd->canShow())
        return Log("インタースティシャル広告はまだ準備ができていません。");
    Log("インタースティシャル広告を表示しています。");
    isShowing = true;
    interstitialAd->show();
}

void InterstitialAdManager::OnEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Opened: return Log("インタースティシャル広告の全画面コンテンツが開きました。");
    case AdEvent::Impression: return Log("インタースティシャル広告がインプレッションを記録しました。");
    case AdEvent::Paid: return Log("Interstitial ad paid {} {}.", Ad::PAID_VALUE, Ad::PAID_CURRENCY);
    case AdEvent::Clicked: return Log("インタースティシャル広告がクリックされました。");
    case AdEvent::Rewarded: return;
    case AdEvent::Closed: Log("インタースティシャル広告の全画面コンテンツが閉じられました。"); break;
    case AdEvent::FailedToOpen:
        Log("インタースティシャル広告が全画面コンテンツを開けませんでした with error : not ready");
        break;
    }
    isShowing = false;
    // After Closed, for example, the used ad is dropped, isLoading goes up, and ReadyAd stays
    // false until OnLoaded brings the next one.
    LoadInterstitialAd();
}
