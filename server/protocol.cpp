/*
 * Turns endpoints, which return a body or throw, into handlers for the HTTP library, and gives
 * them checked input and safe output text. The parameter readers throw a Refusal through
 * require(), which the handler turns into a bare status, so an endpoint needs no error paths of
 * its own. Senders are known only by keyed marks of their networks, and replyLine() builds the
 * line format of the replies.
 */
#include "server/protocol.h"

#include "server/address.h"

#include <fmt/core.h>

#include <charconv>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace {

httplib::Server::Handler toHandler(Routes::Endpoint endpoint, const char* contentType) {
    return [=](const Request& request, httplib::Response& response) {
        try {
            response.set_content(endpoint(request), contentType);
        } catch (const Refusal& refusal) {
            // Refusal does not derive from std::exception, so it needs this clause of its own; the
            // body stays unset because the endpoint threw before set_content ran.
            response.status = refusal.status;
        } catch (const std::exception& failure) {
            // Never the request: its query and path hold codes and comments.
            std::cerr << "fenwol-server: " << failure.what() << std::endl;
            response.status = 500;
        }
    };
}

/// The game draws its names at random and the server reads nothing into them; older games wrote their user ID and the
/// time there.
bool isUploadName(const std::string& name) {
    // At most 7 + 64 + 4 = 75 characters. The stored secret names are 32 hex digits and cannot
    // match, so a registered file can be neither uploaded over nor registered again.
    static const std::regex form(R"(fenwol_\w{1,64}\.(sav|bin))");
    return std::regex_match(name, form);
}

} // namespace

void Routes::get(const std::string& pattern, Endpoint endpoint, const char* contentType) const {
    server.Get(base + pattern, toHandler(std::move(endpoint), contentType));
}

void Routes::post(const std::string& pattern, Endpoint endpoint) const {
    server.Post(base + pattern, toHandler(std::move(endpoint), TEXT));
}

std::string textParameter(const Request& request, const std::string& key, std::size_t longest) {
    std::string text = request.get_param_value(key);
    // A missing key also reads as empty text, hence has_param. A key with an empty value passes,
    // so callers that need text must check.
    require(request.has_param(key) && text.size() <= longest);
    return text;
}

int integerParameter(const Request& request, const std::string& key) {
    const std::string text = textParameter(request, key);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12a" parses as 12 but stops early, and 2147483648 is read to its end
    // but overflows. "-1" is accepted, "+1" and empty text are not.
    require(error == std::errc() && end == text.data() + text.size());
    return number;
}

std::string uploadNameParameter(const Request& request, const std::string& key) {
    std::string name = textParameter(request, key);
    require(isUploadName(name));
    return name;
}

httplib::MultipartFormData uploadedSave(const Request& request) {
    httplib::MultipartFormData file = request.get_file_value("file_upload");
    // An absent field yields an empty file, which the exact size refuses too.
    require(file.content.size() == SAVE_SIZE && isUploadName(file.filename));
    return file;
}

namespace {

/// A mark of the text that nobody can turn back into it: its key is drawn at every start and lives only in memory.
std::string markOf(const std::string& text) {
    // Drawn once, at the first call, even if threads race; if drawing throws, the next call tries
    // again. Marks stored in an earlier run match none made now.
    static const std::array<unsigned char, 32> key = [] {
        std::array<unsigned char, 32> drawn{};
        if (RAND_bytes(drawn.data(), int(drawn.size())) != 1) throw std::runtime_error("no random numbers");
        return drawn;
    }();
    unsigned char mark[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         mark, &length);
    std::string hex;
    // Half of the 32-byte digest is kept, as 32 hex digits.
    for (unsigned at = 0; at < 16; ++at) hex += fmt::format("{:02x}", mark[at]);
    return hex;
}

} // namespace

std::string senderOf(const Request& request) {
    return markOf(networkOf(request.remote_addr));
}

std::string networkMarkOf(const Request& request) {
    return markOf(wideNetworkOf(request.remote_addr));
}

std::string replyLine(std::string_view text) {
    std::string line;
    // Each byte is escaped once, so "a<b" becomes "a&lt;b" and its new ampersand is not escaped
    // again. Dropped line breaks keep a text from adding lines to the reply.
    for (const char byte : text) {
        switch (byte) {
        case '\r':
        case '\n': break;
        case '&': line += "&amp;"; break;
        case '<': line += "&lt;"; break;
        case '>': line += "&gt;"; break;
        default: line += byte;
        }
    }
    return line + '\n';
}
