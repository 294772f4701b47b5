#pragma once

#include "platform/platform.h"

class GOS_DogIcon;

enum RequestState : int {
    REQUEST_IDLE = 0,
    REQUEST_RUNNING = 1,
    REQUEST_SUCCEEDED = 2,
    REQUEST_NOT_FOUND = 3,
    REQUEST_FAILED = 10,
};

/// TODO(online)
class LocalPush {
public:
    void Init() {}
    void Set() {}
    void ClearAndEnableSet() {}
};

/// TODO(online): goes into content/parts/online/shared.yaml, and loses its OPTIONAL in SceneObjectManager_Unloads.
class AdsManager : public NodeScript {
public:
    void LoadAllAd() {}
    void LoadAd() {}
    void ShowAd() {}
    void whitchCheckReady() {}
    bool checkOnReady() const { return false; }
    bool checkOnShowing() const { return false; }
    bool checkOnComplete() const { return false; }
};

/// TODO(online)
class InterstitialAdManager : public NodeScript {
public:
    void LoadInterstitialAd() {}
    bool ReadyAd() const { return false; }
    void ShowAd() {}
    bool isShowing = false;
};

/// TODO(online): with the template System/SaveDataDownloadWindow.
class GOS_Savedata_Download_Window : public NodeScript {
public:
    void StartInput(int /*field*/) {}
    bool isInputing = false;
};

/// TODO(online)
class DD_ConnectNotice : public NodeScript {
public:
    NodeRef loadingDisp;
    List<NodeRef> notices;
    Ref<GOS_DogIcon> dogIcon;
};

/// TODO(online): what other folders already call.
class OnlinePending {
public:
    // Each of these starts its own task and reports in `savedataUploadState` or `isSavedataDownloading`.
    bool CheckSavedataCode(NodeRef /*codeWindow*/) { return false; }
    void GetUserSaveFileName(int /*tID*/, const std::string& /*tName*/, bool /*isModem*/) {
        savedataUploadState = REQUEST_FAILED;
    }
    void DownloadBinaryData(const std::string& /*filename*/, bool /*isUsers*/) {
        isSavedataDownloading = REQUEST_FAILED;
    }
    void RemoveUserDataBase(int /*dbID*/, const std::string& /*fname*/) { savedataUploadState = REQUEST_FAILED; }
    void RemoveUserSaveFileData(const std::string& /*fileName*/) { savedataUploadState = REQUEST_FAILED; }
    int savedataUploadState = REQUEST_IDLE, isSavedataDownloading = REQUEST_IDLE;
    int transferIDNow = 0;
    std::string transferNameNow, userSavedataName;

    void CancelTransfer() {}
    void SetTalk_ConnectError(bool /*isFinish*/) {}

    /// The address of the terms page, or of the privacy page, in the current language.
    std::string TermsPageUrl(bool /*isPrivacy*/) const { return {}; }
    NodeRef CreateWebViewWindow(const std::string& /*url*/, int /*size*/ = 0) {
        connectFaild = true;
        return nullptr;
    }
    bool connectFaild = false;

    std::unique_ptr<LocalPush> localPushMag = std::make_unique<LocalPush>();

    // Called by the main room
    std::string StorePageUrl() const { return {}; }
    void SetUserID() {}
    void GetNoticeList() {}
    std::string dispUserID;
    int isNoticedataDownloading = REQUEST_IDLE;
    bool isEnableKisyuSend = false;
};
