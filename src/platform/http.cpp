/*
 * Runs HTTP requests through one libcurl multi handle shared by all calls. Making an HttpCall sets
 * up a Transfer, whose easy handle joins the multi handle and gets a first push. From then on both
 * the engine's background work and every poll advance all transfers together. When one ends, its
 * result code is written into its Transfer, and that Transfer's next poll fills in the status,
 * address and error. A request refused at the start has its result at once and is completed by
 * poll in the same way.
 */
#include "platform/http.h"

#include "platform/engine.h"
#include "platform/url.h"

#include <chrono>
#include <curl/curl.h>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t LONGEST_REPLY = 1 << 20;
constexpr long MOST_REDIRECTS = 5;
/// Under a simulated clock a healthy server always answers in the first frame, so that runs repeat exactly.
constexpr auto SIMULATED_FIRST_WAIT = 1500ms, SIMULATED_FRAME_WAIT = 8ms;

/// Moves all of a run's transfers along.
class Connections {
public:
    Connections() : multi(curl_multi_init()) {
        // An upload must not run into its time-out because the player looked at another window.
        engine().backgroundWork.push_back([this] { advance(); });
    }
    Connections(const Connections&) = delete;
    ~Connections() { curl_multi_cleanup(multi); }

    /// Writes the result of each transfer that has ended to where its private pointer points.
    void advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            // The private pointer is the address of a Transfer's `result`, so a Transfer must stay
            // in place while its handle is in the multi handle.
            std::optional<CURLcode>* result = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &result);
            *result = message->data.result;
        }
    }

    CURLM* const multi;
};

std::size_t appendBody(const char* data, std::size_t, std::size_t length, std::string* body) {
    // Ends the transfer with a write error, so an overlong reply fails rather than being cut
    // short. A body of exactly 1,048,576 bytes still passes.
    if (body->size() + length > LONGEST_REPLY) return CURL_WRITEFUNC_ERROR;
    body->append(data, length);
    return length;
}

} // namespace

class HttpCall::Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        if (!isWebAddress(request.url) || !isNetworkReachable()) {
            result = CURLE_COULDNT_CONNECT;
            return;
        }
        configure(request);
        if (request.upload) attach(*request.upload);
        curl_multi_add_handle(connections.multi, easy);
        // Starts the request now instead of at the next frame.
        connections.advance();
    }
    Transfer(const Transfer&) = delete;
    // The order matters: the handle leaves the multi handle before it is freed, and the form goes
    // last because the handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(connections.multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(form);
    }

    bool poll() {
        connections.advance();
        // The first poll may wait up to 1500 ms of real time and later ones up to 8 ms each; a
        // result ends the wait early.
        if (engine().clock.isSimulated()) waitFor(std::exchange(simulatedWait, SIMULATED_FRAME_WAIT));
        if (result) completeReply();
        return result.has_value();
    }

    HttpReply reply;

private:
    void configure(const HttpRequest& request) {
        const Settings& settings = engine().settings;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &result);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.body);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.followsRedirects});
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.number("network.timeoutMilliseconds")));
        // Keeps libcurl from using signals for time-outs, as these would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Requests are minutes apart, and an idle connection would only hold one of the server's threads.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (const std::string& trusted = settings.text("network.trustedCertificate"); !trusted.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
    }

    void attach(const HttpRequest::Upload& upload) {
        form = curl_mime_init(easy);
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, upload.field.c_str());
        curl_mime_filename(part, upload.fileName.c_str());
        curl_mime_type(part, "application/octet-stream");
        // libcurl copies the bytes, so the request need not outlive the constructor.
        curl_mime_data(part, reinterpret_cast<const char*>(upload.bytes.data()), upload.bytes.size());
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    void waitFor(std::chrono::milliseconds longest) {
        const auto end = std::chrono::steady_clock::now() + longest;
        // Measures real time, not the engine's clock. Each round sleeps until there is network
        // activity or 8 ms have passed.
        while (!result && std::chrono::steady_clock::now() < end) {
            curl_multi_poll(connections.multi, nullptr, 0, SIMULATED_FRAME_WAIT.count(), nullptr);
            connections.advance();
        }
    }

    void completeReply() {
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
        reply.status = static_cast<int>(status);
        reply.url = url ? url : "";
        // A transport error goes before the status, since a reply can break off after a 200.
        // Otherwise 204 leaves the error empty, while 404, or a 302 that is not followed, gives
        // "HTTP 404" or "HTTP 302".
        if (result != CURLE_OK)
            reply.error = curl_easy_strerror(*result);
        else if (status / 100 != 2)
            reply.error = fmt::format("HTTP {}", status);
    }

    Connections& connections = engine().service<Connections>();
    CURL* const easy = curl_easy_init();
    curl_mime* form = nullptr;
    // Empty while the transfer runs; Connections::advance fills it.
    std::optional<CURLcode> result;
    std::chrono::milliseconds simulatedWait = SIMULATED_FIRST_WAIT;
};

bool isNetworkReachable() {
    return !engine().settings.flag("network.offline");
}

HttpCall::HttpCall(const HttpRequest& request) : transfer(std::make_unique<Transfer>(request)) {}

HttpCall::~HttpCall() = default;

bool HttpCall::poll() {
    return transfer->poll();
}

const HttpReply& HttpCall::reply() const {
    return transfer->reply;
}
