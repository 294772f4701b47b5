// The game's server: see README.md beside this file.

#include "server/endpoints.h"
#include "server/gate.h"

#include <atomic>
#include <csignal>
#include <fmt/core.h>
#include <thread>

namespace {

constexpr const char* USAGE = "usage: fenwol-server --data FOLDER [--site FOLDER] [--host ADDRESS] [--port N]\n"
                              "       [--certificate FILE --key FILE] [--address URL] [--prefix NAME] [--backups]";
constexpr std::size_t LONGEST_BODY = SAVE_SIZE + 4096;
constexpr int WAITING_CONNECTIONS = 256;

struct Options {
    std::string data, site = "server/site";
    std::string host = "127.0.0.1", port = "48620";
    std::string certificate, key;
    /// Where players reach this server; by default where it listens.
    std::string address;
    std::string prefix = "demo975318642Q";
    bool backups = false;
};

Options readOptions(const std::vector<std::string>& words) {
    Options options;
    const std::map<std::string, std::string*> texts{
        {"--data", &options.data}, {"--site", &options.site},      {"--host", &options.host},
        {"--port", &options.port}, {"--prefix", &options.prefix},  {"--certificate", &options.certificate},
        {"--key", &options.key},   {"--address", &options.address}};
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& name = words[at];
        if (name == "--backups")
            options.backups = true;
        else if (texts.contains(name) && ++at < words.size())
            *texts.at(name) = words[at];
        else
            throw std::runtime_error(USAGE);
    }
    if (options.data.empty() || !std::regex_match(options.prefix, std::regex(R"([\w-]+)")) ||
        !std::regex_match(options.port, std::regex(R"(\d{1,5})")) ||
        !std::regex_match(options.address, std::regex(R"((https?://[\w.:\[\]-]+)?)")))
        throw std::runtime_error(USAGE);
    return options;
}

std::unique_ptr<httplib::Server> makeServer(const Options& options) {
    const Gate::Limits limits{.longestBody = LONGEST_BODY};
    if (!options.certificate.empty()) {
        auto server = std::make_unique<GuardedServer<httplib::SSLServer>>(limits, options.certificate.c_str(),
                                                                          options.key.c_str());
        if (!server->is_valid()) throw std::runtime_error("the certificate or its key cannot be used");
        return server;
    }
    if (options.host != "127.0.0.1" && options.host != "localhost" && options.host != "::1")
        throw std::runtime_error("codes and comments travel in addresses: beyond loopback, give a --certificate");
    return std::make_unique<GuardedServer<httplib::Server>>(limits);
}

/// The limit on a body holds only for one that states its plain length.
httplib::Server::HandlerResponse refuseUnboundedBody(const Request& request, httplib::Response& response) {
    const bool isBounded = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                           !request.has_header("Content-Encoding");
    if (request.method == "GET" || (request.method == "POST" && isBounded))
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = BAD_REQUEST;
    return httplib::Server::HandlerResponse::Handled;
}

/// Returns the port, which the system picks when 0 is asked for.
int openPort(httplib::Server& server, const std::string& host, int port) {
    int listener = -1;
    server.set_socket_options([&listener](int socket) {
        const int on = 1;
        setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int opened = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    server.set_socket_options(nullptr);
    if (opened < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    listen(listener, WAITING_CONNECTIONS); // the library's own queue holds five
    return opened;
}

/// Keeps SIGTERM and SIGINT from every thread made after this, to be waited for by one of them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Stops the server at SIGTERM or SIGINT, so that it ends as after any other return: its databases are closed cleanly
/// and leave no journal beside them.
class StopOnSignal {
public:
    StopOnSignal(httplib::Server& server, const sigset_t& signals)
        : waiter([this, &server, signals] {
              int signal = 0;
              sigwait(&signals, &signal);
              // A stop before the server has begun to listen would be lost, and a second one is not allowed.
              while (!isOver && !server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (!isOver) server.stop();
          }) {}
    StopOnSignal(const StopOnSignal&) = delete;
    ~StopOnSignal() {
        isOver = true;
        pthread_kill(waiter.native_handle(), SIGTERM); // wakes it if no signal came; it stops nothing now
        waiter.join();
    }

private:
    std::atomic<bool> isOver = false;
    std::thread waiter;
};

bool serve(const Options& options) {
    umask(S_IRWXG | S_IRWXO);
    signal(SIGPIPE, SIG_IGN); // a client that went away is no reason to stop
    const sigset_t stopSignals = blockStopSignals();
    std::filesystem::create_directories(options.data);
    const std::unique_ptr<httplib::Server> server = makeServer(options);
    server->set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
    server->set_payload_max_length(LONGEST_BODY);
    server->set_pre_routing_handler(refuseUnboundedBody);
    server->set_tcp_nodelay(true);

    const int port = openPort(*server, options.host, std::stoi(options.port));
    const std::string scheme = options.certificate.empty() ? "http" : "https";
    const std::string host = options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    const std::string listening = fmt::format("{}://{}:{}", scheme, host, port);

    const Routes everything(*server, ""), saves(*server, "/fenwol/" + options.prefix + "/");
    addSite(everything, options.site, options.address.empty() ? listening : options.address);
    addFeedback(everything, options.data);
    addTransfers(saves, options.data);
    if (options.backups) addBackups(saves, options.data);

    std::cout << "Listening on " << listening << std::endl;
    const StopOnSignal stopper(*server, stopSignals);
    return server->listen_after_bind();
}

} // namespace

int main(int count, char** words) {
    try {
        return serve(readOptions({words + 1, words + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "fenwol-server: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
