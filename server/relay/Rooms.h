// The relay's rules: who is connected, which rooms there are, and who gets which message. It knows no socket or clock.
// Each connection has limits of its own, so that no one client can fill the relay for everyone else.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>

#include "realtime/Endpoint.h"
#include "realtime/Wire.h"

namespace server {

class Rooms {
public:
    using PeerId = realtime::Endpoint::PeerId;
    using Send = std::function<void(PeerId, const realtime::Message&)>;

    explicit Rooms(Send send) : m_send(std::move(send)) {}

    void connected(PeerId peer);
    /// False when the peer has broken the protocol or floods, and is to be dropped.
    bool receive(PeerId peer, const realtime::Message& message);
    void disconnected(PeerId peer);
    /// Of the peers other than `newcomer`, the one that has been in no room for longest; none if all are in one.
    std::optional<PeerId> longestWithoutRoom(PeerId newcomer) const;
    /// Frees the names of emptied rooms and sends the room lists that have come due.
    void advance(std::int64_t milliseconds);

private:
    /// The application id and version; players meet only within one.
    using World = std::pair<std::string, std::string>;

    struct Room {
        World world;
        std::string name;
        realtime::RoomOptions options;
        std::map<int, PeerId> players;
        int lastNumber = 0;
        bool open = true;
        std::optional<std::int64_t> expiry;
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
        /// While it is in no room: since when.
        std::optional<std::int64_t> roomlessSince;
        /// When it made each room in the last minute.
        std::deque<std::int64_t> roomsMade;
        /// Messages that it may still send at once; they come back at a steady rate.
        double allowance;
        std::int64_t allowanceTime;
    };

    bool withinAllowance(PeerId peer);
    bool connect(PeerId peer, const realtime::Object& fields);
    /// False when the player makes rooms faster than anyone who plays.
    bool enterNamed(Player& player, const realtime::Message& request);
    void enterRandom(Player& player, const realtime::Object& fields);
    void enter(Player& player, Room& room, realtime::Op op);
    void leave(Player& player, bool inactive);
    void forward(const Player& sender, const realtime::Object& fields);
    void tellOthers(const Player& sender, realtime::Op op, realtime::Hashtable fields);
    void answer(const Player& player, realtime::Op op, realtime::ErrorCode error, const char* why = "");
    void sendRoomList(Player& player);

    Send m_send;
    std::map<PeerId, Player> m_players;
    std::map<PeerId, Usage> m_usage;
    /// Oldest first.
    std::list<Room> m_rooms;
    std::int64_t m_now = 0;
};

}  // namespace server
