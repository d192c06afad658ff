// The relay's rules: who is connected, which rooms there are, and who gets which message. It knows no socket or clock.
// Each connection, and each client address, has limits of its own, so that no one machine can fill the relay for
// everyone else; an address's share of places and messages binds only while the relay is full. What one message costs
// does not grow with the number of rooms or players: whatever comes due later waits in a timetable.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "realtime/Endpoint.h"
#include "realtime/Wire.h"

namespace server {

class Rooms {
public:
    using PeerId = realtime::Endpoint::PeerId;
    /// Where a connection comes from: an IPv4 address, whatever its port.
    using Address = std::uint32_t;
    /// An encoded message to one peer.
    using Send = std::function<void(PeerId, const std::string& packet)>;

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
    /// An address's share of the places while the relay is full.
    static constexpr std::size_t kMostConnectionsFromOneAddress = 16;
    /// What one address may have at all, counting those still being made; one more gets no answer at all.
    static constexpr std::size_t kMostKnockingFromOneAddress = 64;
    /// Messages that the relay serves in all each second, and as many at once: some 40 % of what its thread can do.
    static constexpr double kMessagesPerSecondInAll = 20'000;

    explicit Rooms(Send send) : m_send(std::move(send)) {}

    /// When the relay is full, the connection that has been in no room for longest makes way, one of an address
    /// beyond its share first; when everyone is in a room, the newcomer is the one turned away. Either is told so.
    void connected(PeerId peer, Address address);
    Verdict receive(PeerId peer, const realtime::Message& message);
    /// Of a peer that is gone or has been dropped; a second call changes nothing.
    void disconnected(PeerId peer);
    /// The others in the peer's room.
    std::vector<PeerId> roommates(PeerId peer) const;
    /// Frees the names of emptied rooms and sends the room lists that have come due.
    void advance(std::int64_t milliseconds);
    /// The connections told since the last call that the relay has no place for them, to be closed once they have
    /// heard it. They hold no place and no room any longer, and what they send is not read.
    std::vector<PeerId> refused() { return std::exchange(m_refusedNow, {}); }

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
        /// Each set of its listed properties that a random join may expect, written out.
        std::vector<std::string> expectable;
    };
    using RoomPlace = std::list<Room>::iterator;

    /// The open, visible rooms of one world, by age, and by each set of listed properties that they hold.
    struct Listed {
        std::map<std::uint64_t, Room*> byAge;
        std::map<std::string, std::map<std::uint64_t, Room*>> byExpected;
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
        /// What a game sends; beyond it, messages count against the address's share.
        Allowance gameRate;
        /// It came when the relay was full, and is only told so once it says who it is.
        bool turnedAway = false;
        /// It has been told that the relay has no place for it, and is on its way out.
        bool refused = false;
    };

    /// What the connections from one address share.
    struct Source {
        std::size_t connections = 0;
        /// Of those, the ones turned away or refused, which hold no place.
        std::size_t placeless = 0;
        /// Those that it made, in use or keeping their names.
        std::size_t rooms = 0;
        /// Its messages beyond what games send, against its share of the relay's.
        Allowance allowance;
        /// It went beyond its share while the relay was full: until then, newcomers from it are told so.
        std::int64_t busyUntil = 0;
    };

    /// Takes `cost` from the allowance, which earns `perSecond` up to `most`; false when it was spent already.
    bool spend(Allowance& allowance, double perSecond, double most, double cost = 1) const;
    /// Each address's part of the relay's messages, while the relay has none to spare.
    double share() const;
    bool heavier(const Usage& one, const Usage& other) const;
    void turnAway(Usage& usage);
    void refuse(PeerId peer, const char* why);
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
    void send(PeerId peer, const realtime::Message& message) { m_send(peer, realtime::encode(message)); }
    void sendRoomList(Player& player);
    void sendRoomListAt(Player& player, std::int64_t due);

    Send m_send;
    std::map<PeerId, Player> m_players;
    std::map<PeerId, Usage> m_usage;
    std::map<Address, Source> m_sources;
    /// Connections without a room, by how long they have been so.
    std::set<std::pair<std::int64_t, PeerId>> m_roomless;
    /// Those that hold no place, turned away or refused.
    std::size_t m_placeless = 0;
    std::size_t m_addressesConnected = 0;
    std::vector<PeerId> m_refusedNow;
    Allowance m_allowance{kMessagesPerSecondInAll, 0};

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
