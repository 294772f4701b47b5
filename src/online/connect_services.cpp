/*
 * Turns the downloaded notice text into entries and button labels, opens web windows and builds
 * page addresses from the settings. ConvertNoticeData works on what the notice request left in
 * officialNoticeListData, so it has to run after that request has succeeded.
 */
#include "online/connect_services.h"

#include "control/game_manager.h"
#include "online/connect_screen.h"
#include "platform/url.h"
#include "ui/show.h"

namespace {

constexpr float WEB_WINDOW_Z = -60;

/// A page's setting is a whole address, or a path on the game's own server.
std::string PageUrl(const std::string& setting) {
    const Settings& settings = engine().settings;
    const std::string& page = settings.text(setting);
    return isWebAddress(page) ? page : settings.text("server.address") + page;
}

} // namespace

void ConnectServices::ConvertNoticeData() {
    oNoticeData.clear();
    // Without a downloaded list the entries end up empty, while the buttons stay as they were.
    if (!GM->officialNoticeListData) return;
    const NoticeList notices = ParseNotices(*GM->officialNoticeListData);
    oNoticeData = notices.entries;

    const auto& buttons = ConnectScreen().notices;
    for (int i = 0; i < buttons.size(); ++i) {
        Show(buttons[i], i < notices.filled);
        if (i < notices.filled) FillNoticeTexts(buttons[i], oNoticeData[i].title, oNoticeData[i].date);
    }
}

std::string ConnectServices::DeviceText() {
    return engine().app.deviceModel + "\n" + engine().app.deviceName;
}

NodeRef ConnectServices::CreateWebViewWindow(const std::string& urlStr, int size) {
    // The three fields are set before the prefab is made, so its scripts can find the new values
    // from their start.
    connectFaild = false;
    connectWebUrl = urlStr;
    connectWebSize = size;
    const std::string path = "Prefabs/EventPF/WebViewWindow";
    return GM->entryPrefabObject(size == WEB_WINDOW_SMALL ? path + "S" : path, 0, 0, WEB_WINDOW_Z);
}

std::string ConnectServices::TermsPageUrl(bool isPrivacy) {
    // The setting holds the address without its ending: "/terms" becomes "/terms.html" or
    // "/terms_en.html". The store's setting is used whole.
    return PageUrl(isPrivacy ? "pages.privacy" : "pages.terms") + Text{".html", "_en.html"}.str();
}

std::string ConnectServices::StorePageUrl() {
    return PageUrl("pages.store");
}
