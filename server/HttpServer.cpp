#include "server/HttpServer.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace server {

namespace {

/// The library refuses longer request lines and headers itself.
constexpr std::size_t kMostHeaderBytes = 16 << 10;
constexpr int kLongestWatchMilliseconds = 1000;
constexpr int kEventsAtOnce = 64;

/// Runs each accepted connection at once, on the accepting thread: it only hands it on to the watcher.
class RightAway final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

bool waitFor(int socket, short event, HttpServer::Clock::duration patience) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(patience).count();
    if (milliseconds <= 0) return false;
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    return ::poll(&watched, 1, static_cast<int>(std::min<std::int64_t>(milliseconds, INT32_MAX))) > 0;
}

void nameOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

struct HttpServer::Connection {
    explicit Connection(int socket) : socket(socket) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const int socket;
    /// What has come in and is not yet read; `taken` bytes of it have been.
    std::string received;
    std::size_t taken = 0;
    /// Set once the first byte of a request has come in.
    std::optional<Clock::time_point> deadline;
    Clock::time_point idleSince = Clock::now();
    std::size_t answered = 0;

    ~Connection() {
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }
};

namespace {

/// One request's side of a connection: first what the watcher has read, then the socket, up to the deadline.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(int socket, std::string& received, std::size_t& taken, HttpServer::Clock::time_point deadline,
                  HttpServer::Clock::duration writePatience)
        : m_socket(socket),
          m_received(received),
          m_taken(taken),
          m_deadline(deadline),
          m_writePatience(writePatience) {}

    bool is_readable() const override {
        return m_taken < m_received.size() || waitFor(m_socket, POLLIN, m_deadline - HttpServer::Clock::now());
    }
    bool is_writable() const override { return waitFor(m_socket, POLLOUT, m_writePatience); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_taken < m_received.size()) {
            const std::size_t count = std::min(size, m_received.size() - m_taken);
            std::memcpy(bytes, m_received.data() + m_taken, count);
            m_taken += count;
            return static_cast<ssize_t>(count);
        }
        if (!is_readable()) return -1;
        return ::recv(m_socket, bytes, size, MSG_DONTWAIT);
    }
    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(m_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            nameOf(address, length, ip, port);
        }
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            nameOf(address, length, ip, port);
        }
    }
    socket_t socket() const override { return m_socket; }

private:
    const int m_socket;
    std::string& m_received;
    std::size_t& m_taken;
    const HttpServer::Clock::time_point m_deadline;
    const HttpServer::Clock::duration m_writePatience;
};

}  // namespace

HttpServer::HttpServer(const Limits& limits)
    : m_limits(limits),
      m_workers(limits.threads),
      m_events(::epoll_create1(EPOLL_CLOEXEC)),
      m_wakeUp(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    new_task_queue = [] { return new RightAway; };
    epoll_event event{.events = EPOLLIN, .data = {.fd = m_wakeUp}};
    ::epoll_ctl(m_events, EPOLL_CTL_ADD, m_wakeUp, &event);
    m_watcher = std::thread([this] { watch(); });
}

HttpServer::~HttpServer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    wake();
    m_watcher.join();
    m_workers.shutdown();
    m_arrived.clear();
    ::close(m_events);
    ::close(m_wakeUp);
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    keep(std::make_unique<Connection>(socket));
    return true;
}

void HttpServer::keep(std::unique_ptr<Connection> connection) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_arrived.push_back(std::move(connection));
    }
    wake();
}

void HttpServer::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_wakeUp, &one, sizeof one);
}

void HttpServer::watch() {
    const auto dispatch = [this](std::unique_ptr<Connection> connection) {
        m_workers.enqueue([this, raw = connection.release()] { answer(std::unique_ptr<Connection>(raw)); });
    };
    const auto stopWatching = [this](int socket) {
        ::epoll_ctl(m_events, EPOLL_CTL_DEL, socket, nullptr);
        auto found = m_watched.find(socket);
        auto connection = std::move(found->second);
        m_watched.erase(found);
        return connection;
    };

    while (true) {
        std::vector<std::unique_ptr<Connection>> arrived;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping) break;
            arrived.swap(m_arrived);
        }
        for (auto& connection : arrived) {
            // A request may have come in with the last one.
            if (connection->taken < connection->received.size() && !connection->deadline) {
                connection->deadline = Clock::now() + m_limits.requestDeadline;
            }
            if (hasWholeRequest(*connection)) {
                dispatch(std::move(connection));
                continue;
            }
            const int socket = connection->socket;
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
            ::epoll_ctl(m_events, EPOLL_CTL_ADD, socket, &event);
            m_watched.emplace(socket, std::move(connection));
        }

        // Past the limit, the connection that has waited longest for a request of its own makes way.
        while (m_watched.size() > m_limits.connections) {
            const auto idlest = std::ranges::min_element(m_watched, {}, [](const auto& entry) {
                return entry.second->deadline ? Clock::time_point::max() : entry.second->idleSince;
            });
            stopWatching(idlest->first);
        }

        const auto now = Clock::now();
        const auto keepAlive = std::chrono::seconds(keep_alive_timeout_sec_);
        auto next = now + std::chrono::milliseconds(kLongestWatchMilliseconds);
        std::vector<int> expired;
        for (const auto& [socket, connection] : m_watched) {
            const auto due = connection->deadline.value_or(connection->idleSince + keepAlive);
            if (due <= now) expired.push_back(socket);
            next = std::min(next, due);
        }
        for (const int socket : expired) stopWatching(socket);

        epoll_event events[kEventsAtOnce];
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
        const int count =
            ::epoll_wait(m_events, events, kEventsAtOnce, static_cast<int>(std::max<std::int64_t>(wait, 0)));
        for (int i = 0; i < count; ++i) {
            const int socket = events[i].data.fd;
            if (socket == m_wakeUp) {
                std::uint64_t wakes = 0;
                [[maybe_unused]] const auto read = ::read(m_wakeUp, &wakes, sizeof wakes);
                continue;
            }
            const auto found = m_watched.find(socket);
            if (found == m_watched.end()) continue;
            Connection& connection = *found->second;
            if (!receive(connection)) {
                stopWatching(socket);
            } else if (hasWholeRequest(connection)) {
                dispatch(stopWatching(socket));
            }
        }
    }
    m_watched.clear();
}

bool HttpServer::receive(Connection& connection) {
    const std::size_t most = kMostHeaderBytes + m_limits.requestBytes;
    char bytes[16 << 10];
    while (connection.received.size() < most) {
        const ssize_t count = ::recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count == 0) return false;
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        if (!connection.deadline) connection.deadline = Clock::now() + m_limits.requestDeadline;
        connection.received.append(bytes, static_cast<std::size_t>(count));
    }
    return true;
}

bool HttpServer::hasWholeRequest(const Connection& connection) const {
    const std::string_view pending = std::string_view(connection.received).substr(connection.taken);
    if (pending.size() >= kMostHeaderBytes + m_limits.requestBytes) return true;
    const std::size_t end = pending.find("\r\n\r\n");
    if (end == std::string_view::npos) return pending.size() > kMostHeaderBytes;

    const std::string headers = lowerCase(pending.substr(0, end + 2));
    // The rest of these comes in while a worker reads it, still within the deadline.
    if (headers.find("\r\nexpect:") != std::string::npos ||
        headers.find("\r\ntransfer-encoding:") != std::string::npos) {
        return true;
    }
    constexpr std::string_view kLength = "\r\ncontent-length:";
    const std::size_t length = headers.find(kLength);
    const std::size_t bodyBytes =
        length == std::string::npos ? 0 : std::strtoull(headers.c_str() + length + kLength.size(), nullptr, 10);
    return bodyBytes > m_limits.requestBytes || pending.size() >= end + 4 + bodyBytes;
}

void HttpServer::answer(std::unique_ptr<Connection> connection) {
    const auto deadline = connection->deadline.value_or(Clock::now() + m_limits.requestDeadline);
    RequestStream stream(connection->socket, connection->received, connection->taken, deadline,
                         std::chrono::seconds(write_timeout_sec_));
    const bool last = ++connection->answered >= keep_alive_max_count_;
    bool closed = false;
    if (!process_request(stream, last, closed, nullptr) || closed || last) return;

    connection->received.erase(0, connection->taken);
    connection->taken = 0;
    connection->deadline.reset();
    connection->idleSince = Clock::now();
    keep(std::move(connection));
}

}  // namespace server
