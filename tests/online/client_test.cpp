/*
 * Checks how the game's web requests judge replies, build their addresses and report progress. A
 * request sets a state field on the game manager to running, and later frames turn it into
 * success, failure or not found; Outcome gives that final state. Most tests use the scripted
 * server, while those on upload names and certificates start a real TestServer. Downloads share
 * one state field and one save image, so late and damaged replies are tested for leaving both
 * untouched.
 */
#include "online/online_test.h"
#include "platform/http.h"
#include "playthrough/test_server.h"

#include <regex>
#include <set>

namespace {

struct Case {
    std::string reply;
    RequestState state;
    int status = 200;
};

class ClientTest : public OnlineTest {
protected:
    // Takes the state by reference because the request changes it while the check runs; a copy
    // would stay at its first value. The state must be running as soon as the request returns,
    // before a frame has passed.
    void Check(const int& state, const std::function<void()>& request, std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            server.Answer("", each.reply, each.status);
            request();
            EXPECT_EQ(state, REQUEST_RUNNING);
            EXPECT_EQ(Outcome(state), each.state) << each.reply.substr(0, 40);
        }
    }
};

TEST_F(ClientTest, OnlyAWellFormedReplyCounts) {
    const int& state = GM->savedataUploadState;
    // The body must be exactly 0 once HTML entities are decoded: &#48; is the character 0 and
    // passes, while a trailing newline fails. A right body doesn't help a reply with status 500 or
    // 302.
    Check(state, [] { GM->UserSavedataUpload(std::nullopt); },
          {{"0\n", REQUEST_FAILED},
           {"0", REQUEST_FAILED, 500},
           {"0", REQUEST_FAILED, 302},
           {"&#48;", REQUEST_SUCCEEDED}});
    EXPECT_TRUE(std::regex_match(GM->uploadFileName, std::regex("fenwol_[0-9a-f]{32}\\.sav")));

    Check(
        state, [] { GM->PostUserFileData({}); },
        {{"15\nmore", REQUEST_SUCCEEDED}, {"-1", REQUEST_FAILED}, {"7 errors", REQUEST_FAILED}, {"", REQUEST_FAILED}});
    // The number is taken from the first line, and the failed replies after it have not
    // overwritten it.
    EXPECT_EQ(GM->uploadedSaveDataID, 15);

    // A first line of 1 needs a name on the second, separated by a bare newline. A 0 means not
    // found, but with status 429 it is a failure, so the status counts before the body.
    Check(state, [] { GM->GetUserSaveFileName(1, "a&b", true); },
          {{"1\nx&amp;y", REQUEST_SUCCEEDED},
           {"0", REQUEST_NOT_FOUND},
           {"1", REQUEST_FAILED},
           {"1\r\nname", REQUEST_FAILED},
           {"<b>Database error</b>", REQUEST_FAILED},
           {"", REQUEST_FAILED},
           {"0", REQUEST_FAILED, 429}});
    EXPECT_EQ(GM->userSavedataName, "x&y");
    // The & in the name has to be escaped, or the server would read the rest as another parameter.
    EXPECT_TRUE(server.LastTarget().ends_with("?uid=1&fname=a%26b"));

    // 2 << 20 is 2097152 characters, more than a reply may hold. The list from the good reply
    // before it is kept.
    Check(GM->isNoticedataDownloading, [] { GM->GetNoticeList(); },
          {{"0", REQUEST_SUCCEEDED}, {std::string(2 << 20, '1'), REQUEST_FAILED}});
    EXPECT_EQ(GM->officialNoticeListData, "0");
}

TEST_F(ClientTest, AFailedFileDeleteLogsTheBareErrorAndARecordDeleteItsHeading) {
    logging::enabled = true;
    // Runs one request against a server error and returns what was written to stderr.
    const auto logged = [&](const std::function<void()>& request) {
        server.Answer("", "", 500);
        testing::internal::CaptureStderr();
        request();
        // The result is not needed, but the request has to finish before the capture ends, as the
        // error is logged on completion.
        Outcome(GM->savedataUploadState);
        return testing::internal::GetCapturedStderr();
    };
    const std::string fileDelete = logged([] { GM->RemoveUserSaveFileData("f.sav"); });
    const std::string recordDelete = logged([] { GM->RemoveUserDataBase(3, "ID"); });
    // The switch is global and would otherwise stay on for later tests.
    logging::enabled = false;
    EXPECT_FALSE(fileDelete.empty());
    EXPECT_EQ(fileDelete.find("WebAPI Error: "), std::string::npos) << fileDelete;
    EXPECT_TRUE(recordDelete.starts_with("WebAPI Error: ")) << recordDelete;
}

TEST_F(ClientTest, NoStrangerCanNameAnUpload) {
    const TestServer real;
    Setting("server.address", real.address());
    std::set<std::string> names;
    for (int upload = 0; upload < 2; ++upload) {
        GM->UserSavedataUpload(std::nullopt);
        ASSERT_EQ(Outcome(GM->savedataUploadState), REQUEST_SUCCEEDED);
        names.insert(GM->uploadFileName);
    }
    // The set drops duplicates, so a size of 2 means that the two uploads got different names.
    EXPECT_EQ(names.size(), 2u);

    // A stranger who knows the user ID and the minute tries to claim the upload for every second of it.
    const DateTime now = engine().clock.localNow();
    for (int second = 0; second < 60; ++second) {
        const std::string guess = fmt::format("fenwol_{}_{}{:02}{:02}{:02}{:02}{:02}.sav", GM->player->userID, now.year,
                                              now.month, now.day, now.hour, now.minute, second);
        // SaveEndpoint returns a full address, while this client already holds the host and wants
        // the path alone; hence the host's part is cut off.
        const auto reply = httplib::Client(real.address())
                               .Get(ServerClient::SaveEndpoint("upload_data.php?udname=THIEF&udbid=-1&ufname=" + guess)
                                        .substr(real.address().size()));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "-1") << guess;
    }
}

TEST_F(ClientTest, OnlyASoundImageReplacesThePlayers) {
    const std::string good = ImageWith(777), own = AsText(GM->player->savedata);
    std::string overfull = good;
    // Changes a single byte and keeps the length, so the image can be refused for its content
    // alone.
    overfull[GM->player->sPoses[SaveData::SPOS::LISTUPBATTLE]] = char(51);
    const auto download = [] { GM->DownloadBinaryData("file", true); };
    // One byte too short, one too long, right length but filled with one letter, and one bad byte
    // in an otherwise good image.
    Check(GM->isSavedataDownloading, download,
          {{good.substr(1), REQUEST_FAILED},
           {good + "x", REQUEST_FAILED},
           {std::string(good.size(), 'e'), REQUEST_FAILED},
           {overfull, REQUEST_FAILED}});
    EXPECT_TRUE(AsText(GM->player->savedata) == own);

    Check(GM->isSavedataDownloading, download, {{good, REQUEST_SUCCEEDED}});
    EXPECT_TRUE(AsText(GM->player->savedata) == good);
    // The download replaces the stored bytes but doesn't load them into the player's live fields.
    EXPECT_EQ(GM->player->haveMoney, 0);
}

TEST_F(ClientTest, AFileNameCannotLeaveItsFolder) {
    server.Answer("", ImageWith(1));
    for (const char* name : {"..", ".", ""}) {
        GM->DownloadBinaryData(name, true);
        EXPECT_EQ(Outcome(GM->isSavedataDownloading), REQUEST_FAILED);
    }
    EXPECT_EQ(server.LastTarget(), "");
    GM->DownloadBinaryData("../x?y", false);
    Outcome(GM->isSavedataDownloading);
    // The slash becomes %2F and the question mark %3F, so the whole name stays one part of the
    // path and can't start a query.
    EXPECT_EQ(server.LastTarget(), "/fenwol/demo975318642Q/upload/..%2Fx%3Fy");
}

TEST_F(ClientTest, ALateReplyDoesNotCompleteAnotherDownload) {
    server.Answer("first", ImageWith(1));
    server.Answer("second", "", 500);
    GM->DownloadBinaryData("second", true);
    // Gives the download up while it is under way. Its reply, an error, must not turn the idle
    // state into a failure.
    GM->isSavedataDownloading = REQUEST_IDLE;
    player.runFrames(3);
    EXPECT_EQ(GM->isSavedataDownloading, REQUEST_IDLE);

    const Bytes own = GM->player->savedata;
    GM->DownloadBinaryData("first", true);
    // The second download takes over the state. The first one's good image may still arrive, but
    // must neither be stored nor count as success.
    GM->DownloadBinaryData("second", true);
    player.runFrames(3);
    EXPECT_EQ(Outcome(GM->isSavedataDownloading), REQUEST_FAILED);
    EXPECT_TRUE(GM->player->savedata == own);
}

TEST_F(ClientTest, ASilentServerTimesOutWithoutHoldingARealFrame) {
    server.Hold(".php");
    Setting("network.timeoutMilliseconds", "300");
    GM->RemoveUserDataBase(1, "a");
    EXPECT_EQ(Outcome(GM->savedataUploadState), REQUEST_FAILED);

    Setting("network.timeoutMilliseconds", "5000");
    engine().clock = Clock(std::nullopt);
    // The server still holds its reply and 5000 milliseconds are allowed, yet poll has to return
    // at once with nothing instead of blocking the frame.
    EXPECT_FALSE(HttpCall({.url = server.Address() + "/x.php"}).poll());
}

TEST_F(ClientTest, HttpsNeedsTheRightCertificate) {
    const std::filesystem::path folder = player.device().dataFolder;
    // Makes a self-signed certificate for the given subject and returns its path; the key lies
    // beside it with .key added. This needs the openssl command on the machine.
    const auto certify = [&](const std::string& name, const std::string& subject) {
        const std::string file = folder / name;
        const std::string command =
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test "
                        "-addext subjectAltName={1} -out '{0}' -keyout '{0}.key' 2>/dev/null",
                        file, subject);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    };
    const std::string right = certify("right", "IP:127.0.0.1"), otherHost = certify("other", "DNS:example.invalid");

    // Success takes both a trusted certificate and one that names the address in use. The last
    // case is trusted but issued for another host, so it fails too.
    const std::tuple<std::string, std::string, RequestState> cases[] = {{right, right, REQUEST_SUCCEEDED},
                                                                        {right, "", REQUEST_FAILED},
                                                                        {right, otherHost, REQUEST_FAILED},
                                                                        {otherHost, otherHost, REQUEST_FAILED}};
    for (const auto& [served, trusted, state] : cases) {
        const TestServer secure({"--certificate", served, "--key", served + ".key"});
        Setting("server.address", secure.address());
        Setting("network.trustedCertificate", trusted);
        GM->UserSavedataUpload(std::nullopt);
        EXPECT_EQ(Outcome(GM->savedataUploadState), state) << served << " " << trusted;
        // The comparison yields 1 or 0, which is also the number of files expected: a refused
        // connection must not leave an upload behind.
        EXPECT_EQ(secure.count("transfers", "files"), state == REQUEST_SUCCEEDED);
    }
}

TEST_F(ClientTest, ARequestIsSentOnlyWhenItsTaskIsStarted) {
    server.Answer("", "whatever");
    // Creating the task must have no effect by itself: after three frames the state is still idle.
    FrameTask task = GM->RemoveUserSaveFileDataTask("old save.sav");
    player.runFrames(3);
    EXPECT_EQ(GM->savedataUploadState, REQUEST_IDLE);
    EXPECT_EQ(server.LastTarget(), "");

    // The task is moved because the manager takes it over. Its first part runs inside startTask,
    // so the state is running before the next frame.
    GM->startTask(std::move(task));
    EXPECT_EQ(GM->savedataUploadState, REQUEST_RUNNING);
    EXPECT_EQ(Outcome(GM->savedataUploadState), REQUEST_SUCCEEDED);
    EXPECT_EQ(server.LastTarget(), "/fenwol/demo975318642Q/remove_userfile.php?remfile=old%20save.sav");
}

} // namespace
