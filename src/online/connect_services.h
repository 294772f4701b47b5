#pragma once

#include "online/server_records.h"
#include "platform/ref.h"

/// Values of `connectWebSize`.
enum WebWindowSize : int { WEB_WINDOW_NORMAL = 0, WEB_WINDOW_SMALL = 1 };

/// The notices, the feedback's device text and the web window.
class ConnectServices {
public:
    /// Reads `officialNoticeListData` into `oNoticeData` and onto the connect screen's buttons.
    void ConvertNoticeData();
    /// The device's model and name, on two lines.
    static std::string DeviceText();

    /// The caller polls `connectFaild`, and destroys the node to close the window.
    NodeRef CreateWebViewWindow(const std::string& urlStr, int size = WEB_WINDOW_NORMAL);
    /// The address of the terms page, or of the privacy page, in the current language.
    static std::string TermsPageUrl(bool isPrivacy);
    static std::string StorePageUrl();

    List<OfficialNoticeData> oNoticeData;
    bool isEnableKisyuSend = false; ///< feedback carries the device text

    std::string connectWebUrl;
    int connectWebSize = WEB_WINDOW_NORMAL;
    bool connectFaild = false;
};
