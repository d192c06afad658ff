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

bool Rooms::receive(PeerId peer, const Message& message) {
    const auto found = m_players.find(peer);
    if (found == m_players.end()) return message.op == Op::Connect && connect(peer, message.fields);

    Player& player = found->second;
    switch (message.op) {
        case Op::CreateRoom:
        case Op::JoinOrCreateRoom:
        case Op::JoinRoom:
            if (!nameFrom(message.fields["room"]) || encode(message).size() > kLargestRoomRequest) return false;
            enterNamed(player, message);
            return true;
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

void Rooms::enterNamed(Player& player, const Message& request) {
    if (player.room) return answer(player, request.op, kNotAllowedNow, "already in a room");
    const auto refuse = [&](ErrorCode error, const char* why) {
        answer(player, request.op, error, why);
        player.roomListDue = m_now + kRetryMilliseconds;
    };

    const std::string name = *request.fields["room"].toString();
    const auto room = std::ranges::find_if(
        m_rooms, [&](const Room& each) { return each.world == player.world && each.name == name; });
    if (room != m_rooms.end()) {
        if (request.op == Op::CreateRoom) return refuse(kRoomExists, "a room of that name exists");
        return room->open ? enter(player, *room, request.op) : refuse(kRoomClosed, "the room is closed");
    }
    if (request.op == Op::JoinRoom) return refuse(kNoSuchRoom, "there is no such room");
    if (m_rooms.size() >= kMostRooms) return refuse(kNotAllowedNow, "the relay is full");
    enter(player, m_rooms.emplace_back(Room{player.world, name, optionsFrom(request.fields)}), request.op);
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
