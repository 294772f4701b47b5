#pragma once

#include "platform/table.h"

#include <memory>
#include <optional>
#include <string>

struct HttpRequest {
    struct Upload {
        std::string field, fileName;
        Bytes bytes;
    };

    std::string url;
    /// Makes it a multipart POST of this one file.
    std::optional<Upload> upload;
    bool followsRedirects = false;
};

struct HttpReply {
    /// Empty when the whole reply arrived with a 2xx status.
    std::string error;
    int status = 0;
    std::string body;
    /// Where the reply came from, after any redirects.
    std::string url;

    bool ok() const { return error.empty(); }
};

/// False while the setting "network.offline" is on.
bool isNetworkReachable();

/// One request, sent when it is made and given up when it is destroyed. It speaks only http and https, checks
/// certificates, and fails on a reply that is too slow or too long.
class HttpCall {
public:
    explicit HttpCall(const HttpRequest& request);
    ~HttpCall();

    /// Call once a frame; true when the reply is in. It never blocks, except that a simulated clock is held back so
    /// that the other end gets real time to answer.
    bool poll();
    const HttpReply& reply() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer;
};
