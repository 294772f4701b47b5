/*
 * Lists, uploads and removes backups on the server, and parses the list that comes back. Requests
 * go out through the game manager with the state they report in and a judge that turns the reply
 * into a result. GetSaveFileList only stores the decoded text, so ConvertServerSaveData has to be
 * called once that request has succeeded. The text is a line with the count, followed by a block
 * of lines for each backup.
 */
#include "debug/backups.h"

#include "control/game_manager.h"
#include "platform/http.h"
#include "platform/url.h"

namespace {

constexpr int LINES_PER_BACKUP = 12;
constexpr int BANNER_ROWS = 3;

// Needs a full block of lines, which ParseBackups guarantees by checking the count first. The
// lines come in another order than the fields. Money and merits stay text, so a malformed amount
// is not noticed here.
std::optional<ServerSaveData> ParseBackup(std::span<const std::string> lines) {
    const auto dogs = ParseInteger(lines[7]), boss = ParseInteger(lines[8]);
    const auto dbID = ParseInteger(lines[9]), lockFlag = ParseInteger(lines[11]);
    if (!dogs || !boss || !dbID || !lockFlag) return std::nullopt;
    return ServerSaveData{.fileName = lines[2],
                          .dataName = lines[1],
                          .playerName = lines[0],
                          .version = lines[4],
                          .date = lines[3],
                          .money = lines[5],
                          .toku = lines[6],
                          .dogs = *dogs,
                          .boss = *boss,
                          .dbID = *dbID,
                          .memo = lines[10],
                          .lockFlag = *lockFlag};
}

/// The log leaves out the address, which holds the server's secret prefix.
void Send(const std::string& path, const std::string& query, ServerClient::ReplyJudge judge) {
    Log(" check url: {}?{}", path, query);
    // Uploads report in this same state, so overlapping requests could not be told apart by it.
    GM->SendRequest(GM->savedataUploadState, {.url = GM->SaveEndpoint(path) + "?" + query}, std::move(judge));
}

RequestState JudgeUpload(const HttpReply& reply) {
    // The banner only informs the tester; the result still comes from the status check below.
    GM->DispSystemMessage(reply.ok() ? fmt::format("SaveDataの保存成功\n{}", reply.status)
                                     : "SaveDataの保存失敗\n" + reply.error,
                          true, BANNER_ROWS);
    return ServerClient::JudgeByStatus(reply);
}

RequestState JudgeFileRemoval(const HttpReply& reply) {
    // Unlike an upload, a removal that worked shows no banner.
    if (!reply.ok()) GM->DispSystemMessage("SaveDataの削除失敗\n" + reply.error, true, BANNER_ROWS);
    return ServerClient::JudgeByStatus(reply);
}

} // namespace

std::optional<List<ServerSaveData>> ParseBackups(std::string_view list) {
    const List<std::string> lines = SplitLines(list);
    const int count = ParseInteger(lines[0]).value_or(-1);
    // A count that is no number becomes -1 and fails here too. Dividing the lines there are,
    // rather than multiplying the count, keeps a huge count from overflowing: 25 lines allow 2
    // backups, 24 lines only 1. A count of 0 is valid and gives an empty list.
    if (count < 0 || count > (std::ssize(lines) - 1) / LINES_PER_BACKUP) return std::nullopt;

    List<ServerSaveData> backups;
    for (int place = 0; place < count; ++place) {
        const auto backup = ParseBackup(std::span(lines).subspan(1 + place * LINES_PER_BACKUP, LINES_PER_BACKUP));
        // One bad block rejects the whole list, so the caller never gets a partial one.
        if (!backup) return std::nullopt;
        backups.push_back(*backup);
    }
    return backups;
}

void ServerBackups::GetSaveFileList() {
    // The reply handler writes to this object, which must therefore outlive the request. After a
    // failure the earlier text is kept.
    GM->SendRequest(GM->isSavedataDownloading, {.url = GM->SaveEndpoint("read_savelist.php")},
                    [this](const HttpReply& reply) {
                        if (!reply.ok()) return ServerClient::JudgeByStatus(reply);
                        Log("check_json1:{}   >>  ", reply.body);
                        savefileListaData = decodeEntities(reply.body);
                        return REQUEST_SUCCEEDED;
                    });
}

void ServerBackups::SavedataUpload(const std::optional<std::string>& fileName) const {
    const HttpRequest request = GM->MakeSaveUpload("upload.php", fileName, ".bin");
    Log("byte{}", request.upload->bytes.size());
    GM->SendRequest(GM->savedataUploadState, request, JudgeUpload);
}

void ServerBackups::PostFileData(const ServerSaveData& record) const {
    Send("data_write.php", record.GetPostStr(), ServerClient::JudgeByStatus);
}

void ServerBackups::RemoveSaveFileData(const std::string& fileName) const {
    Send("remove_file.php", queryString({{"remfile", fileName}}), JudgeFileRemoval);
}

void ServerBackups::RemoveDataBase(int dbID) const {
    Send("data_remove.php", queryString({{"remid", std::to_string(dbID)}}), ServerClient::JudgeByStatus);
}

void ServerBackups::ConvertServerSaveData() {
    Log("convert server save data");
    // Without text, or with text that does not parse, the old list is dropped but `lastSaveID`
    // keeps its value.
    dbSaveFile = savefileListaData ? ParseBackups(*savefileListaData) : std::nullopt;
    if (!dbSaveFile) return;
    // Starting again from 0 lets the highest ID fall when backups have gone; IDs 4, 9 and 7 give
    // 9.
    lastSaveID = 0;
    for (const ServerSaveData& backup : *dbSaveFile) lastSaveID = std::max(lastSaveID, backup.dbID);
}
