#include "server/relay/Relay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <random>

#include "realtime/Client.h"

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
