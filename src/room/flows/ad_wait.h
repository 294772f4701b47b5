#pragma once

// How a flow gets an ad on screen. It calls StartAd, then WaitForAd in each frame unless the ad shows at once.

enum class AdKind { Rewarded, Interstitial };
enum class AdState { Waiting, Showing, Failed };

/// Saves, holds off the reset that leaving the app would bring, and shows the loading mark. Never Failed.
AdState StartAd(AdKind kind);
/// Asks once a second, counting in `eventTimer`. A failure has been told, and undone with EndAd.
AdState WaitForAd(AdKind kind);
/// Hides the loading mark and allows resets again.
void EndAd();
