// Who holds the web front's places, and who gives way when they run out.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

/// What the list of places needs of a connection.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    explicit Connection(std::string client) : client(std::move(client)) {}
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// From any thread.
    virtual void close() = 0;
    /// From any thread: sends what is being answered, and then closes; a connection with nothing to answer closes at
    /// once.
    virtual void finish() = 0;
    /// From any thread: whether bytes have come in that are not yet read, which an idle connection may hold just
    /// before it sees its request begin.
    virtual bool hasUnread() const = 0;

    const std::string client;
    /// Between requests, including before the first: nothing of a request has been read, and nothing is being answered.
    std::atomic<bool> idle = true;
    std::atomic<Clock::rep> idleSince = Clock::now().time_since_epoch().count();
};

/// Every open connection, by client. A newcomer whose client holds its share takes the place of that client's
/// longest idle connection, or is turned away. When every place is taken, of the clients that hold an idle
/// connection that has waited a while the one that holds the most gives up its longest idle one; when none has waited
/// long, the connection idle for longest gives way, whoever holds it, and when none is idle the newcomer is turned
/// away. A connection whose request is
/// being read or answered never gives way, and a flood only ever gives up its own places, or idle ones.
class Places {
public:
    Places(std::size_t most, std::size_t perClient) : m_most(most), m_perClient(perClient) {}

    /// Closes the connection that gives way, if any. False when the newcomer is turned away.
    bool admit(const std::shared_ptr<Connection>& newcomer);
    void leave(const Connection& connection);

    /// Asks each connection to finish, and waits until all have left or the time is up.
    void finishAll(Connection::Clock::duration patience);

    std::size_t count() const;

private:
    struct Place {
        const Connection* connection;
        std::weak_ptr<Connection> owner;
    };
    using Client = std::unordered_map<std::string, std::vector<Place>>::iterator;

    static bool idle(const Place& place, Connection::Clock::duration settled);
    std::shared_ptr<Connection> takeIdlest(Client client);
    void forget(Client client);

    const std::size_t m_most;
    const std::size_t m_perClient;
    mutable std::mutex m_mutex;
    std::condition_variable m_left;
    std::unordered_map<std::string, std::vector<Place>> m_byClient;
    std::size_t m_count = 0;
};

}  // namespace server
