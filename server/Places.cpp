#include "server/Places.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

using Clock = Connection::Clock;

/// A connection idle for less than this is passed over while another has been idle longer: a request may be on its
/// way, or read and not yet seen.
constexpr Clock::duration kSettling = std::chrono::seconds(1);

}  // namespace

bool Places::admit(const std::shared_ptr<Connection>& newcomer) {
    // Goes after the lock, for the connection may end with it.
    std::shared_ptr<Connection> evicted;
    bool room = true;
    {
        const std::lock_guard lock(m_mutex);
        const Client own = m_byClient.try_emplace(newcomer->client).first;
        if (own->second.size() >= m_perClient) {
            evicted = takeIdlest(own);
            room = own->second.size() < m_perClient;
        } else if (m_count >= m_most) {
            Client chosen = m_byClient.end();
            const auto settled = [](const Place& place) { return idle(place, kSettling); };
            for (Client client = m_byClient.begin(); client != m_byClient.end(); ++client) {
                if (chosen != m_byClient.end() && client->second.size() <= chosen->second.size()) continue;
                if (std::ranges::any_of(client->second, settled)) chosen = client;
            }
            // When none has waited a while, the one that has waited longest, whoever holds it.
            const bool anySettled = chosen != m_byClient.end();
            Clock::rep longest = std::numeric_limits<Clock::rep>::max();
            for (Client client = m_byClient.begin(); !anySettled && client != m_byClient.end(); ++client) {
                for (const Place& place : client->second) {
                    if (idle(place, Clock::duration::zero()) && place.connection->idleSince < longest) {
                        longest = place.connection->idleSince;
                        chosen = client;
                    }
                }
            }
            if (chosen != m_byClient.end()) {
                evicted = takeIdlest(chosen);
                if (chosen != own) forget(chosen);
            }
            room = m_count < m_most;
        }
        if (room) {
            own->second.push_back({newcomer.get(), newcomer});
            ++m_count;
        } else {
            forget(own);
        }
    }
    if (evicted) evicted->close();
    return room;
}

void Places::leave(const Connection& connection) {
    const std::lock_guard lock(m_mutex);
    const Client found = m_byClient.find(connection.client);
    if (found == m_byClient.end()) return;
    std::vector<Place>& places = found->second;
    const auto place = std::ranges::find(places, &connection, &Place::connection);
    if (place == places.end()) return;
    places.erase(place);
    --m_count;
    forget(found);
    if (m_count == 0) m_left.notify_all();
}

void Places::finishAll(Connection::Clock::duration patience) {
    std::vector<std::shared_ptr<Connection>> everyone;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [client, places] : m_byClient) {
            for (const Place& place : places) {
                if (auto connection = place.owner.lock()) everyone.push_back(std::move(connection));
            }
        }
    }
    for (const auto& connection : everyone) connection->finish();
    everyone.clear();
    std::unique_lock lock(m_mutex);
    m_left.wait_for(lock, patience, [this] { return m_count == 0; });
}

std::size_t Places::count() const {
    const std::lock_guard lock(m_mutex);
    return m_count;
}

/// A request whose bytes wait to be read is under way, though the connection has not seen it yet.
bool Places::idle(const Place& place, Clock::duration settled) {
    const Connection& connection = *place.connection;
    if (!connection.idle || connection.hasUnread()) return false;
    return Clock::now().time_since_epoch().count() - connection.idleSince >= settled.count();
}

/// Takes the longest idle of the client's places off the list, and returns its connection unless that is already
/// ending. A connection on the list is alive, or waits in its destructor to leave it, so its fields can be read here;
/// but no reference to one may end while the lock is held, for the connection would wait on it.
std::shared_ptr<Connection> Places::takeIdlest(Client client) {
    std::vector<Place>& places = client->second;
    auto chosen = places.end();
    for (auto place = places.begin(); place != places.end(); ++place) {
        if (!idle(*place, Clock::duration::zero())) continue;
        if (chosen == places.end() || place->connection->idleSince < chosen->connection->idleSince) chosen = place;
    }
    if (chosen == places.end()) return nullptr;
    std::shared_ptr<Connection> connection = chosen->owner.lock();
    places.erase(chosen);
    --m_count;
    return connection;
}

void Places::forget(Client client) {
    if (client->second.empty()) m_byClient.erase(client);
}

}  // namespace server
