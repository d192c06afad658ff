// Plain HTTP in which a connection takes one of the worker threads only while a request of its own is being answered.
// One thread watches every connection until a whole request has come in, so that neither an idle keep-alive
// connection nor a client that sends slowly keeps anybody else waiting; a request that takes too long to come in is
// hung up on.
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class HttpServer : public httplib::Server {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::size_t threads;
        /// Of a request's body; one that says it is larger is let through to be refused.
        std::size_t requestBytes;
        /// From the first byte of a request to the last of its body.
        Clock::duration requestDeadline;
        /// The most connections that are kept; past that, the one that has been idle longest is closed.
        std::size_t connections;
    };

    explicit HttpServer(const Limits& limits);
    /// Lets the requests that have come in be answered, and closes every connection.
    ~HttpServer() override;

private:
    struct Connection;

    /// Called by the library for each connection that it accepts.
    bool process_and_close_socket(socket_t socket) override;
    void watch();
    /// Reads what has come in; false when the connection is to be closed.
    bool receive(Connection& connection);
    bool hasWholeRequest(const Connection& connection) const;
    void answer(std::unique_ptr<Connection> connection);
    /// From any thread: watches the connection for its next request.
    void keep(std::unique_ptr<Connection> connection);
    void wake();

    const Limits m_limits;
    httplib::ThreadPool m_workers;
    int m_events = -1;
    int m_wakeUp = -1;

    std::mutex m_mutex;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Connection>> m_arrived;

    /// Only the watching thread touches these.
    std::map<int, std::unique_ptr<Connection>> m_watched;
    std::thread m_watcher;
};

}  // namespace server
