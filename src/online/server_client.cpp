/*
 * Sends the game's requests to its server and turns each reply into a RequestState. A public
 * operation builds its request and a matching judge, and RequestTask, running on the game manager,
 * polls the call once a frame and stores the judge's verdict in the state field. Judges put their
 * results into the game manager's fields before that verdict appears, so a caller who sees
 * REQUEST_SUCCEEDED can read them. Several operations share savedataUploadState, and a newer
 * request on a field silently replaces the older one.
 */
#include "online/server_client.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "online/modem.h"
#include "platform/http.h"
#include "platform/url.h"
#include "room/room_view.h"
#include "ui/show.h"

#include <random>

namespace {

// Below the save prefix
constexpr const char* url_USER_SAVEDATA_UPLOAD = "upload_users.php";
constexpr const char* SAVEDATA_UPLOAD_DATA_URL = "upload_data.php";
constexpr const char* url_GET_USER_SAVEDATA_NAME = "userdata_getsavefile.php";
constexpr const char* USER_SAVEDATA_REMOVE_URL = "userdata_remove.php";
constexpr const char* url_USER_SAVEDATA_REMOVE = "remove_userfile.php";
constexpr const char *TRANSFER_FOLDER = "upload_users/", *BACKUP_FOLDER = "upload/";

// Below the server's address
constexpr const char* officialNoticeURL = "/fenwol/php/read_notice.php";
constexpr const char* officialNoticeURL_en = "/fenwol/php/read_notice_en.php";
constexpr const char* officialNoticeTestURL = "/fenwol/php/read_notice_test.php";
constexpr const char* officialNoticeTestURL_en = "/fenwol/php/read_notice_test_en.php";
constexpr const char* url_REVIEW_UPLOAD = "/fenwol/php/reviewupload.php";

// Adds no slash between the two, so the path must begin with one.
std::string Endpoint(const std::string& path) {
    return engine().settings.text("server.address") + path;
}

// The query is appended as it stands, so its values must already be escaped.
HttpRequest Get(const std::string& url, const std::string& query) {
    return {.url = url + "?" + query};
}

/// Logs a failed request under its heading.
bool HasFailed(const HttpReply& reply, const char* heading = "") {
    if (!reply.ok()) Log("{}{}", heading, reply.error);
    return !reply.ok();
}

/// Whoever names an upload first may register it, so no one else may know the name: 128 bits from the system's own
/// source, not the game's seeded one.
std::string UnguessableWord() {
    std::random_device source;
    std::string word;
    // Padding each part to eight digits fixes the length at 32: a part of 0x1a becomes "0000001a".
    for (int part = 0; part < 4; ++part) word += fmt::format("{:08x}", std::uint32_t(source()));
    return word;
}

// A reply that arrives is not enough: its decoded body must be exactly "0".
RequestState JudgeUpload(const HttpReply& reply) {
    return !HasFailed(reply) && decodeEntities(reply.body) == "0" ? REQUEST_SUCCEEDED : REQUEST_FAILED;
}

RequestState JudgeRegister(const HttpReply& reply) {
    if (HasFailed(reply, "WebAPI Error: ")) return REQUEST_FAILED;
    // The first line is the new record's ID. Text that is no number becomes -1 and fails, while 0
    // is accepted; uploadedSaveDataID changes only on success.
    const int id = ParseInteger(SplitLines(reply.body)[0]).value_or(-1);
    if (id < 0) return REQUEST_FAILED;
    GM->uploadedSaveDataID = id;
    return REQUEST_SUCCEEDED;
}

RequestState JudgeLookup(const HttpReply& reply) {
    if (HasFailed(reply)) {
        GM->DispSystemMessage("セーブデータファイル情報の\n取得に失敗しました", true, 2);
        return REQUEST_FAILED;
    }
    const List<std::string> lines = SplitLines(decodeEntities(reply.body));
    // "Not found" makes the source drop its code, so an error page must never pass for it.
    if (ParseInteger(lines[0]).value_or(1) != 1) return REQUEST_NOT_FOUND;
    // Only "1" followed by a line with the file name succeeds. A first line of "0" has already
    // returned as not found; one that is no number was read as 1 above and fails here, as does a
    // "1" with nothing after it.
    if (lines[0] != "1" || !lines.has(1)) return REQUEST_FAILED;
    GM->userSavedataName = lines[1];
    return REQUEST_SUCCEEDED;
}

RequestState JudgeDownload(const HttpReply& reply) {
    if (HasFailed(reply, "download:error")) return REQUEST_FAILED;
    // The body is taken byte for byte, without decoding entities, because a save is binary.
    const Bytes image(reply.body.begin(), reply.body.end());
    // Checked before the assignment below, so a damaged or foreign reply leaves the player's
    // present savedata in place.
    if (!SaveData::IsSoundImage(image)) return REQUEST_FAILED;
    Log("download:success{}", image.size());
    GM->player->savedata = image;
    return REQUEST_SUCCEEDED;
}

/// The reply is not read; a failure is logged under the heading.
RequestState JudgeStatus(const HttpReply& reply, const char* heading) {
    if (HasFailed(reply, heading)) return REQUEST_FAILED;
    Log("RES:{}", decodeEntities(reply.body));
    return REQUEST_SUCCEEDED;
}

// Gives JudgeStatus the one-argument form that a ReplyJudge needs, with an empty heading.
RequestState JudgeFileDelete(const HttpReply& reply) {
    return JudgeStatus(reply, "");
}

RequestState JudgeNotices(const HttpReply& reply) {
    if (HasFailed(reply, "WebAPI Error: ")) return REQUEST_FAILED;
    // Kept as raw text for ConvertNoticeData to parse. A failed request leaves an earlier list in
    // place.
    GM->officialNoticeListData = decodeEntities(reply.body);
    return REQUEST_SUCCEEDED;
}

} // namespace

void ServerClient::UserSavedataUpload(const std::optional<std::string>& fileName) {
    GM->startTask(UserSavedataUploadTask(fileName));
}

void ServerClient::PostUserFileData(const ServerSaveData& fileData) {
    GM->startTask(PostUserFileDataTask(fileData));
}

void ServerClient::GetUserSaveFileName(int tID, const std::string& tName, bool isModem) {
    GM->startTask(GetUserSaveFileNameTask(tID, tName, isModem));
}

void ServerClient::RemoveUserDataBase(int dbID, const std::string& fname) {
    GM->startTask(RemoveUserDataBaseTask(dbID, fname));
}

void ServerClient::RemoveUserSaveFileData(const std::string& fileName) {
    GM->startTask(RemoveUserSaveFileDataTask(fileName));
}

void ServerClient::UserReviewUpload(const ServerSaveData& fileData, const std::string& reviewText) {
    GM->startTask(UserReviewUploadTask(fileData, reviewText));
}

void ServerClient::DownloadBinaryData(const std::string& filename, bool isUsers) {
    GM->startTask(DownloadBinaryDataTask(filename, isUsers));
}

void ServerClient::GetNoticeList() {
    GM->startTask(GetNoticeListTask());
}

FrameTask ServerClient::UserSavedataUploadTask(const std::optional<std::string>& fileName) {
    // This function is no coroutine itself, so the save is captured and uploadFileName set when
    // the task is made, not when it is started.
    return RequestTask(savedataUploadState, MakeSaveUpload(url_USER_SAVEDATA_UPLOAD, fileName, ".sav"), JudgeUpload);
}

FrameTask ServerClient::PostUserFileDataTask(const ServerSaveData& fileData) {
    return RequestTask(savedataUploadState, Get(SaveEndpoint(SAVEDATA_UPLOAD_DATA_URL), fileData.GetPostStr()),
                       JudgeRegister);
}

FrameTask ServerClient::GetUserSaveFileNameTask(int tID, const std::string& tName, bool isModem) {
    const std::string query = queryString({{"uid", std::to_string(tID)}, {"fname", tName}});
    // The only operation here that lets its caller decide about the lamp; the others leave it at
    // the default, which blinks.
    return RequestTask(savedataUploadState, Get(SaveEndpoint(url_GET_USER_SAVEDATA_NAME), query), JudgeLookup, isModem);
}

FrameTask ServerClient::RemoveUserDataBaseTask(int dbID, const std::string& fname) {
    const std::string query = queryString({{"remid", std::to_string(dbID)}, {"fname", fname}});
    return RequestTask(savedataUploadState, Get(SaveEndpoint(USER_SAVEDATA_REMOVE_URL), query), JudgeByStatus);
}

FrameTask ServerClient::RemoveUserSaveFileDataTask(const std::string& fileName) {
    const std::string query = queryString({{"remfile", fileName}});
    return RequestTask(savedataUploadState, Get(SaveEndpoint(url_USER_SAVEDATA_REMOVE), query), JudgeFileDelete);
}

// Reports in the same field as the transfer requests, so a review sent while one of them is
// running takes the field over and that request's reply is dropped.
FrameTask ServerClient::UserReviewUploadTask(const ServerSaveData& fileData, const std::string& reviewText) {
    // Read when the task is made; a later change of the switch does not affect this request. With
    // the switch off, the device goes in as empty text.
    const std::string device = GM->isEnableKisyuSend ? GM->DeviceText() : "";
    const std::string query = fileData.GetPostReviewStr(GM->dispUserID, reviewText, device);
    return RequestTask(savedataUploadState, Get(Endpoint(url_REVIEW_UPLOAD), query), JudgeByStatus);
}

FrameTask ServerClient::DownloadBinaryDataTask(const std::string& filename, bool isUsers) {
    // The name came from the server. Escaping keeps it one segment, but these would still leave the folder.
    const bool isName = !filename.empty() && filename != "." && filename != "..";
    const std::string url = SaveEndpoint((isUsers ? TRANSFER_FOLDER : BACKUP_FOLDER) + escapeUrl(filename));
    // A refused name still passes through RequestTask, with an empty address, so that the field
    // starts out as running like that of any other download.
    return RequestTask(isSavedataDownloading, {.url = isName ? url : ""}, JudgeDownload);
}

FrameTask ServerClient::GetNoticeListTask() {
    // The debug setting picks between the test and the public list, and Text then picks the page
    // for the language.
    const Text path = GM->isDebugCommandOn == 1 ? Text{officialNoticeTestURL, officialNoticeTestURL_en}
                                                : Text{officialNoticeURL, officialNoticeURL_en};
    return RequestTask(isNoticedataDownloading, {.url = Endpoint(path)}, JudgeNotices);
}

// The field is held by reference, and its address identifies it in requestCounts. It must
// therefore outlive the task and stay where it is.
void ServerClient::SendRequest(int& state, const HttpRequest& request, ReplyJudge judge, bool blinksLamp) {
    GM->startTask(RequestTask(state, request, std::move(judge), blinksLamp));
}

// The request and the judge are taken by value because the coroutine outlives the caller's
// temporaries; references to them would dangle after the first wait.
FrameTask ServerClient::RequestTask(int& state, HttpRequest request, ReplyJudge judge, bool blinksLamp) {
    state = REQUEST_RUNNING;
    // Tells requests on one field apart. If a first request has number 1 and a second raises the
    // count to 2, the first finds 1 != 2 and ends without touching the field.
    const int number = ++requestCounts[&state];
    if (blinksLamp) SetModemAccess(LAMP_FRAMES);
    HttpCall call(request);
    do {
        co_await nextFrame();
        // The state alone would not do: after a request is given up and another started, the field
        // reads REQUEST_RUNNING again, and the old task would go on. Testing before the poll also
        // keeps a reply that comes in after the cancellation from being judged.
        if (state != REQUEST_RUNNING || number != requestCounts[&state]) co_return;
    } while (!call.poll());
    // The judge runs first and the field is written last, so whatever the judge stored is in place
    // when the outcome becomes visible. The wait at the top of the loop puts this at least one
    // frame after the start.
    state = judge(call.reply());
}

std::string ServerClient::SaveEndpoint(const std::string& path) {
    // With a prefix of "p", "upload.php" becomes "/fenwol/p/upload.php" behind the server's
    // address.
    return Endpoint(fmt::format("/fenwol/{}/{}", engine().settings.text("server.prefix"), path));
}

HttpRequest ServerClient::MakeSaveUpload(const std::string& path, const std::optional<std::string>& fileName,
                                         const std::string& extension) {
    SaveData& player = *GM->player;
    // Brings savedata up to date with the running game; without it the upload below would carry an
    // older state.
    player.setSaveData();
    // A name passed in is used unchanged, without the extension. A generated one cannot be worked
    // out again, so uploadFileName has to keep it for the steps that follow.
    uploadFileName = fileName.value_or("fenwol_" + UnguessableWord() + extension);
    return {.url = SaveEndpoint(path), .upload = {{"file_upload", uploadFileName, player.savedata}}};
}

RequestState ServerClient::JudgeByStatus(const HttpReply& reply) {
    return JudgeStatus(reply, "WebAPI Error: ");
}

void ServerClient::SetModemAccess(int time) const {
    // Requests can also run outside the room, for instance while loading. Both objects are tested
    // before RoomView() is used, and a room without a modem is skipped as well.
    if (!GM->objMG || !GM->mainRoomObject) return;
    if (const Ref<GOS_Modem> modem = GM->RoomView().modem) modem->accessNow(time);
}

void ServerClient::SetTalk_ConnectError(bool isFinish) const {
    const Text talk{
        "通信エラーが発生しました。%r通信環境をご確認後%r時間をおいてお試しください。%w",
        "Unable to connect.%rPlease check your connection and wait %ra little while before trying again.%w"};
    // The closing %F is added only for a talk that is to finish by itself.
    GP::gEvt->ms_EV_SYSTEM_TALK(talk.str() + (isFinish ? "%F" : ""));
}

void ServerClient::Show_ConnectIndicator() const {
    if (connectIndicator) Show(connectIndicator);
}

void ServerClient::Hide_ConnectIndicator() const {
    Hide(connectIndicator);
}
