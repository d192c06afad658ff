#include "server/relay/Rooms.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

using namespace realtime;

constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLargestRoomRequest = 1024;
constexpr std::size_t kMostListedRooms = 32;
constexpr std::size_t kMostRooms = 1024;
constexpr int kLongestTtl = 60'000;
constexpr int kRetryMilliseconds = 300;
/// A game that waits for its opponent sends a message every 10 ms, and the scripted player runs games many times
/// faster than that (some 2,500 a second), while a flood sends hundreds of thousands.
constexpr double kMessagesPerSecond = 20'000;
constexpr double kMostMessagesAtOnce = 20'000;
/// One who finds no opponent makes a new room only after some seconds.
constexpr std::size_t kRoomsPerMinute = 30;
constexpr std::int64_t kMinute = 60'000;

std::optional<std::string> nameFrom(const Object& value) {
    const std::optional<std::string> name = value.toString();
    return name && name->size() <= kLongestName ? name : std::nullopt;
}

Hashtable listedProperties(const RoomOptions& options) {
    Hashtable listed = options.properties;
    std::erase_if(listed,
                  [&](const auto& entry) { return !std::ranges::count(options.listedProperties, entry.first); });
    return listed;
}

}  // namespace

void Rooms::connected(PeerId peer) {
    m_usage[peer] = {.roomlessSince = m_now, .allowance = kMostMessagesAtOnce, .allowanceTime = m_now};
}

bool Rooms::withinAllowance(PeerId peer) {
    if (!m_usage.contains(peer)) connected(peer);
    Usage& usage = m_usage[peer];
    const double earned = static_cast<double>(m_now - usage.allowanceTime) * kMessagesPerSecond / 1000;
    usage.allowance = std::min(kMostMessagesAtOnce, usage.allowance + earned) - 1;
    usage.allowanceTime = m_now;
    return usage.allowance >= 0;
}

std::optional<Rooms::PeerId> Rooms::longestWithoutRoom(PeerId newcomer) const {
    std::optional<PeerId> longest;
    std::int64_t since = 0;
    for (const auto& [peer, usage] : m_usage) {
        if (peer == newcomer || !usage.roomlessSince || (longest && *usage.roomlessSince >= since)) continue;
        longest = peer;
        since = *usage.roomlessSince;
    }
    return longest;
}

bool Rooms::receive(PeerId peer, const Message& message) {
    if (!withinAllowance(peer)) return false;
    const auto found = m_players.find(peer);
    if (found == m_players.end()) return message.op == Op::Connect && connect(peer, message.fields);

    Player& player = found->second;
    switch (message.op) {
        case Op::CreateRoom:
        case Op::JoinOrCreateRoom:
        case Op::JoinRoom:
            if (!nameFrom(message.fields["room"]) || encode(message).size() > kLargestRoomRequest) return false;
            return enterNamed(player, message);
        case Op::JoinRandomRoom: enterRandom(player, message.fields); return true;
        case Op::LeaveRoom:
            player.room ? answer(player, message.op, kOk) : answer(player, message.op, kNotAllowedNow, "not in a room");
            leave(player, message.fields["inactive"] == true);
            return true;
        case Op::Rpc: answer(player, message.op, kUnsupported, "this relay has no procedures"); return true;
        case Op::Event: {
            const int code = message.fields["code"].toInt().value_or(-1);
            if (code < 0 || code > 255) return false;
            forward(player, message.fields);
            return true;
        }
        default: return false;
    }
}

bool Rooms::connect(PeerId peer, const Object& fields) {
    const auto application = nameFrom(fields["app"]);
    const auto version = nameFrom(fields["version"]);
    const auto name = nameFrom(fields["name"]);
    if (!application || !version || !name) return false;

    Player& player = m_players[peer] = {peer, {*application, *version}, *name};
    answer(player, Op::Connect, kOk);
    sendRoomList(player);
    return true;
}

void Rooms::disconnected(PeerId peer) {
    m_usage.erase(peer);
    const auto found = m_players.find(peer);
    if (found == m_players.end()) return;
    leave(found->second, false);
    m_players.erase(found);
}

void Rooms::advance(std::int64_t milliseconds) {
    m_now = milliseconds;
    m_rooms.remove_if([this](const Room& room) { return room.expiry && *room.expiry <= m_now; });
    for (auto& [peer, player] : m_players) {
        if (player.roomListDue && *player.roomListDue <= m_now) sendRoomList(player);
    }
}

bool Rooms::enterNamed(Player& player, const Message& request) {
    const auto refuse = [&](ErrorCode error, const char* why) {
        answer(player, request.op, error, why);
        player.roomListDue = m_now + kRetryMilliseconds;
        return true;
    };
    if (player.room) {
        answer(player, request.op, kNotAllowedNow, "already in a room");
        return true;
    }

    const std::string name = *request.fields["room"].toString();
    const auto room = std::ranges::find_if(
        m_rooms, [&](const Room& each) { return each.world == player.world && each.name == name; });
    if (room != m_rooms.end()) {
        if (request.op == Op::CreateRoom) return refuse(kRoomExists, "a room of that name exists");
        if (!room->open) return refuse(kRoomClosed, "the room is closed");
        enter(player, *room, request.op);
        return true;
    }
    if (request.op == Op::JoinRoom) return refuse(kNoSuchRoom, "there is no such room");

    std::deque<std::int64_t>& made = m_usage[player.peer].roomsMade;
    while (!made.empty() && made.front() <= m_now - kMinute) made.pop_front();
    if (made.size() >= kRoomsPerMinute) return false;
    if (m_rooms.size() >= kMostRooms) return refuse(kNotAllowedNow, "the relay is full");
    made.push_back(m_now);
    enter(player, m_rooms.emplace_back(Room{player.world, name, optionsFrom(request.fields)}), request.op);
    return true;
}

void Rooms::enterRandom(Player& player, const Object& fields) {
    if (player.room) return answer(player, Op::JoinRandomRoom, kNotAllowedNow, "already in a room");
    const Hashtable expected = tableFrom(fields["properties"]);
    for (Room& room : m_rooms) {
        if (room.world != player.world || !room.open || !room.options.visible) continue;
        const Object listed = listedProperties(room.options);
        if (std::ranges::all_of(expected, [&](const auto& entry) { return listed[entry.first] == entry.second; })) {
            return enter(player, room, Op::JoinRandomRoom);
        }
    }
    answer(player, Op::JoinRandomRoom, kNoMatchFound, "no room matches");
}

void Rooms::enter(Player& player, Room& room, Op op) {
    player.room = &room;
    m_usage[player.peer].roomlessSince.reset();
    player.number = ++room.lastNumber;
    player.roomListDue.reset();
    room.players[player.number] = player.peer;
    // For good: a newcomer must not land in what is left of somebody else's match.
    if (std::ssize(room.players) == room.options.maxPlayers) room.open = false;

    Hashtable names;
    for (const auto& [number, peer] : room.players) names[std::to_string(number)] = m_players.at(peer).name;
    m_send(player.peer, {op, Hashtable{{"error", kOk},
                                       {"room", room.name},
                                       {"number", player.number},
                                       {"properties", room.options.properties},
                                       {"players", names}}});
    tellOthers(player, Op::PlayerJoined, {{"name", player.name}});
}

void Rooms::leave(Player& player, bool inactive) {
    if (!player.room) return;
    tellOthers(player, Op::PlayerLeft, {{"inactive", inactive}});
    Room& room = *std::exchange(player.room, nullptr);
    room.players.erase(player.number);
    if (const auto usage = m_usage.find(player.peer); usage != m_usage.end()) usage->second.roomlessSince = m_now;
    if (!room.players.empty()) return;

    const auto bounded = [](int ttl) { return std::clamp(ttl, 0, kLongestTtl); };
    room.open = false;
    room.expiry = m_now + bounded(room.options.emptyRoomTtl) + (inactive ? bounded(room.options.playerTtl) : 0);
}

void Rooms::forward(const Player& sender, const Object& fields) {
    if (!sender.room) return answer(sender, Op::Event, kNotAllowedNow, "not in a room");
    tellOthers(sender, Op::Event, {{"code", fields["code"]}, {"content", fields["content"]}});
}

void Rooms::tellOthers(const Player& sender, Op op, Hashtable fields) {
    fields["number"] = sender.number;
    const Message message{op, std::move(fields)};
    for (const auto& [number, peer] : sender.room->players) {
        if (number != sender.number) m_send(peer, message);
    }
}

void Rooms::answer(const Player& player, Op op, ErrorCode error, const char* why) {
    m_send(player.peer, {op, Hashtable{{"error", error}, {"why", why}}});
}

void Rooms::sendRoomList(Player& player) {
    player.roomListDue.reset();
    Hashtable rooms;
    for (const Room& room : m_rooms) {
        const bool listed = room.world == player.world && room.open && room.options.visible;
        if (listed && rooms.size() < kMostListedRooms) rooms[room.name] = listedProperties(room.options);
    }
    m_send(player.peer, {Op::RoomList, Hashtable{{"rooms", rooms}}});
}

}  // namespace server
