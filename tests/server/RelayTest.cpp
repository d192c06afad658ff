#include "server/relay/Relay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <random>

#include "realtime/Client.h"
#include "server/relay/Rooms.h"

using namespace realtime;

namespace {

/// A client that writes down what it hears.
struct Player : Listener {
    void onAvailableRegions(const std::vector<std::string>& regions) override { client.selectRegion(regions[0]); }
    void onRoomListUpdate() override { heard.emplace_back("lobby"); }
    void connectionErrorReturn(int) override { heard.emplace_back("connection error"); }
    void serverErrorReturn(int) override { heard.emplace_back("server error"); }
    void disconnectReturn() override { heard.emplace_back("disconnected"); }
    void createRoomReturn(const Outcome& outcome) override { entered(outcome); }
    void joinOrCreateRoomReturn(const Outcome& outcome) override { entered(outcome); }
    void joinRandomRoomReturn(const Outcome& outcome) override { entered(outcome); }
    void leaveRoomEventAction(int player, bool) override { heard.push_back("left " + std::to_string(player)); }
    void customEventAction(int player, std::uint8_t code, const Object& content) override {
        heard.push_back("event " + std::to_string(code) + " from " + std::to_string(player));
        lastContent = content;
    }
    void entered(const Outcome& outcome) {
        heard.push_back(outcome.failed() ? "refused"
                                         : client.room().name + " as " + std::to_string(outcome.localPlayerNr));
    }

    Client client{*this};
    std::list<std::string> heard;
    Object lastContent;
};

template <class Condition>
bool eventually(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Half noise, half a good message with a byte changed and its end cut off.
std::string damagedPacket(std::mt19937& random) {
    std::string packet = encode({static_cast<Op>(random() % 11), toFields("room", {.properties = {{"m", 1}}})});
    for (int changes = random() % 2 ? 1 : 60; changes > 0; --changes) {
        packet[random() % packet.size()] = static_cast<char>(random());
    }
    return packet.substr(0, 1 + random() % (2 * packet.size()));
}

class RelayTest : public testing::Test {
protected:
    Player& connect(const std::string& version = "1", const std::string& application = "game") {
        Player& player = players.emplace_back();
        player.client.connect(
            {"127.0.0.1", relay->port(), application, version, "user", "p" + std::to_string(players.size())});
        EXPECT_EQ(next(player), "lobby");
        return player;
    }

    std::string next(Player& player) {
        const bool came = eventually([&] {
            for (Player& each : players) each.client.service();
            return !player.heard.empty();
        });
        if (!came) return "nothing";
        const std::string first = player.heard.front();
        player.heard.pop_front();
        return first;
    }

    std::string joinRandom(Player& player, const Hashtable& expected) {
        player.client.opJoinRandomRoom(expected);
        return next(player);
    }

    std::unique_ptr<server::Relay> relay = server::Relay::start("127.0.0.1", 0);
    std::list<Player> players;
    const Hashtable rankRoom = {{"m", 2}, {"r", true}};
    const RoomOptions forTwo = {.maxPlayers = 2, .properties = rankRoom, .listedProperties = {"m", "r"}};
};

}  // namespace

TEST_F(RelayTest, MatchesOnlyTheSameApplicationVersionAndProperties) {
    Player& host = connect();
    host.client.opCreateRoom("a", forTwo);
    EXPECT_EQ(next(host), "a as 1");

    EXPECT_EQ(joinRandom(connect("2"), rankRoom), "refused");
    EXPECT_EQ(joinRandom(connect("1", "other"), rankRoom), "refused");
    Player& guest = connect();
    EXPECT_EQ(joinRandom(guest, {{"m", 2}, {"r", false}}), "refused");
    EXPECT_EQ(joinRandom(guest, rankRoom), "a as 2");
    EXPECT_EQ(guest.client.playerName(1), "p1");

    const Object content = Hashtable{{"name", "ヲタ"}, {"seed", -5}};
    guest.client.opRaiseEvent(true, content, 1);
    guest.client.disconnect();
    EXPECT_EQ(next(host), "event 1 from 2");
    EXPECT_EQ(host.lastContent, content);
    EXPECT_EQ(next(host), "left 2");
    EXPECT_EQ(next(guest), "disconnected");
    EXPECT_EQ(joinRandom(connect(), rankRoom), "refused") << "a room that was full stays closed";
}

TEST_F(RelayTest, FriendsMeetByNameInAHiddenRoomAndAgainOnceItIsEmpty) {
    RoomOptions hidden = forTwo;
    hidden.visible = false;
    const auto meet = [&](Player& player) {
        player.client.opJoinOrCreateRoom("pair", hidden);
        return next(player);
    };
    Player& first = connect();
    Player& second = connect();
    EXPECT_EQ(meet(first), "pair as 1");
    EXPECT_EQ(joinRandom(second, rankRoom), "refused");
    EXPECT_EQ(meet(second), "pair as 2");

    second.client.opLeaveRoom(false);
    EXPECT_EQ(meet(second), "refused");
    first.client.disconnect();
    EXPECT_TRUE(eventually([&] { return next(second) == "lobby" && meet(second) == "pair as 1"; }));
}

TEST_F(RelayTest, AStoppedRelayIsAConnectionError) {
    Player& player = connect();
    relay.reset();
    EXPECT_EQ(next(player), "connection error");
    EXPECT_EQ(next(player), "disconnected");
}

TEST_F(RelayTest, DamagedPacketsOnlyCostTheSenderItsConnection) {
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        Endpoint vandal;
        const Endpoint::PeerId peer = *vandal.connect("127.0.0.1", relay->port());
        ASSERT_EQ(vandal.poll(60'000).value().kind, Endpoint::Event::Kind::Connected);
        vandal.send(peer, encode({Op::Connect, Hashtable{{"app", "x"}, {"version", "1"}, {"name", ""}}}));
        for (int i = 0; i < 5; ++i) vandal.send(peer, damagedPacket(random));
        vandal.send(peer, "\xff");
        ASSERT_TRUE(
            eventually([&] { return vandal.poll(60'000).value().kind == Endpoint::Event::Kind::Disconnected; }));
    }
    EXPECT_EQ(joinRandom(connect(), rankRoom), "refused");
}

TEST_F(RelayTest, AClientSurvivesARelayThatSendsRubbish) {
    Endpoint impostor;
    ASSERT_TRUE(impostor.listen("127.0.0.1", 0));
    Player& player = players.emplace_back();
    player.client.connect({"127.0.0.1", impostor.port()});

    std::mt19937 random(2);
    EXPECT_TRUE(eventually([&] {
        const std::optional<Endpoint::Event> event = impostor.poll();
        if (event && event->kind == Endpoint::Event::Kind::Connected) {
            impostor.send(event->peer, encode({Op::Connect, Hashtable{{"error", kOk}}}));
            for (int i = 0; i < 3000; ++i) impostor.send(event->peer, damagedPacket(random));
            impostor.disconnect(event->peer);
        }
        player.client.service();
        return !player.heard.empty() && player.heard.back() == "disconnected";
    }));
    EXPECT_GT(std::ranges::count(player.heard, "server error"), 1000);
}

namespace {

/// A connection of its own, driven by hand.
struct Vandal {
    explicit Vandal(int port) : peer(*endpoint.connect("127.0.0.1", port)) {}

    /// Whether the relay has taken or dropped it, as far as the events so far tell.
    void service() {
        while (const std::optional<Endpoint::Event> event = endpoint.poll()) {
            if (event->kind == Endpoint::Event::Kind::Connected) connected = true;
            if (event->kind == Endpoint::Event::Kind::Disconnected) dropped = true;
            if (event->kind != Endpoint::Event::Kind::Received) continue;
            const std::optional<Message> message = decode(event->packet);
            if (message && message->op == Op::CreateRoom && message->fields["error"] == kOk) ++roomsMade;
        }
    }
    void send(const Message& message) { endpoint.send(peer, encode(message)); }
    void introduce() { send({Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "v"}}}); }
    /// A room that keeps its name for as long as the relay lets it, once its creator has left.
    void makeAndLeave(int number) {
        send({Op::CreateRoom, toFields("v" + std::to_string(number), {.emptyRoomTtl = 1 << 30, .playerTtl = 1 << 30})});
        send({Op::LeaveRoom, Hashtable{{"inactive", true}}});
    }

    Endpoint endpoint;
    Endpoint::PeerId peer;
    bool connected = false;
    bool dropped = false;
    int roomsMade = 0;
};

}  // namespace

TEST_F(RelayTest, OneClientThatFloodsTheRelayWithRoomsIsDroppedAndOthersStillPlay) {
    Vandal blaster(relay->port());
    Vandal pacer(relay->port());
    ASSERT_TRUE(eventually([&] {
        blaster.service();
        pacer.service();
        return blaster.connected && pacer.connected;
    }));
    blaster.introduce();
    pacer.introduce();
    for (int i = 0; i < 1100; ++i) blaster.makeAndLeave(i);
    // One room at a time, yet faster than anyone who plays makes them.
    for (int i = 0; i < 100 && !pacer.dropped; ++i) {
        pacer.makeAndLeave(10'000 + i);
        for (const auto pause = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
             std::chrono::steady_clock::now() < pause;) {
            blaster.service();
            pacer.service();
        }
    }
    EXPECT_TRUE(eventually([&] {
        blaster.service();
        pacer.service();
        return blaster.dropped && pacer.dropped;
    }));
    EXPECT_LE(blaster.roomsMade, 30);
    EXPECT_LE(pacer.roomsMade, 30);

    Player& honest = connect();
    honest.client.opCreateRoom("a", forTwo);
    EXPECT_EQ(next(honest), "a as 1");
}

TEST_F(RelayTest, AFullRelayMakesWayForANewcomerByDroppingTheLongestIdle) {
    std::list<Vandal> idle;
    for (int i = 0; i < 300; ++i) idle.emplace_back(relay->port());
    const auto serviceAll = [&] {
        for (Vandal& vandal : idle) vandal.service();
    };
    // Each is let in, or gives up; either way, none is still knocking when the player comes.
    EXPECT_TRUE(eventually([&] {
        serviceAll();
        return std::ranges::all_of(idle, [](const Vandal& vandal) { return vandal.connected || vandal.dropped; });
    }));

    Player& honest = players.emplace_back();
    honest.client.connect({"127.0.0.1", relay->port(), "game", "1", "user", "honest"});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool created = false;
    while (!created && std::chrono::steady_clock::now() < giveUp) {
        serviceAll();
        honest.client.service();
        for (const std::string& heard : std::exchange(honest.heard, {})) {
            if (heard == "lobby") honest.client.opCreateRoom("a", forTwo);
            created |= heard == "a as 1";
        }
    }
    EXPECT_TRUE(created);
    EXPECT_GT(std::ranges::count_if(idle, [](const Vandal& vandal) { return vandal.dropped; }), 0);
}

TEST(Rooms, DropAConnectionThatSendsFasterThanAnyGameButNotOneThatPlays) {
    server::Rooms rooms([](server::Rooms::PeerId, const Message&) {});
    const Message hello{Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}};
    const Message presence{Op::Event, Hashtable{{"code", 0}, {"content", 1}}};
    // Twice as fast as the scripted player's games, for ten seconds.
    rooms.connected(1);
    bool kept = rooms.receive(1, hello);
    for (int milliseconds = 0; milliseconds < 10'000; ++milliseconds) {
        rooms.advance(milliseconds);
        for (int i = 0; i < 5; ++i) kept = kept && rooms.receive(1, presence);
    }
    EXPECT_TRUE(kept);

    rooms.connected(2);
    int sent = 0;
    for (bool taken = rooms.receive(2, hello); taken && sent < 1'000'000; ++sent) taken = rooms.receive(2, presence);
    EXPECT_LT(sent, 1'000'000);
}
