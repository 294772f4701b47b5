/*
 * Moves each connection through three stages: its request is collected, a worker serves it from
 * memory, and its reply is sent out. One thread, in run, polls the sockets and, while it runs,
 * alone touches held, countByAddress and count, so these need no lock. The mutex guards the queues
 * into that thread, admitted and served, and the stopping flag; whoever fills a queue then writes
 * to wake, which ends the poll. An Arrival is counted from open until end, also while a worker has
 * it. Stopping joins the thread first, then the workers, and closes what remains.
 */
#include "server/gate.h"

#include "server/address.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

struct Gate::Arrival {
    int socket;
    SSL* tls;
    std::string address;
    /// What the places are counted by: the address, or its network for IPv6.
    std::string network;
    int port = 0;
    Clock::time_point deadline;
    std::string bytes;
    /// The request's whole length, known once its head is in.
    std::size_t length = 0;
    // The event that poll should report next. TLS can need to write in order to read, and the
    // reverse, so it does not follow from the stage.
    short awaited = POLLIN;
    /// Once a worker has served the request: the reply, and how much of it the client has taken.
    bool isReplying = false;
    std::string reply;
    std::size_t sent = 0;
};

namespace {

using Clock = Gate::Clock;

/// The gate's thread waits no longer than this for a client to take a few bytes.
constexpr auto CONTINUE_TIME = std::chrono::milliseconds(100);
constexpr std::string_view HEAD_END = "\r\n\r\n", CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

void close(int socket, SSL* tls) {
    if (tls) {
        SSL_shutdown(tls);
        SSL_free(tls);
    }
    shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

std::pair<std::string, int> nameOf(const sockaddr_storage& address, socklen_t length) {
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
    // Numeric only: a name lookup would hold up the gate's thread. On failure the name stays empty
    // and the port becomes 0.
    getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                NI_NUMERICHOST | NI_NUMERICSERV);
    return {host, std::atoi(service)};
}

int millisecondsUntil(Clock::time_point moment) {
    // Rounded up, so that 0.4 ms left waits 1 ms instead of polling in a tight loop with 0. The
    // clamp keeps a passed moment from giving a negative timeout, which poll takes as endless;
    // callers loop for waits above one second.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()).count();
    return int(std::clamp<long long>(left, 0, 1000));
}

/// Waits until the socket can take `events`, or the moment has passed.
bool await(int socket, short events, Clock::time_point until) {
    pollfd wanted{socket, events, 0};
    while (Clock::now() < until) {
        const int ready = poll(&wanted, 1, millisecondsUntil(until));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

bool isNamed(std::string_view line, std::string_view name) {
    // The name must be given in lower case and the colon must follow it directly: "Content-Length:
    // 5" matches "content-length". The size check comes first, as it makes the index valid.
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::equal(name.begin(), name.end(), line.begin(),
                      [](char wanted, char given) { return std::tolower(given) == wanted; });
}

std::string_view valueOf(std::string_view line) {
    line.remove_prefix(line.find(':') + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

/// What a TLS call that moved nothing waits for, or 0 once the connection is lost.
short tlsAwaits(SSL* tls, int result) {
    switch (SSL_get_error(tls, result)) {
    case SSL_ERROR_WANT_READ: return POLLIN;
    case SSL_ERROR_WANT_WRITE: return POLLOUT;
    default: return 0;
    }
}

/// Writes all of `bytes` to the client, waiting for it until the moment has passed.
bool writeNow(int socket, SSL* tls, std::string_view bytes, Clock::time_point until) {
    for (std::size_t done = 0; done < bytes.size();) {
        // MSG_NOSIGNAL makes a write to a closed connection an error instead of a signal that ends
        // the process.
        const ssize_t sent = tls ? SSL_write(tls, bytes.data() + done, int(bytes.size() - done))
                                 : send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent > 0) {
            done += std::size_t(sent);
            continue;
        }
        short awaited = POLLOUT;
        if (tls)
            awaited = tlsAwaits(tls, int(sent));
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            awaited = 0;
        if (awaited == 0 || !await(socket, awaited, until)) return false;
    }
    return true;
}

/// The request as the gate holds it, and the reply as the gate will send it.
class HeldStream final : public httplib::Stream {
public:
    explicit HeldStream(Gate::Arrival& arrival) : arrival(arrival) {}

    bool is_readable() const override { return at < arrival.bytes.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t most) override {
        // Behind the last byte this gives 0, so the server sees the end of the stream instead of
        // waiting for more.
        const std::size_t count = std::min(most, arrival.bytes.size() - at);
        std::copy_n(arrival.bytes.data() + at, count, into);
        at += count;
        return ssize_t(count);
    }
    ssize_t write(const char* from, size_t count) override {
        arrival.reply.append(from, count);
        return ssize_t(count);
    }
    void get_remote_ip_and_port(std::string& ip, int& remotePort) const override {
        ip = arrival.address;
        remotePort = arrival.port;
    }
    void get_local_ip_and_port(std::string& ip, int& localPort) const override {
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        getsockname(arrival.socket, reinterpret_cast<sockaddr*>(&local), &length);
        std::tie(ip, localPort) = nameOf(local, length);
    }
    socket_t socket() const override { return arrival.socket; }

private:
    Gate::Arrival& arrival;
    std::size_t at = 0;
};

} // namespace

Gate::Gate(const Limits& limits, SSL_CTX* tls, Serve serve)
    : limits(limits), tls(tls), serve(std::move(serve)), wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      workers(std::make_unique<httplib::ThreadPool>(limits.workers)) {
    if (wake < 0) throw std::runtime_error("cannot make an event");
    thread = std::thread([this] { run(); });
}

Gate::~Gate() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    eventfd_write(wake, 1);
    thread.join();
    // Runs the queued requests to their end; they use serve and put their arrivals into served, so
    // the lists are closed only after this.
    workers->shutdown();
    for (Arrival& arrival : held) close(arrival.socket, arrival.tls);
    for (const auto& arrival : served) close(arrival->socket, arrival->tls);
    for (const int socket : admitted) ::close(socket);
    ::close(wake);
}

void Gate::admit(int socket) {
    {
        const std::lock_guard lock(mutex);
        admitted.push_back(socket);
    }
    eventfd_write(wake, 1);
}

void Gate::run() {
    std::vector<pollfd> watched;
    std::vector<Place> places;
    for (;;) {
        std::vector<int> arrived;
        std::vector<std::shared_ptr<Arrival>> replies;
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
            // Swapped out whole, so that opening and replying run without the lock.
            arrived.swap(admitted);
            replies.swap(served);
        }
        // Replies go first: an empty one gives up its place before new connections are measured
        // against the limits.
        for (const auto& arrival : replies) startReply(std::move(*arrival));
        for (const int socket : arrived) open(socket);

        const Clock::time_point now = Clock::now();
        Clock::time_point soonest = now + std::chrono::seconds(1);
        // Entry 0 is the wake event, so places[at] belongs to watched[at + 1].
        watched.assign(1, {wake, POLLIN, 0});
        places.clear();
        for (auto place = held.begin(); place != held.end();) {
            // Taken before drop, which erases the node that place points to.
            const Place next = std::next(place);
            if (place->deadline <= now) {
                drop(place);
            } else {
                soonest = std::min(soonest, place->deadline);
                watched.push_back({place->socket, place->awaited, 0});
                places.push_back(place);
            }
            place = next;
        }
        poll(watched.data(), watched.size(), millisecondsUntil(soonest));

        eventfd_t ignored = 0;
        // Resets the event before the queues are looked at again. An admit whose wake came before
        // this line has already filled its queue, and a later one wakes the next poll.
        eventfd_read(wake, &ignored);
        for (std::size_t at = 0; at < places.size(); ++at) {
            if (watched[at + 1].revents == 0) continue;
            const Place place = places[at];
            const bool isReplying = place->isReplying;
            const Progress progress = isReplying ? reply(*place) : receive(*place);
            if (progress == Progress::DONE && !isReplying)
                work(place);
            else if (progress != Progress::WAITING)
                drop(place);
        }
    }
}

void Gate::open(int socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK) != 0) {
        close(socket);
        return;
    }
    const auto [address, port] = nameOf(peer, length);
    const std::string network = networkOf(address);

    SSL* session = nullptr;
    if (tls) {
        session = SSL_new(tls);
        if (!session || SSL_set_fd(session, socket) != 1) {
            SSL_free(session);
            close(socket);
            return;
        }
        SSL_set_accept_state(session);
        // A stalled write is repeated later; these modes let SSL_write report a part as sent and
        // accept the repeat from another address.
        SSL_set_mode(session, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    }
    // The newest connection takes the place of the one that has waited longest. Those with a worker keep theirs, and
    // when all have one, the newest is refused.
    if (const auto known = countByAddress.find(network);
        known != countByAddress.end() && known->second >= limits.placesPerAddress) {
        // The list is in order of waiting, so the first match is the oldest. Dropping it also
        // lowers the total: at 512 of 512 places it leaves 511, and the check below drops no
        // second one.
        const Place oldest = std::ranges::find(held, network, &Arrival::network);
        if (oldest == held.end()) return close(socket, session);
        drop(oldest);
    }
    if (count >= limits.places) {
        if (held.empty()) return close(socket, session);
        drop(held.begin());
    }
    held.push_back({socket, session, address, network, port, Clock::now() + limits.deadline});
    ++countByAddress[network];
    ++count;
}

// Reads until nothing is left or the request is whole, because TLS may hold decrypted bytes that
// poll on the socket cannot see.
Gate::Progress Gate::receive(Arrival& arrival) const {
    for (;;) {
        char chunk[16 * 1024];
        ssize_t count = 0;
        if (arrival.tls) {
            count = SSL_read(arrival.tls, chunk, sizeof chunk); // shakes hands first
            if (count <= 0) return stalled(arrival, int(count));
        } else {
            count = recv(arrival.socket, chunk, sizeof chunk, 0);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Progress::WAITING;
            if (count <= 0) return Progress::LOST;
        }
        arrival.bytes.append(chunk, std::size_t(count));
        if (const Progress progress = measure(arrival); progress != Progress::WAITING) return progress;
        arrival.awaited = POLLIN;
    }
}

// The length stays 0 until the blank line behind the head is found; then it is fixed once, and
// later calls only compare sizes.
Gate::Progress Gate::measure(Arrival& arrival) const {
    if (arrival.length == 0) {
        const std::size_t headEnd = arrival.bytes.find(HEAD_END);
        if (headEnd == std::string::npos)
            return arrival.bytes.size() > limits.longestHead ? Progress::LOST : Progress::WAITING;

        std::size_t body = 0;
        bool expectsContinue = false;
        std::size_t expectAt = 0, expectLength = 0;
        // Starts behind the request line. The last header's line end is at headEnd itself, so the
        // loop stops at headEnd + 2, at once when there are no headers.
        for (std::size_t at = arrival.bytes.find("\r\n") + 2; at < headEnd + 2;) {
            const std::size_t lineEnd = arrival.bytes.find("\r\n", at);
            const std::string_view line(arrival.bytes.data() + at, lineEnd - at);
            if (isNamed(line, "content-length")) {
                const std::string_view value = valueOf(line);
                // Text or an overflowing number leaves body as it was, 0 if no earlier line set
                // it.
                std::from_chars(value.data(), value.data() + value.size(), body);
            } else if (isNamed(line, "transfer-encoding")) {
                body = 0; // the server refuses such a body before it reads one
                break;
            } else if (isNamed(line, "expect") && valueOf(line) == "100-continue") {
                expectsContinue = true;
                std::tie(expectAt, expectLength) = std::pair(at, lineEnd + 2 - at);
            }
            at = lineEnd + 2;
        }
        if (body > limits.longestBody) body = 0; // the server answers from the head that it is too long
        // With headEnd 100 and a body of 20 the length is 100 + 4 + 20 = 124.
        arrival.length = headEnd + HEAD_END.size() + body;

        // Nothing is sent for a body found too long above: the length is then the head's alone,
        // which is already in, so the request goes straight to a worker. Otherwise the header is
        // removed, or the server would answer it again, into the reply. A line of 22 bytes brings
        // 124 down to 102.
        if (expectsContinue && arrival.bytes.size() < arrival.length) {
            // The client waits for this before it sends the body; the gate answers for the server.
            arrival.bytes.erase(expectAt, expectLength);
            arrival.length -= expectLength;
            writeNow(arrival.socket, arrival.tls, CONTINUE, std::min(arrival.deadline, Clock::now() + CONTINUE_TIME));
        }
    }
    return arrival.bytes.size() >= arrival.length ? Progress::DONE : Progress::WAITING;
}

Gate::Progress Gate::stalled(Arrival& arrival, int result) {
    arrival.awaited = tlsAwaits(arrival.tls, result);
    return arrival.awaited == 0 ? Progress::LOST : Progress::WAITING;
}

// The sent offset survives between calls, so each call goes on where the client stopped taking
// bytes. DONE makes run close the connection.
Gate::Progress Gate::reply(Arrival& arrival) const {
    while (arrival.sent < arrival.reply.size()) {
        const char* from = arrival.reply.data() + arrival.sent;
        const std::size_t left = arrival.reply.size() - arrival.sent;
        ssize_t sent = 0;
        if (arrival.tls) {
            sent = SSL_write(arrival.tls, from, int(std::min<std::size_t>(left, INT_MAX)));
            if (sent <= 0) return stalled(arrival, int(sent));
        } else {
            sent = send(arrival.socket, from, left, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Progress::WAITING;
            if (sent < 0) return Progress::LOST;
        }
        arrival.sent += std::size_t(sent);
        arrival.awaited = POLLOUT;
    }
    return Progress::DONE;
}

void Gate::work(Place place) {
    // Shared, because the pool stores its task in a std::function, which must be copyable. The
    // counts stay as they are: the connection keeps its place while it is served.
    auto arrival = std::make_shared<Arrival>(std::move(*place));
    held.erase(place);
    workers->enqueue([this, arrival] {
        try {
            HeldStream stream(*arrival);
            serve(stream);
        } catch (...) {
            arrival->reply.clear(); // the client gets no half of a reply
        }
        arrival->bytes = {};
        {
            const std::lock_guard lock(mutex);
            served.push_back(arrival);
        }
        eventfd_write(wake, 1);
    });
}

void Gate::startReply(Arrival&& arrival) {
    if (arrival.reply.empty()) return end(arrival);
    arrival.isReplying = true;
    arrival.awaited = POLLOUT;
    // A fresh deadline: the time spent with the worker is not charged to the client.
    arrival.deadline = Clock::now() + limits.replyTime;
    held.push_back(std::move(arrival));
}

void Gate::drop(Place place) {
    // The arrival is still read by end, so the erase must come second.
    end(*place);
    held.erase(place);
}

// Must run exactly once for each connection that open counted. The entry goes at zero, or the map
// would grow with each network ever seen.
void Gate::end(Arrival& arrival) {
    close(arrival.socket, arrival.tls);
    if (--countByAddress[arrival.network] == 0) countByAddress.erase(arrival.network);
    --count;
}
