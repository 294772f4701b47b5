#pragma once

#include <functional>
#include <map>

#include "online/server_records.h"
#include "platform/frame_task.h"
#include "platform/ref.h"

struct HttpReply;
struct HttpRequest;

enum RequestState : int {
    REQUEST_IDLE = 0,
    REQUEST_RUNNING = 1,
    REQUEST_SUCCEEDED = 2,
    REQUEST_NOT_FOUND = 3, ///< only from the transfer lookup
    REQUEST_FAILED = 10,
};

/// The game's requests to its server. Each starts a task on the game manager, which sets a state field to
/// REQUEST_RUNNING at once and to the outcome in a later frame. To give one up, set its field to REQUEST_IDLE.
class ServerClient {
public:
    static constexpr int LAMP_FRAMES = 180;
    using ReplyJudge = std::function<RequestState(const HttpReply&)>;

    // These report in `savedataUploadState`.
    /// Uploads the game as it is now, under that name or a generated one.
    void UserSavedataUpload(const std::optional<std::string>& fileName);
    /// Registers an uploaded file as a transfer.
    void PostUserFileData(const ServerSaveData& fileData);
    /// Looks a transfer up. `isModem` makes the lamp blink.
    void GetUserSaveFileName(int tID, const std::string& tName, bool isModem);
    void RemoveUserDataBase(int dbID, const std::string& fname);
    void RemoveUserSaveFileData(const std::string& fileName);
    void UserReviewUpload(const ServerSaveData& fileData, const std::string& reviewText);

    /// Fetches a transfer file, or else a backup, into the player's `savedata`. Reports in `isSavedataDownloading`.
    void DownloadBinaryData(const std::string& filename, bool isUsers);
    /// Reports in `isNoticedataDownloading`.
    void GetNoticeList();

    // The requests themselves, which the operations above start on the game manager. Each sends nothing until it is
    // started, then sets its state field to REQUEST_RUNNING and, in a frame after the reply, to the outcome.
    FrameTask UserSavedataUploadTask(const std::optional<std::string>& fileName);
    FrameTask PostUserFileDataTask(const ServerSaveData& fileData);
    FrameTask GetUserSaveFileNameTask(int tID, const std::string& tName, bool isModem);
    FrameTask DownloadBinaryDataTask(const std::string& filename, bool isUsers);
    FrameTask RemoveUserDataBaseTask(int dbID, const std::string& fname);
    FrameTask RemoveUserSaveFileDataTask(const std::string& fileName);
    FrameTask GetNoticeListTask();
    FrameTask UserReviewUploadTask(const ServerSaveData& fileData, const std::string& reviewText);

    /// What every request is made of. `judge` also gets failed replies, but none that was given up or overtaken by a
    /// later request on the same field.
    void SendRequest(int& state, const HttpRequest& request, ReplyJudge judge, bool blinksLamp = true);
    /// The address of a transfer or backup endpoint, such as "upload.php".
    static std::string SaveEndpoint(const std::string& path);
    /// A POST of the game as it is now; sets `uploadFileName`. A generated name is random and ends in `extension`.
    HttpRequest MakeSaveUpload(const std::string& path, const std::optional<std::string>& fileName,
                               const std::string& extension);
    /// The judge of a request whose reply says nothing.
    static RequestState JudgeByStatus(const HttpReply& reply);

    /// Lets the room's lamp blink for that many frames, when there is a room.
    void SetModemAccess(int time) const;
    /// Without `isFinish` the talk stays up until it is killed.
    void SetTalk_ConnectError(bool isFinish) const;
    void Show_ConnectIndicator() const;
    void Hide_ConnectIndicator() const;

    int savedataUploadState = REQUEST_IDLE;
    int isSavedataDownloading = REQUEST_IDLE;
    int isNoticedataDownloading = REQUEST_IDLE;

    std::string uploadFileName;
    int uploadedSaveDataID = 0;   ///< from the last register
    std::string userSavedataName; ///< from the last lookup
    std::optional<std::string> officialNoticeListData;
    NodeRef connectIndicator;

private:
    FrameTask RequestTask(int& state, HttpRequest request, ReplyJudge judge, bool blinksLamp = true);

    /// How many requests each state field has had.
    std::map<const int*, int> requestCounts;
};
