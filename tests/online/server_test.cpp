#include "playthrough/test_device.h"
#include "playthrough/test_server.h"

#include <arpa/inet.h>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <set>
#include <sys/wait.h>

namespace {

const std::string PREFIX = "/fenwol/demo975318642Q/";
const std::string FACTS = "&upname=A%26B%0A&uver=1&udate=now&umoney=1K&utoku=2&udogs=3&uboss=0";

std::string Image(char fill) {
    return std::string(70000, fill);
}

class ServerTest : public testing::Test {
protected:
    explicit ServerTest(List<std::string> options = {}) : server(std::move(options)) {}

    /// The body, or "HTTP 404" and the like.
    static std::string Outcome(const httplib::Result& result) {
        if (!result) return "no reply";
        return result->status == 200 ? result->body : fmt::format("HTTP {}", result->status);
    }
    /// Makes the socket speak from 127.0.0.`source`: a machine may use any address of 127.0.0.0/8 to reach itself.
    static void SpeakFrom(int socket, int source) {
        sockaddr_in from{.sin_family = AF_INET, .sin_port = 0};
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + source);
        ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    }
    /// A bare connection to the server; `prepare` may set the socket up first.
    int Connect(int source = 1, const std::function<void(int)>& prepare = nullptr) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (prepare) prepare(socket);
        SpeakFrom(socket, source);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(server.address().substr(17)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return socket;
    }
    httplib::Client ClientFrom(int source) const {
        httplib::Client client(server.address());
        client.set_socket_options([source](int socket) { SpeakFrom(socket, source); });
        return client;
    }
    std::string Get(const std::string& path, int source = 1) const {
        return Outcome(ClientFrom(source).Get(path.starts_with('/') ? path : PREFIX + path));
    }
    std::string Post(const std::string& path, const std::string& name, const std::string& bytes, int source = 1) const {
        const httplib::MultipartFormDataItems form{{"file_upload", bytes, name, "application/octet-stream"}};
        return Outcome(ClientFrom(source).Post(PREFIX + path, form));
    }
    /// Uploads and registers; returns the record's id.
    std::string Leave(int user, const std::string& image, int source = 1) const {
        const std::string name = fmt::format("fenwol_{}_20250407090000.sav", user);
        EXPECT_EQ(Post("upload_users.php", name, image, source), "0");
        return Get(fmt::format("upload_data.php?ufname={}&udname=U{}{}&udbid=-1", name, user, FACTS), source);
    }
    std::string LookUp(const std::string& id, int user, int source = 1) const {
        return Get(fmt::format("userdata_getsavefile.php?uid={}&fname=U{}", id, user), source);
    }
    std::string Comment(const std::string& text, int source = 1) const {
        return Get("/fenwol/php/reviewupload.php?ufname=XXX&udname=U&uver=1&udate=d&umoney=1&utoku=2&udogs=3&uboss=0"
                   "&udbid=4&ukisyu=&udtext=" +
                       text,
                   source);
    }
    /// Address `narrow` (0 to 254) of the wide network `wide`: each is a /24 of 127.0.0.0/8, from 127.0.1.0/24 on, so
    /// apart from the 127.0.0.0/24 of the other tests.
    static int InNetwork(int wide, int narrow) { return (wide + 1) * 256 + narrow + 1; }

    TestServer server;
};

TEST_F(ServerTest, FiftyTransfersAtOnceArriveWholeEvenAfterAKill) {
    constexpr int USERS = 50;
    List<std::future<std::string>> ids, images;
    for (int user = 0; user < USERS; ++user)
        ids.push_back(
            std::async(std::launch::async, [=, this] { return Leave(user, Image(char(user)), InNetwork(user, 1)); }));
    // Drawn over the whole range, so no code tells the next.
    List<std::string> codes;
    std::set<long long> drawn;
    for (auto& id : ids) drawn.insert(std::stoll(codes.emplace_back(id.get())));
    EXPECT_EQ(drawn.size(), std::size_t(USERS));
    EXPECT_GT(*drawn.rbegin(), INT32_MAX / 4);
    EXPECT_TRUE(std::ranges::adjacent_find(drawn, [](long long one, long long next) { return next - one < 2; }) ==
                drawn.end());

    server.kill();
    server.start();
    for (int user = 0; user < USERS; ++user)
        images.push_back(std::async(std::launch::async,
                                    [&, user] { return Get("upload_users/" + LookUp(codes[user], user).substr(2)); }));
    for (int user = 0; user < USERS; ++user) EXPECT_TRUE(images[user].get() == Image(char(user))) << user;
}

TEST_F(ServerTest, RefusesBadNamesSizesAndIds) {
    for (const std::string& name : List<std::string>{"../fenwol_1_2.sav", "fenwol_1_2.php", "fenwol_1_2.sav.php",
                                                     "fenwol_1 2.sav", "fenwol_" + std::string(65, 'a') + ".sav", ""})
        EXPECT_EQ(Post("upload_users.php", name, Image('a')), "HTTP 400") << name;
    for (const int size : {0, 69999, 70001})
        EXPECT_EQ(Post("upload_users.php", "fenwol_1_2.sav", std::string(size, 'a')), "HTTP 400") << size;
    EXPECT_NE(Post("upload_users.php", "fenwol_1_2.sav", std::string(500'000, 'a')), "0");
    EXPECT_EQ(server.count("transfers", "files"), 0);

    EXPECT_EQ(Post("upload_users.php", "fenwol_1_2.sav", Image('a')), "0");
    EXPECT_EQ(Post("upload_users.php", "fenwol_1_2.sav", Image('b')), "HTTP 409");
    const std::pair<std::string, const char*> cases[] = {
        {"upload_data.php?ufname=fenwol_1_2.sav&udname=U&udbid=7", "HTTP 400"},
        {"upload_data.php?ufname=fenwol_9_9.sav&udname=U&udbid=-1", "-1"},
        {"upload_users/fenwol_1_2.sav", "HTTP 404"},
        {"upload_users/", "HTTP 404"},
        {"upload_users/..%2Ftransfers.db", "HTTP 404"},
        {"/app_web/..%2Fnotices.yaml", "HTTP 404"},
        {"remove_userfile.php?remfile=fenwol_1_2.sav", "HTTP 400"},
        {"userdata_getsavefile.php?uid=1%20OR%201&fname=U", "HTTP 400"},
        {"userdata_getsavefile.php?uid=99999999999&fname=U", "HTTP 400"},
        {"userdata_getsavefile.php?uid=-5&fname=", "0"},
        {"read_savelist.php", "HTTP 404"},
        {"test_read2.php", "HTTP 404"}};
    for (const auto& [path, outcome] : cases) EXPECT_EQ(Get(path), outcome) << path;
}

TEST_F(ServerTest, OnlyTheWholeCodeReachesATransfer) {
    const std::string id = Leave(1, Image('a')), file = LookUp(id, 1).substr(2);
    EXPECT_EQ(LookUp(id, 2), "0");
    EXPECT_EQ(Get("upload_data.php?ufname=fenwol_1_20250407090000.sav&udname=THIEF&udbid=-1"), "-1");
    EXPECT_EQ(Get("remove_userfile.php?remfile=" + file), "HTTP 409");
    Get("userdata_remove.php?fname=U2&remid=" + id);
    EXPECT_EQ(LookUp(id, 1), "1\n" + file);

    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(Get("userdata_remove.php?fname=U1&remid=" + id), "0");
        EXPECT_EQ(Get("remove_userfile.php?remfile=" + file), "0");
    }
    EXPECT_EQ(Get("upload_users/" + file), "HTTP 404");

    for (int guess = 0; guess < 30; ++guess) LookUp(std::to_string(guess), 1);
    EXPECT_EQ(LookUp("31", 1), "HTTP 429");
}

TEST_F(ServerTest, CodesLastThreeDaysAndLooseFilesAreSwept) {
    const std::string id = Leave(1, Image('a'));
    Post("upload_users.php", "fenwol_2_2.sav", Image('b'));
    const auto age = [&](int hours) {
        for (const char* table : {"records", "files"})
            server.ask("transfers", fmt::format("UPDATE {} SET created = created - {}", table, hours * 3600));
    };
    // A file that was never registered goes within minutes.
    server.ask("transfers", "UPDATE files SET created = created - 601 WHERE name LIKE 'fenwol_%'");
    EXPECT_EQ(server.count("transfers", "files"), 2);
    EXPECT_NE(LookUp(id, 1), "0");
    EXPECT_EQ(server.count("transfers", "files"), 1);
    age(71);
    EXPECT_NE(LookUp(id, 1), "0");
    EXPECT_EQ(server.count("transfers", "files"), 1);
    age(2);
    EXPECT_EQ(LookUp(id, 1), "0");
    EXPECT_EQ(server.count("transfers", "files"), 0);
}

TEST_F(ServerTest, ATermOrAnInterruptClosesTheDatabasesAndKeepsWhatTheyHold) {
    const std::string id = Leave(1, Image('a'));
    EXPECT_EQ(Comment("bye"), "0");
    // The second stop comes as soon as the server has said where it listens.
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const char* journal : {"transfers.db-wal", "feedback.db-wal"})
            ASSERT_TRUE(std::filesystem::exists(server.folder() / journal)) << journal;
        const int status = server.stop(signal);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << signal << " " << status;
        for (const char* journal : {"transfers.db-wal", "feedback.db-wal", "transfers.db-shm", "feedback.db-shm"})
            EXPECT_FALSE(std::filesystem::exists(server.folder() / journal)) << signal << " " << journal;
        server.start();
    }
    EXPECT_EQ(LookUp(id, 1).substr(0, 2), "1\n");
    EXPECT_EQ(server.count("feedback", "feedback"), 1);
}

// Strangers on loopback. A test that needs many addresses takes them from 127.0.0.0/8.

TEST_F(ServerTest, ALoopOfWrongCodesFindsNothingAndLocksOutNoOneElse) {
    const std::string id = Leave(1, Image('a')), other = Leave(2, Image('b'));
    const std::string file = LookUp(other, 2);
    ASSERT_TRUE(file.starts_with("1\n"));

    // A stranger who knows player 1's shown user ID tries codes, and the right one among them.
    int answered = 0;
    for (int guess = 0; guess < 3000; ++guess) {
        const std::string tried = guess == 100 ? id : std::to_string(guess + 1'000'000);
        const std::string outcome = LookUp(tried, 1);
        EXPECT_NE(outcome.substr(0, 1), "1") << guess;
        answered += outcome != "HTTP 429";
    }
    EXPECT_EQ(answered, 30);
    // Player 2, from the same address, still gets in at the first try.
    EXPECT_EQ(LookUp(other, 2), file);
}

TEST_F(ServerTest, WrongCodesFromAHundredAddressesFindNothing) {
    const std::string id = Leave(1, Image('a')), other = Leave(2, Image('b'));
    const std::string file = LookUp(other, 2);
    // A stranger who knows player 1's shown user ID tries codes from 127.0.0.2 to 127.0.0.101 in turn.
    int answeredForOne = 0, answeredForAll = 0;
    for (int guess = 0; guess < 3000; ++guess) {
        const std::string tried = guess == 100 ? id : std::to_string(guess + 1'000'000);
        const std::string outcome = LookUp(tried, 1, 2 + guess % 100);
        EXPECT_NE(outcome.substr(0, 1), "1") << guess;
        answeredForOne += outcome != "HTTP 429";
    }
    EXPECT_EQ(answeredForOne, 30);
    // Then a code for every user ID it can think of.
    for (int guess = 0; guess < 3000; ++guess)
        answeredForAll += LookUp(std::to_string(guess + 1'000'000), 1000 + guess, 2 + guess % 100) != "HTTP 429";
    EXPECT_EQ(answeredForOne + answeredForAll, 1000);
    // Player 2, from a network that has not missed, still gets in at the first try; its own network, which the
    // stranger's addresses share, has to wait while the server's budget is spent.
    EXPECT_EQ(LookUp(other, 2, InNetwork(0, 0)), file);
    EXPECT_EQ(LookUp(other, 2), "HTTP 429");
}

TEST_F(ServerTest, StrangersWhoKnowAUserIdHaveAFewGuessesEachAndNeverLockOutItsOwner) {
    const std::string id = Leave(1, Image('a'));
    // A stranger who knows player 1's shown user ID tries codes from 100 networks in turn, twice around.
    constexpr int NETWORKS = 100;
    int answered = 0;
    for (int guess = 0; guess < 2 * NETWORKS * 4; ++guess) {
        const std::string outcome = LookUp(std::to_string(guess + 1'000'000), 1, InNetwork(guess % NETWORKS, 0));
        ASSERT_TRUE(outcome == "0" || outcome == "HTTP 429") << guess << outcome;
        answered += outcome == "0";
    }
    // After the first 30, three from each network; then not even the right code from one of them.
    EXPECT_EQ(answered, 3 * NETWORKS);
    EXPECT_EQ(LookUp(id, 1, InNetwork(0, 0)), "HTTP 429");
    // The player's own tries are answered, from the destination and from the source: the destination mistypes the
    // code once, finds it, and the source takes its record away.
    const int destination = InNetwork(NETWORKS, 0);
    EXPECT_EQ(LookUp("5", 1, destination), "0");
    const std::string file = LookUp(id, 1, destination);
    EXPECT_TRUE(file.starts_with("1\n")) << file;
    EXPECT_EQ(Get("userdata_remove.php?fname=U1&remid=" + id), "0");
    EXPECT_EQ(LookUp(id, 1, destination), "0");
}

TEST_F(ServerTest, GuessedUploadNamesAreMissesLikeWrongCodes) {
    const std::string id = Leave(1, Image('a'));
    // Names as older games made them, around the minute of an upload, and secret names at random.
    for (int guess = 0; guess < 1000; ++guess) {
        const std::string outcome =
            guess % 2 == 0 ? Get(fmt::format("upload_data.php?ufname=fenwol_1_2025040709{:04}.sav&udname=X{}&udbid=-1",
                                             guess, FACTS))
                           : Get(fmt::format("upload_users/{:032x}", guess));
        EXPECT_TRUE(outcome == "-1" || outcome == "HTTP 404") << guess << outcome;
    }
    // The whole server's budget is spent, and this address has missed: it is refused whatever it asks.
    EXPECT_EQ(LookUp(id, 1), "HTTP 429");
    EXPECT_EQ(Get("upload_data.php?ufname=fenwol_1_20250407090001.sav&udname=X&udbid=-1"), "HTTP 429");
}

TEST_F(ServerTest, AFloodOfMissesFromNewAddressesLocksOutNoHonestPlayer) {
    using namespace std::chrono;
    const std::string id = Leave(1, Image('a')), file = LookUp(id, 1).substr(2);
    // Each wrong code comes from an address of its own, for a user ID of its own: more than the whole server's budget
    // and more addresses than it remembers before it makes room.
    constexpr int FLOOD = 11'000, SENDERS = 4, FIRST = 1000;
    const auto start = steady_clock::now();
    List<std::future<int>> senders;
    for (int sender = 0; sender < SENDERS; ++sender)
        senders.push_back(std::async(std::launch::async, [=, this] {
            int found = 0;
            for (int guess = sender; guess < FLOOD && steady_clock::now() - start < 60s; guess += SENDERS)
                found += LookUp(std::to_string(guess + 1'000'000), 100'000 + guess, FIRST + guess).starts_with("1");
            return found;
        }));
    for (auto& sender : senders) EXPECT_EQ(sender.get(), 0);
    ASSERT_LT(steady_clock::now() - start, 60s);

    // The guard still holds for those who missed, and for the /24s they missed from, 127.0.3.0 to 127.0.46.0: an
    // address of theirs that has missed once is refused now.
    const int spent = FIRST + FLOOD - 1;
    EXPECT_EQ(LookUp("1", 100'000, spent), "HTTP 429");
    EXPECT_EQ(LookUp(id, 1, spent), "HTTP 429");
    // Players who arrive now, each from a network that has not missed, are not refused: an earlier code, its file,
    // and a whole new transfer. A player who mistypes the code first still has it.
    const int fresh = InNetwork(100, 0);
    std::string typo = id;
    typo.back() = typo.back() == '9' ? '8' : char(typo.back() + 1);
    EXPECT_EQ(LookUp(typo, 1, fresh), "0");
    EXPECT_EQ(LookUp(id, 1, fresh), "1\n" + file);
    EXPECT_TRUE(Get("upload_users/" + file, fresh + 1) == Image('a'));
    EXPECT_EQ(Post("upload_users.php", "fenwol_new_2.sav", Image('b'), fresh + 2), "0");
    const std::string code = Get("upload_data.php?ufname=fenwol_new_2.sav&udname=U9" + FACTS + "&udbid=-1", fresh + 2);
    ASSERT_NE(code.substr(0, 4), "HTTP");
    const std::string newFile = LookUp(code, 9, fresh + 3);
    ASSERT_TRUE(newFile.starts_with("1\n"));
    EXPECT_TRUE(Get("upload_users/" + newFile.substr(2), fresh + 4) == Image('b'));
    // A flooding address that is refused still uploads and registers its own file, and fetches a real one: none of
    // these is a guess.
    EXPECT_EQ(Post("upload_users.php", "fenwol_flood_2.sav", Image('c'), spent), "0");
    EXPECT_NE(Get("upload_data.php?ufname=fenwol_flood_2.sav&udname=U8" + FACTS + "&udbid=-1", spent).substr(0, 4),
              "HTTP");
    EXPECT_TRUE(Get("upload_users/" + file, spent) == Image('a'));
    // But a name that it did not upload is a guess like a code.
    EXPECT_EQ(Get("upload_data.php?ufname=fenwol_other_2.sav&udname=U8" + FACTS + "&udbid=-1", spent), "HTTP 429");
}

/// Whether the server has closed a connection that was sent no reply.
bool isClosed(int socket) {
    pollfd state{socket, POLLIN, 0};
    char byte = 0;
    return poll(&state, 1, 0) == 1 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

TEST_F(ServerTest, SlowClientsHoldNoOneUp) {
    using namespace std::chrono;
    // Each sends a byte every 3 s, as long as the server lets it.
    constexpr int SLOW = 70, PLACES = 64;
    List<int> slow;
    const std::string request = "GET /app_web/fenwol_pp.html HTTP/1.1\r\nHost: x\r\n";
    const auto start = steady_clock::now();
    for (int client = 0; client < SLOW; ++client) slow.push_back(Connect(2));
    // The oldest have given their places to the newest.
    const auto firstKept = slow.begin() + (SLOW - PLACES);
    while (steady_clock::now() - start < 3s && !std::all_of(slow.begin(), firstKept, isClosed))
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(std::all_of(slow.begin(), firstKept, isClosed));
    EXPECT_TRUE(std::none_of(firstKept, slow.end(), isClosed));

    for (int tick = 0; steady_clock::now() - start < 18s && !std::ranges::all_of(slow, isClosed); ++tick) {
        const std::size_t sent = std::size_t(tick / 30) % request.size();
        if (tick % 30 == 0)
            for (const int socket : slow) send(socket, &request[sent], 1, MSG_NOSIGNAL);
        if (tick == 1 || tick == 61) {
            const auto asked = steady_clock::now();
            EXPECT_EQ(Get("userdata_getsavefile.php?uid=1&fname=U"), "0");
            EXPECT_LT(steady_clock::now() - asked, 1s);
        }
        std::this_thread::sleep_for(100ms);
    }
    // And none outlives its deadline.
    const auto lasted = steady_clock::now() - start;
    EXPECT_TRUE(std::ranges::all_of(slow, isClosed));
    EXPECT_GT(lasted, 14s);
    EXPECT_LT(lasted, 18s);
    for (const int socket : slow) close(socket);
}

TEST_F(ServerTest, AllAddressesTogetherHaveAFewHundredPlaces) {
    using namespace std::chrono;
    constexpr int SLOW = 520, PLACES = 512;
    List<int> slow;
    for (int client = 0; client < SLOW; ++client) slow.push_back(Connect(2 + client % 100));
    const auto firstKept = slow.begin() + (SLOW - PLACES);
    for (const auto start = steady_clock::now();
         steady_clock::now() - start < 3s && !std::all_of(slow.begin(), firstKept, isClosed);)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(std::all_of(slow.begin(), firstKept, isClosed));
    EXPECT_TRUE(std::none_of(firstKept, slow.end(), isClosed));
    // A newcomer takes the oldest place that is left.
    const auto asked = steady_clock::now();
    EXPECT_EQ(Get("userdata_getsavefile.php?uid=1&fname=U"), "0");
    EXPECT_LT(steady_clock::now() - asked, 1s);
    EXPECT_TRUE(isClosed(*firstKept));
    for (const int socket : slow) close(socket);
}

TEST_F(ServerTest, SlowReadersHoldNoOneUp) {
    using namespace std::chrono;
    const std::string file = LookUp(Leave(1, Image('a')), 1).substr(2);
    // Each asks for that file with a window and segments so small that its reply cannot leave at once, and reads none
    // of it for now.
    constexpr int SLOW = 70, PLACES = 64;
    const std::string request = fmt::format("GET {}upload_users/{} HTTP/1.1\r\nHost: x\r\n\r\n", PREFIX, file);
    List<int> slow;
    for (int client = 0; client < SLOW; ++client) {
        slow.push_back(Connect(2, [](int socket) {
            const int window = 1, segment = 536;
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
            setsockopt(socket, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        }));
        send(slow.back(), request.data(), request.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(500ms);
    const auto asked = steady_clock::now();
    EXPECT_EQ(Get("userdata_getsavefile.php?uid=1&fname=U"), "0");
    EXPECT_LT(steady_clock::now() - asked, 1s);

    // A reply that waits holds its place: those that the newest pushed out get none of theirs, or only a part.
    int whole = 0;
    for (const int socket : slow) {
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string reply;
        char chunk[16 * 1024];
        for (ssize_t count = 0; (count = recv(socket, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, count);
        whole += reply.ends_with("\r\n\r\n" + Image('a'));
        close(socket);
    }
    EXPECT_EQ(whole, PLACES);
}

TEST_F(ServerTest, UploadsAndCommentsAreFewADayForAnAddressAndForItsNetwork) {
    // What one address may do, then what other addresses of its network may do together, in a day.
    const auto sends = [&](int source, int count, const std::function<std::string(int)>& send) {
        int taken = 0;
        for (int at = 0; at < count; ++at) taken += send(source) == "0";
        return taken;
    };
    int upload = 0;
    const auto uploads = [&](int source) {
        return Post("upload_users.php", fmt::format("fenwol_{}_2.sav", upload++), Image('a'), source);
    };
    const auto comments = [&](int source) { return Comment("many", source); };
    struct Case {
        const char* what;
        std::function<std::string(int)> send;
        int perAddress, perNetwork, network;
    };
    for (const Case& bound : {Case{"uploads", uploads, 10, 50, 0}, Case{"comments", comments, 10, 100, 1}}) {
        const int network = bound.network;
        EXPECT_EQ(sends(InNetwork(network, 0), 12, bound.send), bound.perAddress) << bound.what;
        int fromNetwork = bound.perAddress;
        for (int address = 1; address < 20; ++address) fromNetwork += sends(InNetwork(network, address), 8, bound.send);
        EXPECT_EQ(fromNetwork, bound.perNetwork) << bound.what;
        // Another network still has its own.
        EXPECT_EQ(bound.send(InNetwork(2 + network, 0)), "0") << bound.what;
    }
    // A day later there is room again.
    server.ask("transfers", "UPDATE uploads SET at = at - 86401");
    server.ask("feedback", "UPDATE feedback SET received = datetime(received, '-1 day', '-1 second')");
    EXPECT_EQ(uploads(InNetwork(0, 0)), "0");
    EXPECT_EQ(comments(InNetwork(1, 0)), "0");
}

TEST_F(ServerTest, AnUploadFloodFromAThousandAddressesLeavesRoomForAnHonestTransfer) {
    using namespace std::chrono;
    // A store full of registered files, as a flood of yesterday left it: 50 from each of 98 networks, and 100 kept
    // from before networks were marked.
    server.ask("transfers", "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                            "INSERT INTO files (name, created, image, sender, network) "
                            "SELECT printf('%032x', i), unixepoch() - 3600, zeroblob(10), 's' || i, "
                            "CASE WHEN i % 50 = 0 THEN '' ELSE 'n' || (i % 100) END FROM n");
    server.ask("transfers", "INSERT INTO records SELECT rowid, 'X', name, unixepoch() - 3600 FROM files");
    // Now 1,000 addresses, each of a network of its own, upload and register one file each, while a player transfers.
    constexpr int FLOOD = 1000, SENDERS = 4;
    const auto start = steady_clock::now();
    List<std::future<int>> senders;
    for (int sender = 0; sender < SENDERS; ++sender)
        senders.push_back(std::async(std::launch::async, [=, this] {
            int kept = 0;
            for (int address = sender; address < FLOOD && steady_clock::now() - start < 60s; address += SENDERS) {
                const std::string id = Leave(10'000 + address, Image('f'), InNetwork(address, 0));
                kept += !id.starts_with("HTTP") && id != "-1";
            }
            return kept;
        }));
    std::this_thread::sleep_for(500ms);
    const int honest = InNetwork(2000, 0);
    auto asked = steady_clock::now();
    const std::string id = Leave(1, Image('a'), honest);
    const auto leaving = steady_clock::now() - asked;
    ASSERT_FALSE(id.starts_with("HTTP"));
    asked = steady_clock::now();
    const std::string file = LookUp(id, 1, honest + 1);
    ASSERT_TRUE(file.starts_with("1\n"));
    EXPECT_TRUE(Get("upload_users/" + file.substr(2), honest + 1) == Image('a'));
    const auto taking = steady_clock::now() - asked;
    int flooded = 0;
    for (auto& sender : senders) flooded += sender.get();
    ASSERT_LT(steady_clock::now() - start, 60s);
    std::cout << fmt::format("An honest upload and register took {} ms, its lookup and download {} ms, while {} of "
                             "{} flooding addresses uploaded and registered\n",
                             duration_cast<milliseconds>(leaving).count(), duration_cast<milliseconds>(taking).count(),
                             flooded, FLOOD);
    EXPECT_LT(leaving, 2s);
    EXPECT_LT(taking, 2s);
    // Every flooding address had its one file, which pushed out one of the networks that kept the most.
    EXPECT_EQ(flooded, FLOOD);
    EXPECT_EQ(server.count("transfers", "files"), 5000);
    EXPECT_EQ(server.ask("transfers", "SELECT count(*) FROM files WHERE network = '' OR network LIKE 'n%'"), "3999");
    EXPECT_EQ(server.count("transfers", "records"), 5000);
    // And a transfer of one who keeps files for few is pushed out by none.
    EXPECT_EQ(LookUp(id, 1, honest), file);
}

TEST_F(ServerTest, AFeedbackFloodFromTwoThousandAddressesPushesOutNoHonestComment) {
    using namespace std::chrono;
    EXPECT_EQ(Comment("honest", InNetwork(3000, 0)), "0");
    server.ask("feedback", "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99000) "
                           "INSERT INTO feedback (comment) SELECT printf('old %d', i) FROM n");
    // 2,001 addresses of nine networks send twice each.
    constexpr int FLOOD = 2001, SENDERS = 4;
    const auto start = steady_clock::now();
    List<std::future<int>> senders;
    for (int sender = 0; sender < SENDERS; ++sender)
        senders.push_back(std::async(std::launch::async, [=, this] {
            int kept = 0;
            for (int address = sender; address < FLOOD && steady_clock::now() - start < 60s; address += SENDERS)
                for (int twice = 0; twice < 2; ++twice)
                    kept += Comment("flood", InNetwork(address / 250, address % 250)) == "0";
            return kept;
        }));
    int flooded = 0;
    for (auto& sender : senders) flooded += sender.get();
    ASSERT_LT(steady_clock::now() - start, 60s);
    // Each network sent 100, but the last, which had one address.
    EXPECT_EQ(flooded, 8 * 100 + 2);
    EXPECT_EQ(server.ask("feedback", "SELECT count(*) FROM feedback WHERE comment = 'honest'"), "1");
    EXPECT_EQ(server.count("feedback", "feedback"), 99'001 + 8 * 100 + 2);
}

TEST_F(ServerTest, AStoreFullOfOnesOwnForgetsOnlyOnesOwnOldest) {
    // One sender's comments push out only its own, day after day.
    for (int day = 0; day < 6; ++day) {
        for (int comment = 0; comment < 10; ++comment) EXPECT_EQ(Comment(fmt::format("new{}", day)), "0");
        server.ask("feedback", "UPDATE feedback SET received = datetime(received, '-1 day', '-1 second')");
    }
    EXPECT_EQ(server.ask("feedback", "SELECT count(*) FROM feedback WHERE comment LIKE 'new%'"), "50");
    EXPECT_EQ(server.ask("feedback", "SELECT count(*) FROM feedback WHERE comment = 'new0'"), "0");

    const auto insertTime = [&](int comments) {
        const auto start = std::chrono::steady_clock::now();
        for (int comment = 0; comment < comments; ++comment) EXPECT_EQ(Comment("new", InNetwork(comment, 0)), "0");
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() /
               comments;
    };
    const auto whenSmall = insertTime(10);
    server.ask("feedback", "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 90000) "
                           "INSERT INTO feedback (comment) SELECT printf('old %d %.300c', i, 'x') FROM n");
    server.ask("feedback", "PRAGMA wal_checkpoint(TRUNCATE)");
    const auto whenLarge = insertTime(60);
    EXPECT_LT(whenLarge, 2 * whenSmall + 5000) << "microseconds per comment";
    EXPECT_EQ(server.ask("feedback", "SELECT count(*) FROM feedback WHERE comment LIKE 'old %'"), "90000");

    // A full store forgets its oldest comment.
    server.ask("feedback", "DELETE FROM feedback WHERE comment LIKE 'new%'");
    server.ask("feedback", "INSERT INTO feedback (comment) SELECT 'more' FROM feedback LIMIT 10000");
    EXPECT_EQ(Comment("last"), "0");
    EXPECT_EQ(server.count("feedback", "feedback"), 100'000);
    EXPECT_EQ(server.ask("feedback", "SELECT count(*) FROM feedback WHERE comment LIKE 'old 1 %'"), "0");
    EXPECT_EQ(server.ask("feedback", "SELECT comment FROM feedback ORDER BY rowid DESC LIMIT 1"), "last");
}

class OperatorsServerTest : public ServerTest {
protected:
    OperatorsServerTest(std::filesystem::path site = makeTemporaryFolder())
        : ServerTest({"--backups", "--site", site}), site(site) {}
    ~OperatorsServerTest() override { std::filesystem::remove_all(site); }
    std::filesystem::path site;
};

TEST_F(OperatorsServerTest, NoticesFollowTheFileAndCannotBreakTheirLines) {
    EXPECT_EQ(Get("/fenwol/php/read_notice.php"), "0");
    std::ofstream(site / "notices.yaml") << R"(
- {title: {ja: 題, en: "a&#10;\r\nb"}, date: d, text: "one\ntwo\n"}
- {title: t, date: d, address: /page, test: true})";
    EXPECT_EQ(Get("/fenwol/php/read_notice_en.php"), "1\na&amp;#10;b\nd\n1\none%rtwo\n0\n0\n");
    // Whoever sends the request cannot choose where the players' links lead.
    const httplib::Result fromStranger =
        httplib::Client(server.address()).Get("/fenwol/php/read_notice_test.php", {{"Host", "evil.example"}});
    EXPECT_EQ(Outcome(fromStranger), "2\n題\nd\n1\none%rtwo\n0\n0\nt\nd\n0\n" + server.address() + "/page\n0\n0\n");
}

TEST_F(OperatorsServerTest, BackupsAreWrittenListedAndRemovedApartFromTransfers) {
    const std::string write = "data_write.php?ufname=fenwol_1_2.bin" + FACTS;
    for (const char fill : {'a', 'b'}) EXPECT_EQ(Post("upload.php", "fenwol_1_2.bin", Image(fill)), "0");
    EXPECT_TRUE(Get("upload/fenwol_1_2.bin") == Image('b'));
    EXPECT_EQ(Get(write + "&udname=OLD&udbid=-1"), "1");
    EXPECT_EQ(Get(write + "&udname=DATA_0001&udbid=1"), "1");
    EXPECT_EQ(Get(write + "&udname=NONE&udbid=9"), "HTTP 404");
    EXPECT_EQ(Get("read_savelist.php"), "1\nA&amp;B\nDATA_0001\nfenwol_1_2.bin\nnow\n1\n1K\n2\n3\n0\n1\n\n0\n");
    EXPECT_EQ(Get("upload/" + LookUp(Leave(1, Image('c')), 1).substr(2)), "HTTP 404");

    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(Get("data_remove.php?remid=1"), "0");
    EXPECT_EQ(Get(write + "&udname=NEXT&udbid=-1"), "2");
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(Get("remove_file.php?remfile=fenwol_1_2.bin"), "0");
    EXPECT_EQ(Get("upload/fenwol_1_2.bin"), "HTTP 404");
}

} // namespace
