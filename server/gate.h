#pragma once

// Every connection waits at a gate until its request has arrived whole, and only then takes one of a few workers, which
// writes the reply into memory; the gate then hands it to the client. A client that sends or reads slowly therefore
// holds no thread: it holds a place at the gate, from its first byte to the last of its reply, which it loses at its
// deadline or to a newer connection once its address, or everyone, has taken all places.

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <thread>

class Gate {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        /// From the connection to the last byte of its request.
        Clock::duration deadline = std::chrono::seconds(15);
        /// For the client to take the whole reply.
        Clock::duration replyTime = std::chrono::seconds(10);
        std::size_t placesPerAddress = 64, places = 512, workers = 8;
        /// A longer body is not waited for: the server refuses it from the head.
        std::size_t longestHead = 16 * 1024, longestBody = 0;
    };
    /// One connection, its request read whole.
    struct Arrival;
    using Serve = std::function<void(httplib::Stream&)>;

    /// With `tls`, every connection is TLS.
    Gate(const Limits& limits, SSL_CTX* tls, Serve serve);
    Gate(const Gate&) = delete;
    ~Gate();

    /// Takes the connection over; may be called from any thread.
    void admit(int socket);

private:
    enum class Progress { WAITING, DONE, LOST };
    using Place = std::list<Arrival>::iterator;

    void run();
    void open(int socket);
    Progress receive(Arrival& arrival) const;
    Progress measure(Arrival& arrival) const;
    Progress reply(Arrival& arrival) const;
    /// After a TLS call on the connection that moved nothing.
    static Progress stalled(Arrival& arrival, int result);
    /// Hands an arrived request to a worker.
    void work(Place place);
    void startReply(Arrival&& arrival);
    void drop(Place place);
    void end(Arrival& arrival);

    Limits limits;
    SSL_CTX* tls;
    Serve serve;

    /// Those that wait for their request or for their reply to be taken, in the order they began to; not those that
    /// are with a worker, though they count too.
    std::list<Arrival> held;
    std::map<std::string, std::size_t> countByAddress;
    std::size_t count = 0;

    std::mutex mutex;
    std::vector<int> admitted;
    std::vector<std::shared_ptr<Arrival>> served;
    bool stopping = false;
    int wake;

    std::unique_ptr<httplib::ThreadPool> workers;
    std::thread thread;
};

/// An HTTP or HTTPS server whose connections go through a gate.
template <class Base> class GuardedServer : public Base {
public:
    template <class... Arguments>
    explicit GuardedServer(const Gate::Limits& limits, Arguments... arguments)
        : Base(arguments...), gate(limits, contextOf(*this), [this](httplib::Stream& stream) {
              bool closed = false;
              this->process_request(stream, true, closed, nullptr);
          }) {
        this->new_task_queue = [] { return new httplib::ThreadPool(1); }; // it only hands sockets to the gate
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        gate.admit(socket);
        return true;
    }
    static SSL_CTX* contextOf(Base& server) {
        if constexpr (std::is_base_of_v<httplib::SSLServer, Base>)
            return server.ssl_context();
        else
            return nullptr;
    }

    Gate gate;
};
