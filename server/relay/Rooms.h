// The relay's rules: who is connected, which rooms there are, and who gets which message. It knows no socket or clock.
// Each connection, and each client address, has limits of its own, so that no one machine can fill the relay for
// everyone else. What one message costs does not grow with the number of rooms or players: whatever comes due later
// waits in a timetable.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "realtime/Endpoint.h"
#include "realtime/Wire.h"

namespace server {

class Rooms {
public:
    using PeerId = realtime::Endpoint::PeerId;
    /// Where a connection comes from: an IPv4 address, whatever its port.
    using Address = std::uint32_t;
    using Send = std::function<void(PeerId, const realtime::Message&)>;

    /// What is to become of a connection after one of its messages.
    enum class Verdict {
        Keep,
        /// Once what it has been sent has arrived.
        Close,
        /// At once: it has broken the protocol or floods.
        Drop,
    };

    /// Connections that the relay serves; one more is told that the relay is full, unless somebody makes way.
    static constexpr std::size_t kMostConnections = realtime::Endpoint::kMostPeers - 16;
    /// Connections from one address, counting those still being made.
    static constexpr std::size_t kMostConnectionsFromOneAddress = 16;

    explicit Rooms(Send send) : m_send(std::move(send)) {}

    /// When the relay is full, the connection that has been in no room for longest makes way, and is returned to be
    /// dropped; when everyone is in a room, the newcomer is the one turned away.
    std::optional<PeerId> connected(PeerId peer, Address address);
    Verdict receive(PeerId peer, const realtime::Message& message);
    /// Of a peer that is gone or has been dropped; a second call changes nothing.
    void disconnected(PeerId peer);
    /// The others in the peer's room.
    std::vector<PeerId> roommates(PeerId peer) const;
    /// Frees the names of emptied rooms and sends the room lists that have come due.
    void advance(std::int64_t milliseconds);

private:
    /// The application id and version; players meet only within one.
    using World = std::pair<std::string, std::string>;

    /// Messages that may still be sent at once; they come back at a steady rate.
    struct Allowance {
        double left;
        std::int64_t since;
    };

    struct Room {
        World world;
        std::string name;
        Address maker;
        realtime::RoomOptions options;
        std::map<int, PeerId> players;
        int lastNumber = 0;
        bool open = true;
        /// Older rooms come first in the lists and in random joins.
        std::uint64_t age = 0;
        /// The room's listed properties, written out: random joins look at each such set once.
        std::string listing;
    };
    using RoomPlace = std::list<Room>::iterator;

    /// The open, visible rooms of one world.
    struct Listed {
        struct Kind {
            realtime::Hashtable properties;
            std::map<std::uint64_t, Room*> rooms;
        };
        std::map<std::uint64_t, Room*> byAge;
        std::map<std::string, Kind> kinds;
    };

    struct Player {
        PeerId peer;
        World world;
        std::string name;
        Room* room = nullptr;
        int number = 0;
        std::optional<std::int64_t> roomListDue;
    };

    /// What a connection has done lately, whether or not it has said who it is.
    struct Usage {
        Address address;
        /// While it is in no room: since when.
        std::optional<std::int64_t> roomlessSince;
        /// When it made each room in the last minute.
        std::deque<std::int64_t> roomsMade;
        Allowance allowance;
        /// It came when the relay was full, and is only told so.
        bool turnedAway = false;
    };

    /// What the connections from one address share.
    struct Source {
        std::size_t connections = 0;
        /// Those that it made, in use or keeping their names.
        std::size_t rooms = 0;
        Allowance allowance;
    };

    bool spend(Allowance& allowance, double perSecond, double most) const;
    Verdict connect(PeerId peer, const realtime::Object& fields);
    /// False when the player makes rooms faster than anyone who plays.
    bool enterNamed(Player& player, const realtime::Message& request);
    void enterRandom(Player& player, const realtime::Object& fields);
    void enter(Player& player, Room& room, realtime::Op op);
    void leave(Player& player, bool inactive);
    void list(Room& room);
    void unlist(Room& room);
    void remove(RoomPlace room);
    void setRoomless(PeerId peer, Usage& usage, bool roomless);
    void forgetIfIdle(Address address);
    void forward(const Player& sender, const realtime::Object& fields);
    void tellOthers(const Player& sender, realtime::Op op, realtime::Hashtable fields);
    void answer(PeerId peer, realtime::Op op, realtime::ErrorCode error, const char* why = "");
    void sendRoomList(Player& player);
    void sendRoomListAt(Player& player, std::int64_t due);

    Send m_send;
    std::map<PeerId, Player> m_players;
    std::map<PeerId, Usage> m_usage;
    std::map<Address, Source> m_sources;
    /// Connections without a room, by how long they have been so.
    std::set<std::pair<std::int64_t, PeerId>> m_roomless;
    std::size_t m_turnedAway = 0;

    std::list<Room> m_rooms;
    std::map<std::pair<World, std::string>, RoomPlace> m_named;
    std::map<World, Listed> m_listed;
    std::uint64_t m_lastAge = 0;

    /// The timetable: emptied rooms that give up their names, room lists to send, addresses to forget.
    std::multimap<std::int64_t, RoomPlace> m_expiries;
    std::multimap<std::int64_t, PeerId> m_listsDue;
    std::multimap<std::int64_t, Address> m_sourceChecks;
    std::int64_t m_now = 0;
};

}  // namespace server
