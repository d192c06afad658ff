/*
 * Admits connections, keeps rooms and passes messages between their players, all in memory, with
 * every packet going out through `m_send`. A connection gets a usage record when it arrives, and a
 * player record only once its Connect message is accepted. `receive` charges each message to the
 * allowances before acting on it, and its verdict tells the caller whether to keep the connection.
 * Time moves only in `advance`, which sets the `m_now` that limits and deadlines are reckoned
 * from, then works off what has come due. Rooms live in a list whose elements never move, so
 * players and indexes can point at them until `remove`.
 */
#include "server/relay/Rooms.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

using namespace realtime;
using Verdict = Rooms::Verdict;

// In bytes, for room, application, version and player names alike.
constexpr std::size_t kLongestName = 200;
// Measured on the whole request, encoded again, which also bounds the properties that a room can
// store and list.
constexpr std::size_t kLargestRoomRequest = 1024;
constexpr std::size_t kMostListedRooms = 32;
// Emptied rooms count too, until they give up their names.
constexpr std::size_t kMostRooms = 1024;
/// A player has one room at a time, and the game's emptied rooms keep their names for seconds only; so this leaves
/// room for a household behind one address, and still lets no machine hold more than a small share.
constexpr std::size_t kMostRoomsFromOneAddress = 32;
// In milliseconds, for each of a room's two times to live, so an emptied room keeps its name for
// at most twice this.
constexpr int kLongestTtl = 60'000;
constexpr int kRetryMilliseconds = 300;
/// A game that waits for its opponent sends a message every 10 ms, and the scripted player runs games many times
/// faster than that (some 2,500 a second), while a flood sends hundreds of thousands.
constexpr double kMessagesPerSecond = 20'000;
constexpr double kMostMessagesAtOnce = 20'000;
/// What a game sends at most, waiting for its opponent: never held to its address's share.
constexpr double kGameMessagesPerSecond = 150;
constexpr double kMostGameMessagesAtOnce = 150;
/// A tenth of a second of the relay's messages may come at once: more would overflow its socket before it is read.
constexpr double kMostMessagesAtOnceInAll = Rooms::kMessagesPerSecondInAll / 10;
/// An address that went beyond its share sends nobody new for this long.
constexpr std::int64_t kBusyMilliseconds = 1000;
/// A room lists no more than this many properties, so that random joins find it by each set of them.
constexpr std::size_t kMostListedProperties = 4;
/// One who finds no opponent makes a new room only after some seconds.
constexpr std::size_t kRoomsPerMinute = 30;
constexpr std::int64_t kMinute = 60'000;

// Callers take an empty result as a broken protocol and drop the connection. An empty name passes.
std::optional<std::string> nameFrom(const Object& value) {
    const std::optional<std::string> name = value.toString();
    return name && name->size() <= kLongestName ? name : std::nullopt;
}

// Works on a copy, so the room keeps its unlisted properties for those who enter it. A listed name
// without a property adds nothing.
Hashtable listedProperties(const RoomOptions& options) {
    Hashtable listed = options.properties;
    std::erase_if(listed,
                  [&](const auto& entry) { return !std::ranges::count(options.listedProperties, entry.first); });
    return listed;
}

/// A property that is not there reads as nothing, so expecting nothing of it asks for nothing.
Hashtable withoutNothing(Hashtable table) {
    std::erase_if(table, [](const auto& entry) { return entry.second == Object(); });
    return table;
}

// The text is a map key and is never sent. Rooms and random joins are matched by it, so both sides
// must write their tables through here.
std::string written(const Hashtable& table) {
    return encode({Op::RoomList, table});
}

/// Every set of the properties, written out: what random joins that this room suits may expect.
std::vector<std::string> expectable(const Hashtable& listed) {
    const std::vector<std::pair<std::string, Object>> entries(listed.begin(), listed.end());
    std::vector<std::string> sets;
    // Each bit of the mask stands for one entry: with properties a and b, masks 0 to 3 give {},
    // {a}, {b} and {a, b}. The empty set lets a join that expects nothing find the room. The
    // number doubles with each property, so callers must check `kMostListedProperties` first; four
    // make 16 sets.
    for (std::size_t mask = 0; mask < std::size_t{1} << entries.size(); ++mask) {
        Hashtable subset;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (mask >> i & 1) subset.insert(entries[i]);
        }
        sets.push_back(written(subset));
    }
    return sets;
}

Verdict keepIf(bool kept) {
    return kept ? Verdict::Keep : Verdict::Drop;
}

}  // namespace

// The cost is taken even when the result is false, so whoever keeps sending stays in debt. At 150
// a second, an allowance of 0 earns 15 in 100 ms; a cost of 1 then leaves 14 and the result is
// true.
bool Rooms::spend(Allowance& allowance, double perSecond, double most, double cost) const {
    const double earned = static_cast<double>(m_now - allowance.since) * perSecond / 1000;
    // What is owed is owed for a second at most, so that one who stops is soon whole again.
    allowance.left = std::max(-most, std::min(most, allowance.left + earned) - cost);
    allowance.since = m_now;
    return allowance.left >= 0;
}

// With 4 addresses connected, each has 5,000 messages a second. The floor of 1 matters when the
// last address has gone and `forgetIfIdle` still divides by this.
double Rooms::share() const {
    return kMessagesPerSecondInAll / static_cast<double>(std::max<std::size_t>(1, m_addressesConnected));
}

/// Of two connections, the one that has sent more of late.
bool Rooms::heavier(const Usage& one, const Usage& other) const {
    // Both allowances are brought up to the present first, since they were last charged at
    // different times. One with 5,000 left 500 ms ago now has 15,000, so one with 12,000 left just
    // now is the heavier.
    const auto left = [&](const Usage& usage) {
        const double earned = static_cast<double>(m_now - usage.allowance.since) * kMessagesPerSecond / 1000;
        return std::min(kMostMessagesAtOnce, usage.allowance.left + earned);
    };
    return left(one) < left(other);
}

void Rooms::connected(PeerId peer, Address address) {
    const auto [source, made] = m_sources.try_emplace(address);
    if (made) source->second.allowance = {share() / 4, m_now};
    // A source can outlive its connections while its rooms last, so the address is counted when
    // its connections rise from zero, not when the entry is made.
    if (source->second.connections++ == 0) ++m_addressesConnected;
    Usage& usage = m_usage[peer] = {
        .address = address, .allowance = {kMostMessagesAtOnce, m_now}, .gameRate = {kMostGameMessagesAtOnce, m_now}};
    if (source->second.busyUntil > m_now) return turnAway(usage);
    // The newcomer is already in `m_usage`, so the comparison includes it.
    if (m_usage.size() - m_placeless <= kMostConnections) return setRoomless(peer, usage, true);

    // Those in a room are playing, or about to; one that has sat in none for longest makes way, and one of an
    // address beyond its share before anybody else's.
    const auto beyondShare = [&](const auto& roomless) {
        const Source& source = m_sources.at(m_usage.at(roomless.second).address);
        return source.connections - source.placeless > kMostConnectionsFromOneAddress;
    };
    // `m_roomless` is ordered by time, so the first match is also the one that has waited longest.
    // The newcomer is not in it yet and cannot be chosen to make way for itself.
    auto idlest = std::ranges::find_if(m_roomless, beyondShare);
    if (idlest == m_roomless.end()) idlest = m_roomless.begin();
    if (idlest == m_roomless.end()) return turnAway(usage);
    const PeerId evicted = idlest->second;
    setRoomless(peer, usage, true);
    refuse(evicted, "the relay is full");
}

// Nothing is sent yet: `receive` gives the answer when the Connect message comes. Setting
// `refused` as well makes `disconnected` take back the two counts.
void Rooms::turnAway(Usage& usage) {
    usage.turnedAway = usage.refused = true;
    ++m_placeless;
    ++m_sources.at(usage.address).placeless;
}

void Rooms::refuse(PeerId peer, const char* why) {
    Usage& usage = m_usage.at(peer);
    // A second refusal would raise the placeless counts again, while `disconnected` lowers them
    // only once.
    if (usage.refused) return;
    if (const auto found = m_players.find(peer); found != m_players.end()) {
        leave(found->second, false);
        m_players.erase(found);
    }
    // Must follow `leave`, which puts the peer back among the roomless.
    setRoomless(peer, usage, false);
    usage.refused = true;
    ++m_placeless;
    ++m_sources.at(usage.address).placeless;
    // Whatever it waits for, the game takes this for the relay being busy.
    send(peer, {Op::Event, Hashtable{{"error", kRelayFull}, {"why", why}}});
    m_refusedNow.push_back(peer);
}

Verdict Rooms::receive(PeerId peer, const Message& message) {
    const auto found = m_usage.find(peer);
    if (found == m_usage.end()) return Verdict::Drop;
    Usage& usage = found->second;
    if (usage.turnedAway) {
        if (message.op != Op::Connect) return Verdict::Drop;
        answer(peer, Op::Connect, kRelayFull, "the relay is full");
        return Verdict::Close;
    }
    // It is kept only so that the refusal can reach it; its messages are neither charged nor acted
    // on.
    if (usage.refused) return Verdict::Keep;

    const auto known = m_players.find(peer);
    // An event costs what it takes to pass it to each of the others.
    const bool event = message.op == Op::Event && known != m_players.end() && known->second.room;
    // In a room of four an event costs 3; alone in a room it still costs 1.
    const double cost = event ? std::max<double>(1, std::ssize(known->second.room->players) - 1) : 1;
    // A message stopped here is charged neither to the relay nor to the address.
    if (!spend(usage.allowance, kMessagesPerSecond, kMostMessagesAtOnce, cost)) return Verdict::Drop;
    // Charged before the game's own rate is looked at, so that ordinary play also counts towards
    // how busy the relay is.
    const bool relayHasRoom = spend(m_allowance, kMessagesPerSecondInAll, kMostMessagesAtOnceInAll, cost);
    if (!spend(usage.gameRate, kGameMessagesPerSecond, kMostGameMessagesAtOnce, cost)) {
        Source& source = m_sources.at(usage.address);
        const bool withinShare = spend(source.allowance, share(), share() / 4, cost);
        // Either one alone is tolerated: an address may exceed its share while the relay has
        // messages to spare, and a busy relay refuses nobody whose address is within its share.
        if (!relayHasRoom && !withinShare) {
            // The address has more than its share of a relay that has none to spare: its heaviest gives way.
            PeerId heaviest = peer;
            // Starts from the sender, so another connection of this address gives way only if it
            // is strictly heavier.
            for (const auto& [other, otherUsage] : m_usage) {
                if (otherUsage.address == usage.address && !otherUsage.refused &&
                    heavier(otherUsage, m_usage.at(heaviest))) {
                    heaviest = other;
                }
            }
            source.busyUntil = m_now + kBusyMilliseconds;
            refuse(heaviest, "the relay is busy");
            // `refuse` has erased this peer's player, so `known` must not be used any more. If
            // another gave way, `known` still holds and the message is served.
            if (heaviest == peer) return Verdict::Keep;
        }
    }
    // Until Connect has succeeded, nothing else is accepted. A second Connect reaches the switch's
    // default and drops the connection.
    if (known == m_players.end()) return message.op == Op::Connect ? connect(peer, message.fields) : Verdict::Drop;

    Player& player = known->second;
    switch (message.op) {
        case Op::CreateRoom:
        case Op::JoinOrCreateRoom:
        case Op::JoinRoom:
            // `enterNamed` reads the name without checking it again and relies on this test.
            if (!nameFrom(message.fields["room"]) || encode(message).size() > kLargestRoomRequest) return Verdict::Drop;
            return keepIf(enterNamed(player, message));
        case Op::JoinRandomRoom: enterRandom(player, message.fields); return Verdict::Keep;
        case Op::LeaveRoom:
            // Answered before `leave`, which clears `player.room`; without a room, `leave` does
            // nothing.
            player.room ? answer(peer, message.op, kOk) : answer(peer, message.op, kNotAllowedNow, "not in a room");
            leave(player, message.fields["inactive"] == true);
            return Verdict::Keep;
        case Op::Rpc: answer(peer, message.op, kUnsupported, "this relay has no procedures"); return Verdict::Keep;
        case Op::Event: {
            // A code that gives no integer becomes -1 and fails the range check like any other bad
            // code.
            const int code = message.fields["code"].toInt().value_or(-1);
            if (code < 0 || code > 255) return Verdict::Drop;
            forward(player, message.fields);
            return Verdict::Keep;
        }
        default: return Verdict::Drop;
    }
}

Verdict Rooms::connect(PeerId peer, const Object& fields) {
    const auto application = nameFrom(fields["app"]);
    const auto version = nameFrom(fields["version"]);
    const auto name = nameFrom(fields["name"]);
    if (!application || !version || !name) return Verdict::Drop;

    // Creating this entry is what makes the peer a player; the application and version together
    // form its world.
    Player& player = m_players[peer] = {peer, {*application, *version}, *name};
    answer(peer, Op::Connect, kOk);
    sendRoomList(player);
    return Verdict::Keep;
}

void Rooms::disconnected(PeerId peer) {
    const auto usage = m_usage.find(peer);
    if (usage == m_usage.end()) return;
    if (const auto found = m_players.find(peer); found != m_players.end()) {
        leave(found->second, false);
        m_players.erase(found);
    }
    // As in `refuse`, this undoes the roomless entry that `leave` has just made, which would
    // otherwise outlive the connection.
    setRoomless(peer, usage->second, false);
    Source& source = m_sources.at(usage->second.address);
    if (usage->second.refused) {
        --m_placeless;
        --source.placeless;
    }
    const Address address = usage->second.address;
    m_usage.erase(usage);
    if (--source.connections == 0) --m_addressesConnected;
    // Comes last, as it may erase the source that `source` refers to, and only after the count of
    // connections has fallen.
    forgetIfIdle(address);
}

void Rooms::advance(std::int64_t milliseconds) {
    // Set before the loops, because what they call reads the new time.
    m_now = milliseconds;
    while (!m_expiries.empty() && m_expiries.begin()->first <= m_now) {
        remove(m_expiries.begin()->second);
        m_expiries.erase(m_expiries.begin());
    }
    while (!m_listsDue.empty() && m_listsDue.begin()->first <= m_now) {
        const auto [due, peer] = *m_listsDue.begin();
        m_listsDue.erase(m_listsDue.begin());
        const auto player = m_players.find(peer);
        // Entries in the timetable are not cancelled, only outdated. After refusals at 1,000 and
        // 1,100 ms, lists are due at 1,300 and 1,400; the player remembers only 1,400, so the
        // first entry sends nothing.
        if (player != m_players.end() && player->second.roomListDue == due) sendRoomList(player->second);
    }
    while (!m_sourceChecks.empty() && m_sourceChecks.begin()->first <= m_now) {
        const Address address = m_sourceChecks.begin()->second;
        m_sourceChecks.erase(m_sourceChecks.begin());
        // May put the address back, but only for a time after `m_now`, so the loop ends.
        forgetIfIdle(address);
    }
}

bool Rooms::enterNamed(Player& player, const Message& request) {
    // Returns true because a refused request is no reason to drop the connection. The room list
    // follows shortly, so that the player can choose again.
    const auto refuse = [&](ErrorCode error, const char* why) {
        answer(player.peer, request.op, error, why);
        sendRoomListAt(player, m_now + kRetryMilliseconds);
        return true;
    };
    if (player.room) {
        answer(player.peer, request.op, kNotAllowedNow, "already in a room");
        return true;
    }

    const std::string name = *request.fields["room"].toString();
    // Emptied rooms are still found here until they expire, closed, so their names can be neither
    // joined nor taken.
    if (const auto named = m_named.find({player.world, name}); named != m_named.end()) {
        Room& room = *named->second;
        if (request.op == Op::CreateRoom) return refuse(kRoomExists, "a room of that name exists");
        if (!room.open) return refuse(kRoomClosed, "the room is closed");
        enter(player, room, request.op);
        return true;
    }
    if (request.op == Op::JoinRoom) return refuse(kNoSuchRoom, "there is no such room");

    Usage& usage = m_usage.at(player.peer);
    std::deque<std::int64_t>& made = usage.roomsMade;
    while (!made.empty() && made.front() <= m_now - kMinute) made.pop_front();
    // Only rooms really made are counted, so refused attempts do not bring a player nearer to
    // being dropped.
    if (made.size() >= kRoomsPerMinute) return false;
    Source& source = m_sources.at(usage.address);
    if (m_rooms.size() >= kMostRooms) return refuse(kRelayFull, "the relay is full");
    // An address's limit binds only once half of all rooms, 512, are taken.
    if (source.rooms >= kMostRoomsFromOneAddress && m_rooms.size() >= kMostRooms / 2) {
        return refuse(kRelayFull, "this address has all the rooms it may");
    }

    RoomOptions options = optionsFrom(request.fields);
    const Hashtable listed = withoutNothing(listedProperties(options));
    // The text names the limit itself, so it has to change along with `kMostListedProperties`.
    if (listed.size() > kMostListedProperties) return refuse(kNotAllowedNow, "a room lists at most 4 properties");
    made.push_back(m_now);
    ++source.rooms;

    Room& room = m_rooms.emplace_back(Room{player.world, name, usage.address, std::move(options)});
    room.age = ++m_lastAge;
    // Must be filled before `list`, which files the room under each of these keys.
    room.expectable = expectable(listed);
    m_named[{room.world, room.name}] = std::prev(m_rooms.end());
    // Listed before the maker enters, because `enter` takes a room for one player off the list
    // again at once, and `unlist` expects to find it there.
    list(room);
    enter(player, room, request.op);
    return true;
}

void Rooms::enterRandom(Player& player, const Object& fields) {
    if (player.room) return answer(player.peer, Op::JoinRandomRoom, kNotAllowedNow, "already in a room");
    const Object& properties = fields["properties"];
    const Hashtable* asked = properties.toTable();
    Room* oldest = nullptr;
    const auto listed = m_listed.find(player.world);
    if ((!asked || asked->size() <= kMostListedProperties) && listed != m_listed.end()) {
        const auto suited = listed->second.byExpected.find(written(withoutNothing(tableFrom(properties))));
        // The lowest age is the oldest room. The inner map is never empty, since `unlist` erases a
        // key along with its last room.
        if (suited != listed->second.byExpected.end()) oldest = suited->second.begin()->second;
    }
    if (!oldest) return answer(player.peer, Op::JoinRandomRoom, kNoMatchFound, "no room matches");
    enter(player, *oldest, Op::JoinRandomRoom);
}

void Rooms::enter(Player& player, Room& room, Op op) {
    player.room = &room;
    setRoomless(player.peer, m_usage.at(player.peer), false);
    // Numbers only grow and are not given out again when a player leaves, so one number means one
    // player for the room's whole life.
    player.number = ++room.lastNumber;
    // Voids a room list still due after a refusal, which is of no use inside a room.
    player.roomListDue.reset();
    room.players[player.number] = player.peer;
    // For good: a newcomer must not land in what is left of somebody else's match.
    if (std::ssize(room.players) == room.options.maxPlayers) unlist(room);

    Hashtable names;
    for (const auto& [number, peer] : room.players) names[std::to_string(number)] = m_players.at(peer).name;
    send(player.peer, {op, Hashtable{{"error", kOk},
                                     {"room", room.name},
                                     {"number", player.number},
                                     {"properties", room.options.properties},
                                     {"players", names}}});
    tellOthers(player, Op::PlayerJoined, {{"name", player.name}});
}

// Gives nothing once the peer has left or disconnected, so ask before either.
std::vector<Rooms::PeerId> Rooms::roommates(PeerId peer) const {
    const auto player = m_players.find(peer);
    std::vector<PeerId> mates;
    if (player == m_players.end() || !player->second.room) return mates;
    for (const auto& [number, other] : player->second.room->players) {
        if (other != peer) mates.push_back(other);
    }
    return mates;
}

void Rooms::leave(Player& player, bool inactive) {
    if (!player.room) return;
    // Must come before the room is cleared, since `tellOthers` goes through `player.room`.
    tellOthers(player, Op::PlayerLeft, {{"inactive", inactive}});
    Room& room = *std::exchange(player.room, nullptr);
    room.players.erase(player.number);
    if (const auto usage = m_usage.find(player.peer); usage != m_usage.end()) {
        setRoomless(player.peer, usage->second, true);
    }
    if (!room.players.empty()) return;

    const auto bounded = [](int ttl) { return std::clamp(ttl, 0, kLongestTtl); };
    unlist(room);
    const std::int64_t expiry =
        m_now + bounded(room.options.emptyRoomTtl) + (inactive ? bounded(room.options.playerTtl) : 0);
    // Happens once per room, as `unlist` has closed it and nobody can enter again. With an
    // empty-room time of 5,000 ms and a player time of 90,000, an inactive leave keeps the name
    // for 5,000 + 60,000 ms; a plain leave, for 5,000.
    m_expiries.emplace(expiry, m_named.at({room.world, room.name}));
}

void Rooms::list(Room& room) {
    // An invisible room can still be entered by name.
    if (!room.options.visible) return;
    Listed& listed = m_listed[room.world];
    listed.byAge[room.age] = &room;
    for (const std::string& expected : room.expectable) listed.byExpected[expected][room.age] = &room;
}

void Rooms::unlist(Room& room) {
    // Closes the room even if it is invisible. A room that filled up and later empties comes here
    // twice, and the second call changes nothing.
    if (!std::exchange(room.open, false) || !room.options.visible) return;
    Listed& listed = m_listed.at(room.world);
    listed.byAge.erase(room.age);
    for (const std::string& expected : room.expectable) {
        const auto suited = listed.byExpected.find(expected);
        suited->second.erase(room.age);
        if (suited->second.empty()) listed.byExpected.erase(suited);
    }
    // Worlds are named by the clients, so those without open rooms must not pile up.
    if (listed.byAge.empty()) m_listed.erase(room.world);
}

void Rooms::remove(RoomPlace room) {
    m_named.erase({room->world, room->name});
    // The source is sure to exist: `forgetIfIdle` keeps an address while it has rooms, even with
    // nobody connected.
    --m_sources.at(room->maker).rooms;
    forgetIfIdle(room->maker);
    // Last, as the lines above still read the room's fields.
    m_rooms.erase(room);
}

void Rooms::setRoomless(PeerId peer, Usage& usage, bool roomless) {
    // The old entry is found by the time stored with it, so both must change together. Erasing
    // first keeps one entry per peer and restarts its wait.
    if (usage.roomlessSince) m_roomless.erase({*usage.roomlessSince, peer});
    usage.roomlessSince.reset();
    if (!roomless || usage.turnedAway) return;
    usage.roomlessSince = m_now;
    m_roomless.emplace(m_now, peer);
}

void Rooms::forgetIfIdle(Address address) {
    const auto source = m_sources.find(address);
    if (source == m_sources.end() || source->second.connections > 0 || source->second.rooms > 0) return;
    // An address that has just flooded is remembered until its allowance is whole again, and it may send newcomers.
    const Allowance& allowance = source->second.allowance;
    // With a share of 20,000 a full allowance is 5,000; at -1,000 it lacks 6,000, which takes 300
    // ms to earn. An address with nothing missing and no busy time left is forgotten at once.
    const double missing = share() / 4 - allowance.left;
    const auto whole =
        std::max(source->second.busyUntil, allowance.since + static_cast<std::int64_t>(missing * 1000 / share()));
    if (whole <= m_now) {
        m_sources.erase(source);
    } else {
        m_sourceChecks.emplace(whole, address);
    }
}

void Rooms::forward(const Player& sender, const Object& fields) {
    if (!sender.room) return answer(sender.peer, Op::Event, kNotAllowedNow, "not in a room");
    // Only the code and content are passed on; other fields that the sender added are left out.
    tellOthers(sender, Op::Event, {{"code", fields["code"]}, {"content", fields["content"]}});
}

void Rooms::tellOthers(const Player& sender, Op op, Hashtable fields) {
    // The relay sets the number itself, so players cannot speak for one another. The sender must
    // be in a room.
    fields["number"] = sender.number;
    // Written once, whoever hears it.
    const std::string packet = encode({op, std::move(fields)});
    for (const auto& [number, peer] : sender.room->players) {
        if (number != sender.number) m_send(peer, packet);
    }
}

void Rooms::answer(PeerId peer, Op op, ErrorCode error, const char* why) {
    send(peer, {op, Hashtable{{"error", error}, {"why", why}}});
}

void Rooms::sendRoomList(Player& player) {
    player.roomListDue.reset();
    Hashtable rooms;
    if (const auto listed = m_listed.find(player.world); listed != m_listed.end()) {
        for (const auto& [age, room] : listed->second.byAge) {
            // Rooms come by age, so the oldest 32 are shown and newer ones appear as those fill or
            // empty.
            if (rooms.size() == kMostListedRooms) break;
            rooms[room->name] = listedProperties(room->options);
        }
    }
    send(player.peer, {Op::RoomList, Hashtable{{"rooms", rooms}}});
}

void Rooms::sendRoomListAt(Player& player, std::int64_t due) {
    // Replaces an earlier due time, whose entry `advance` then skips.
    player.roomListDue = due;
    m_listsDue.emplace(due, player.peer);
}

}  // namespace server
