/*
 * Runs one player's session with the relay, driven by service(), which polls the endpoint, hands
 * each event to handle() and then runs the queued reports. Requests go out through send(), which
 * counts the answers still owed; handleAnswer() takes one off for each answer that arrives.
 * m_reached and m_closeBy tell connecting, connected and closing apart, and decide what is sent
 * and reported. Failure, loss and disconnect() all end in close(), which queues the final
 * disconnectReturn.
 */
#include "realtime/Client.h"

#include <chrono>
#include <utility>

namespace realtime {
namespace {

constexpr std::int64_t kGoodbyeMilliseconds = 1500;
/// Keeps a flooding peer from holding up the frame.
constexpr int kMostEventsPerService = 256;

// This static holds one share itself, so a count above 1 means that some client still holds
// another.
const std::shared_ptr<int> s_awaitingToken = std::make_shared<int>();

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool Client::anyAwaitingAnswer() {
    return s_awaitingToken.use_count() > 1;
}

void Client::connect(Login login) {
    m_login = std::move(login);
    m_endpoint = std::make_unique<Endpoint>();
    m_reached = false;
    m_closeBy.reset();
    // The connection itself counts as the first awaited answer; the Connected event clears it.
    m_awaited = {s_awaitingToken};
    const std::optional<Endpoint::PeerId> relay = m_endpoint->connect(m_login.host, m_login.port);
    if (!relay) return close(kConnectionFailed);
    m_relay = *relay;
}

void Client::selectRegion(const std::string& region) {
    // Queued, not called directly, because selectRegion may run outside service(). The region is
    // just echoed: the login goes to the relay already connected.
    m_reports.emplace_back([this, region] { m_listener.debugReturn("region " + region); });
    send(Op::Connect, {{"app", m_login.applicationId},
                       {"version", m_login.applicationVersion},
                       {"user", m_login.userId},
                       {"name", m_login.playerName}});
}

void Client::disconnect() {
    // With no connection made there is nothing to deliver, so this ends at once instead of waiting
    // for the relay.
    if (!m_endpoint || !m_reached) return close(std::nullopt);
    if (m_closeBy) return;
    m_closeBy = steadyMilliseconds() + kGoodbyeMilliseconds;
    // The farewell is awaited like an answer, so anyAwaitingAnswer() stays true until close().
    m_awaited.push_back(s_awaitingToken);
    m_endpoint->disconnect(m_relay);
}

void Client::close(std::optional<ErrorCode> error) {
    // Dropping the endpoint also stops the loop in service(), which may be what led here through
    // handle().
    m_endpoint.reset();
    m_awaited.clear();
    m_closeBy.reset();
    m_reports.emplace_back([this, error] {
        if (error) m_listener.connectionErrorReturn(*error);
        m_listener.disconnectReturn();
    });
}

void Client::service() {
    for (int i = 0; i < kMostEventsPerService && m_endpoint; ++i) {
        const std::optional<Endpoint::Event> event = m_endpoint->poll();
        if (!event) break;
        handle(*event);
    }
    if (m_closeBy && steadyMilliseconds() > *m_closeBy) close(std::nullopt);
    // The queue is swapped out first, because a report may call back into the client and add to
    // m_reports; what it adds waits for the next service().
    for (const auto& report : std::exchange(m_reports, {})) report();
}

void Client::handle(const Endpoint::Event& event) {
    using Kind = Endpoint::Event::Kind;
    if (event.kind == Kind::Connected) {
        m_reached = true;
        m_awaited.clear();
        m_listener.onAvailableRegions({m_login.host});
    } else if (event.kind == Kind::Disconnected) {
        // An end that was asked for carries no error. Otherwise m_reached tells a connection that
        // broke from one that was never made.
        close(m_closeBy ? std::nullopt : std::optional(m_reached ? kConnectionLost : kConnectionFailed));
    } else if (!m_closeBy) {
        // Packets that arrive after disconnect() are ignored, so a late answer cannot take the
        // farewell's share from m_awaited.
        const std::optional<Message> message = decode(event.packet);
        message ? handle(*message) : m_listener.serverErrorReturn(kBadMessage);
    }
}

void Client::handle(const Message& message) {
    const Object& fields = message.fields;
    const int player = fields["number"].toInt().value_or(0);
    switch (message.op) {
        case Op::Event: {
            if (const std::optional<int> error = fields["error"].toInt()) return m_listener.warningReturn(*error);
            const int code = fields["code"].toInt().value_or(-1);
            // The code must fit the uint8_t it is cast to: 256 would otherwise arrive as 0. A
            // missing code reads as -1 and is refused as well.
            if (code < 0 || code > 255) return m_listener.serverErrorReturn(kBadMessage);
            return m_listener.customEventAction(player, static_cast<std::uint8_t>(code), fields["content"]);
        }
        case Op::RoomList:
            m_roomList.clear();
            for (const auto& [name, listed] : tableFrom(fields["rooms"]))
                m_roomList.push_back({name, tableFrom(listed)});
            return m_listener.onRoomListUpdate();
        case Op::PlayerJoined:
            m_playerNames[std::to_string(player)] = fields["name"];
            return m_listener.joinRoomEventAction(player, playerName(player));
        case Op::PlayerLeft: return m_listener.leaveRoomEventAction(player, fields["inactive"] == true);
        // An operation not handled above is taken for the answer to a request.
        default: return handleAnswer(message.op, fields);
    }
}

void Client::handleAnswer(Op op, const Object& fields) {
    if (m_awaited.empty()) return m_listener.serverErrorReturn(kBadMessage);
    // The shares are all alike, so answers are counted, not matched to their requests.
    m_awaited.pop_back();

    // An answer without an error field counts as kBadMessage, so success has to be stated.
    const Outcome outcome{fields["error"].toInt().value_or(kBadMessage), fields["why"].toString().value_or(""),
                          fields["number"].toInt().value_or(0)};
    // The room and its players are stored before the listener hears the result, so that room() and
    // playerName() already describe the new room inside createRoomReturn and its like.
    if (const std::optional<std::string> name = fields["room"].toString()) {
        m_room = {*name, tableFrom(fields["properties"])};
        m_playerNames = tableFrom(fields["players"]);
        m_listener.leaveLobbyReturn();
    }
    switch (op) {
        case Op::Connect:
            m_listener.connectReturn(outcome);
            // A refused login ends the connection, and disconnectReturn follows through the queue.
            return outcome.failed() ? disconnect() : m_listener.joinLobbyReturn();
        case Op::CreateRoom: return m_listener.createRoomReturn(outcome);
        case Op::JoinOrCreateRoom: return m_listener.joinOrCreateRoomReturn(outcome);
        case Op::JoinRoom: return m_listener.joinRoomReturn(outcome);
        case Op::JoinRandomRoom: return m_listener.joinRandomRoomReturn(outcome);
        case Op::LeaveRoom: return m_listener.leaveRoomReturn(outcome);
        default: return m_listener.webRpcReturn(outcome);
    }
}

void Client::send(Op op, Hashtable fields, bool reliable) {
    // What is asked of a connection that is ending is moot: its end is the answer.
    if (!m_endpoint || m_closeBy) return;
    const std::string packet = encode({op, std::move(fields)});
    if (!m_reached || packet.size() > kMaxPacketBytes) {
        // Queued for the same reason as in selectRegion: the caller may be outside service().
        m_reports.emplace_back([this] { m_listener.clientErrorReturn(kNotAllowedNow); });
        return;
    }
    // Events get no answer; counting one would leave anyAwaitingAnswer() true with nothing to
    // come.
    if (op != Op::Event) m_awaited.push_back(s_awaitingToken);
    m_endpoint->send(m_relay, packet, reliable);
}

void Client::opCreateRoom(const std::string& name, const RoomOptions& options) {
    send(Op::CreateRoom, toFields(name, options));
}

void Client::opJoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    send(Op::JoinOrCreateRoom, toFields(name, options));
}

void Client::opJoinRoom(const std::string& name) {
    send(Op::JoinRoom, {{"room", name}});
}

void Client::opJoinRandomRoom(const Hashtable& expectedProperties) {
    send(Op::JoinRandomRoom, {{"properties", expectedProperties}});
}

void Client::opLeaveRoom(bool willComeBack) {
    send(Op::LeaveRoom, {{"inactive", willComeBack}});
}

void Client::opRaiseEvent(bool reliable, const Object& content, std::uint8_t code) {
    send(Op::Event, {{"code", code}, {"content", content}}, reliable);
}

void Client::opWebRpc(const std::string& path) {
    send(Op::Rpc, {{"path", path}});
}

std::string Client::playerName(int playerNr) const {
    // The table is keyed by text: player 7 is found under "7".
    const auto found = m_playerNames.find(std::to_string(playerNr));
    return found == m_playerNames.end() ? "" : found->second.toString().value_or("");
}

}  // namespace realtime
