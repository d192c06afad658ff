// A player's connection to the relay: finds a room and exchanges events with the others in it.
// Nothing blocks, and nothing is reported except from inside service().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "realtime/Endpoint.h"
#include "realtime/Listener.h"
#include "realtime/Wire.h"

namespace realtime {

/// Who connects, and where. Only players of the same application id and version ever meet.
struct Login {
    std::string host;
    int port = 0;
    std::string applicationId;
    std::string applicationVersion;
    std::string userId;
    std::string playerName;
};

class Client {
public:
    explicit Client(Listener& listener) : m_listener(listener) {}

    void connect(Login login);
    void selectRegion(const std::string& region);
    /// Delivers what was sent before, if the relay can be reached. disconnectReturn follows in any case.
    void disconnect();
    /// Sends and receives. The listener must not destroy the client from inside this call.
    void service();

    void opCreateRoom(const std::string& name, const RoomOptions& options);
    void opJoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    void opJoinRoom(const std::string& name);
    /// Joins the oldest open room whose listed properties include all the expected ones.
    void opJoinRandomRoom(const Hashtable& expectedProperties);
    void opLeaveRoom(bool willComeBack);
    /// To the other players of the room.
    void opRaiseEvent(bool reliable, const Object& content, std::uint8_t code);
    void opWebRpc(const std::string& path);

    /// The room entered last.
    const Room& room() const { return m_room; }
    const std::vector<Room>& roomList() const { return m_roomList; }
    /// The name that a player of the room connected under; empty for an unknown number.
    std::string playerName(int playerNr) const;

    /// Whether any client of this process waits for the relay to answer a request. A stepped clock holds meanwhile.
    static bool anyAwaitingAnswer();

private:
    void send(Op op, Hashtable fields, bool reliable = true);
    void handle(const Endpoint::Event& event);
    void handle(const Message& message);
    void handleAnswer(Op op, const Object& fields);
    void close(std::optional<ErrorCode> error);

    Listener& m_listener;
    Login m_login;
    std::unique_ptr<Endpoint> m_endpoint;
    Endpoint::PeerId m_relay = 0;
    bool m_reached = false;
    /// When a disconnect that the relay does not confirm is given up, in steady milliseconds.
    std::optional<std::int64_t> m_closeBy;
    /// One share of a process-wide token for each answer still to come.
    std::vector<std::shared_ptr<int>> m_awaited;
    std::vector<std::function<void()>> m_reports;

    Room m_room;
    std::vector<Room> m_roomList;
    Hashtable m_playerNames;
};

}  // namespace realtime
