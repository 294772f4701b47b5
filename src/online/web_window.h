#pragma once

#include "platform/scene_node.h"

class WebView;

/// Shows the game manager's `connectWebUrl` in its window, and raises `connectFaild` when a page does not come.
class WebViewSC final : public NodeScript {
public:
    enum ConnectStatus : int { WEB_OFFLINE = -1, WEB_STARTED = 0, WEB_TIMED_OUT = 1 };

    void begin() override;
    void tick() override;
    void onDestroyed() override;

    Ref<WebView> webViewObject;
    /// The page's area, in design pixels.
    int window_width = 0, window_height = 0;
    bool showingIndicator = false;
    bool isLoading = false;
    ConnectStatus connectStatus = WEB_STARTED;
    /// Frames since the page was asked for.
    int connectTimer = 0;

private:
    void OnPageStarted(const std::string& url);
    void OnPageLoaded(const std::string& url);
};
