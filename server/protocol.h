#pragma once

// What the endpoints share: reading a request without trusting it, and writing replies that the game can read.

#include <httplib.h>

using httplib::Request;

constexpr std::size_t SAVE_SIZE = 70000;

enum Status { BAD_REQUEST = 400, NOT_FOUND = 404, CONFLICT = 409, TOO_MANY_REQUESTS = 429, STORE_FULL = 507 };

/// Thrown by an endpoint to answer with this status and nothing else.
struct Refusal {
    Status status;
};

inline void require(bool holds, Status otherwise = BAD_REQUEST) {
    if (!holds) throw Refusal{otherwise};
}

/// Adds endpoints below one path. An endpoint returns its reply's body.
class Routes {
public:
    using Endpoint = std::function<std::string(const Request&)>;
    static constexpr const char *TEXT = "text/plain; charset=utf-8", *HTML = "text/html; charset=utf-8",
                                *DATA = "application/octet-stream";

    Routes(httplib::Server& server, std::string base) : server(server), base(std::move(base)) {}
    /// `pattern` is a regular expression.
    void get(const std::string& pattern, Endpoint endpoint, const char* contentType = TEXT) const;
    void post(const std::string& pattern, Endpoint endpoint) const;

private:
    httplib::Server& server;
    std::string base;
};

// These refuse a request whose value is missing or malformed.
std::string textParameter(const Request& request, const std::string& key, std::size_t longest = 200);
int integerParameter(const Request& request, const std::string& key);
/// A name such as the game makes for its uploads.
std::string uploadNameParameter(const Request& request, const std::string& key);
/// The one save image of a POST, under such a name.
httplib::MultipartFormData uploadedSave(const Request& request);

/// A sign of the address that a request came from (of its network, for IPv6), to count what one sender keeps. Nobody
/// can turn it back into the address: its key is drawn at every start and lives only in memory.
std::string senderOf(const Request& request);
/// The same for the wide network that the address is in, to bound what many senders of one network do together.
std::string networkMarkOf(const Request& request);

/// A text as one line of a reply, with its line feed. The game decodes a reply before it splits it.
std::string replyLine(std::string_view text);
