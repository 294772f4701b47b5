/*
 * Opens a web view on the address held by the game manager and times its loading. The view's
 * callbacks restart the count and clear isLoading, while tick turns both into the connectFaild
 * flag.
 */
#include "online/web_window.h"

#include "control/game_manager.h"
#include "platform/url.h"
#include "platform/web_view.h"

SCRIPT_TYPE(WebViewSC, NodeScript) {
    STORED(window_width, window_height);
}

void WebViewSC::begin() {
    isLoading = true;
    if (!isNetworkReachable() || !isWebAddress(GM->connectWebUrl)) {
        connectStatus = WEB_OFFLINE;
        GM->connectFaild = true;
        return;
    }
    Log("web view {} x {}", window_width, window_height);
    webViewObject = WebView::create(node, {window_width, window_height});
    webViewObject->onPageStarted = [this](const std::string& url) { OnPageStarted(url); };
    webViewObject->onPageLoaded = [this](const std::string& url) { OnPageLoaded(url); };
    webViewObject->load(GM->connectWebUrl);
}

void WebViewSC::tick() {
    constexpr int LONGEST_LOAD_FRAMES = 180;
    // Without this return the next line would clear the failure that begin has reported.
    if (connectStatus == WEB_OFFLINE) return;
    // Worked out anew in each frame, so a page that arrives after 180 frames lowers the flag
    // again, while connectStatus stays at WEB_TIMED_OUT.
    GM->connectFaild = ++connectTimer > LONGEST_LOAD_FRAMES && isLoading;
    if (GM->connectFaild) connectStatus = WEB_TIMED_OUT;
}

/// The view is a child of this node, and goes with it.
void WebViewSC::onDestroyed() {
    showingIndicator = isLoading = false;
}

void WebViewSC::OnPageStarted(const std::string& url) {
    Log("started {}", url);
    connectTimer = 0;
    if (webViewObject->progress() != 100) isLoading = true;
}

void WebViewSC::OnPageLoaded(const std::string& url) {
    isLoading = false;
    webViewObject->setVisible(true);
    Log("CallOnLoaded[{}]", url);
}
