#include "server/relay/Relay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <random>

#include "realtime/Client.h"
#include "server/relay/Rooms.h"
#include "tests/support/RelayCrowd.h"
#include "tests/support/UdpLine.h"

using namespace realtime;

namespace {

/// A client that writes down what it hears.
struct Player : Listener {
    void onAvailableRegions(const std::vector<std::string>& regions) override { client.selectRegion(regions[0]); }
    void onRoomListUpdate() override { heard.emplace_back("lobby"); }
    void connectionErrorReturn(int) override { heard.emplace_back("connection error"); }
    void connectReturn(const Outcome& outcome) override {
        if (outcome.failed()) heard.emplace_back(outcome.errorCode == kRelayFull ? "turned away" : "not let in");
    }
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

// Players whom the relay stops hearing at the same moment have lost the relay, not each other: neither may be told
// that the other left, which made whoever the relay gave up second the winner of a match that both had lost. A
// player who falls silent alone still leaves the other the winner.
TEST_F(RelayTest, PlayersWhomTheRelayStopsHearingTogetherAreBothCutOff) {
    struct Case {
        bool hostCut, guestCut;
        const char* hostHears;
        const char* guestHears;
    };
    for (const Case& cut :
         {Case{true, false, "connection error", "left 1"}, Case{true, true, "connection error", "connection error"}}) {
        SCOPED_TRACE(cut.guestCut);
        players.clear();
        UdpLine hostLine(relay->port()), guestLine(relay->port());
        Player& host = players.emplace_back();
        Player& guest = players.emplace_back();
        host.client.connect({"127.0.0.1", hostLine.port(), "game", "1", "user", "host"});
        guest.client.connect({"127.0.0.1", guestLine.port(), "game", "1", "user", "guest"});
        const auto hearsWithin = [&](Player& player) {
            return eventually([&] {
                hostLine.pump();
                guestLine.pump();
                for (Player& each : players) each.client.service();
                return !player.heard.empty();
            });
        };
        const auto next = [&](Player& player) {
            if (!hearsWithin(player)) return std::string("nothing");
            const std::string first = player.heard.front();
            player.heard.pop_front();
            return first;
        };
        ASSERT_EQ(next(host), "lobby");
        ASSERT_EQ(next(guest), "lobby");
        host.client.opCreateRoom("pair" + std::to_string(cut.guestCut), forTwo);
        ASSERT_EQ(next(host), "pair" + std::to_string(cut.guestCut) + " as 1");
        guest.client.opJoinRandomRoom(rankRoom);
        ASSERT_EQ(next(guest), "pair" + std::to_string(cut.guestCut) + " as 2");
        host.heard.clear();

        // The relay stops hearing them, and they go on hearing the relay.
        hostLine.cutOutward(cut.hostCut);
        guestLine.cutOutward(cut.guestCut);
        EXPECT_EQ(next(host), cut.hostHears);
        EXPECT_EQ(next(guest), cut.guestHears);
    }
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

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void runFor(Clock::duration duration, const std::function<void()>& attack) {
    for (const auto end = Clock::now() + duration; Clock::now() < end;) attack();
}

/// Two players in a battle, each answering the other's move at its next tick, as the game does.
struct Match {
    Player& first;
    Player& second;
    int moves = 0;
    bool broken = false;
    std::string oddity;
    Player* toMove = nullptr;
    Clock::duration longestSilence{};
    Clock::time_point lastMove = Clock::now();

    void play() {
        for (Player* player : {&first, &second}) {
            player->client.service();
            for (const std::string& heard : std::exchange(player->heard, {})) {
                if (!heard.starts_with("event 2")) {
                    broken = true;
                    oddity = heard;
                    continue;
                }
                ++moves;
                longestSilence = std::max(longestSilence, Clock::now() - lastMove);
                lastMove = Clock::now();
                toMove = player;
            }
        }
        if (toMove && Clock::now() - lastMove >= 10ms)
            std::exchange(toMove, nullptr)->client.opRaiseEvent(true, moves, 2);
    }
    /// Whether it goes on once the attack is over, however long the attack has held it up: a machine that is busy
    /// with other things, as a build, may have lost many packets, which are sent again ever more slowly.
    bool held() {
        const int before = moves;
        for (const auto giveUp = Clock::now() + 20s; !broken && moves == before && Clock::now() < giveUp;) play();
        return !broken && moves > before;
    }
    std::string story() const {
        const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(longestSilence).count();
        return std::to_string(moves) + " moves, the longest silence " + std::to_string(silence) + " ms " + oddity;
    }
};

}  // namespace

class RelayUnderAttack : public RelayTest {
protected:
    Match startMatch() {
        Player& first = connect();
        Player& second = connect();
        first.client.opCreateRoom("match", forTwo);
        EXPECT_EQ(next(first), "match as 1");
        EXPECT_EQ(joinRandom(second, rankRoom), "match as 2");
        second.client.opRaiseEvent(true, 0, 2);
        return {first, second};
    }

    /// Pairs of players who each meet in a room of their own and pass an event along, all the while letting the
    /// attack go on: how many of them made it in time. Players share the one address, and with it its limits.
    int pairsServed(int pairs, const std::function<void()>& attack) {
        struct Pair {
            std::string room;
            Player* players[2];
            bool served = false;
        };
        std::vector<Pair> waiting;
        for (int i = 0; i < pairs; ++i) {
            Pair& pair = waiting.emplace_back(Pair{"pair" + std::to_string(++m_pairs)});
            for (Player*& player : pair.players) {
                player = &players.emplace_back();
                player->client.connect({"127.0.0.1", relay->port(), "game", "1", "user", "honest"});
            }
        }
        for (const auto giveUp = Clock::now() + 30s; Clock::now() < giveUp;) {
            attack();
            for (Pair& pair : waiting) {
                for (Player* player : pair.players) {
                    player->client.service();
                    for (const std::string& heard : std::exchange(player->heard, {})) {
                        // Until it is let in, each comes back whenever the relay sends its lobby again.
                        if (heard == "lobby") player->client.opJoinOrCreateRoom(pair.room, forTwo);
                        if (heard == pair.room + " as 2") player->client.opRaiseEvent(true, 1, 1);
                        pair.served |= heard == "event 1 from 2";
                    }
                }
            }
            if (std::ranges::all_of(waiting, &Pair::served)) break;
        }
        return static_cast<int>(std::ranges::count_if(waiting, &Pair::served));
    }

private:
    int m_pairs = 0;
};

TEST_F(RelayUnderAttack, OneMachineThatFillsEveryPlaceWithRoomsShutsNobodyOut) {
    Match match = startMatch();
    Crowd flood(relay->port(), 256, loopback(2));
    const auto attack = [&] {
        flood.service([&](Vandal& vandal) {
            vandal.send({Op::CreateRoom, toFields("f" + std::to_string(vandal.number), forTwo)});
        });
        match.play();
    };
    runFor(3s, attack);
    EXPECT_EQ(pairsServed(3, attack), 3);
    EXPECT_LE(flood.held(), server::Rooms::kMostConnectionsFromOneAddress);
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, IdleConnectionsMakeWayForNewcomersWhileOneAddressHoldsNoMoreThanItsShare) {
    Match match = startMatch();
    Crowd oneMachine(relay->port(), 300, loopback(2));
    // Idle connections from many addresses, more than the relay serves.
    std::list<Crowd> many;
    for (int host = 3; host < 19; ++host) many.emplace_back(relay->port(), 16, loopback(host));
    const auto attack = [&] {
        oneMachine.service();
        for (Crowd& crowd : many) crowd.service();
        match.play();
    };
    runFor(2s, attack);
    EXPECT_EQ(pairsServed(2, attack), 2);
    EXPECT_LE(oneMachine.held(), server::Rooms::kMostConnectionsFromOneAddress);
    EXPECT_GT(std::ranges::count_if(many, [](const Crowd& crowd) { return crowd.count(&Vandal::dropped) > 0; }), 0);
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, ANewcomerToARelayWhereEveryoneIsInARoomIsToldThatItIsFull) {
    FullHouse everyone(relay->port(), server::Rooms::kMostConnections / 16);
    ASSERT_TRUE(eventually([&] { return everyone.service() == static_cast<long>(server::Rooms::kMostConnections); }));

    Player& late = players.emplace_back();
    late.client.connect({"127.0.0.1", relay->port(), "game", "1", "user", "late"});
    EXPECT_TRUE(eventually([&] {
        everyone.service();
        late.client.service();
        return std::ranges::count(late.heard, "disconnected") > 0;
    }));
    EXPECT_EQ(late.heard, (std::list<std::string>{"turned away", "disconnected"}));
}

TEST_F(RelayUnderAttack, AMachineWhoseConnectionsEachSendHalfTheirAllowanceIsHeldToItsShare) {
    Match match = startMatch();
    Crowd flood(relay->port(), 48, loopback(2));
    const auto started = Clock::now();
    auto sentUpTo = started;
    const auto attack = [&] {
        flood.service([&](Vandal& vandal) {
            vandal.send({Op::JoinOrCreateRoom, toFields("f" + std::to_string(vandal.number / 2), forTwo)});
        });
        flood.reconnect();
        // Each in a room with another, and sending 10,000 events a second to it.
        const auto now = Clock::now();
        const long due = std::min<long>(200, (now - sentUpTo) / 100us);
        if (due > 0) sentUpTo = now;
        for (Vandal& vandal : flood.members) {
            for (long i = 0; vandal.inRoom && i < due; ++i) vandal.send({Op::Event, Hashtable{{"code", 3}}});
        }
        match.play();
    };
    runFor(6s, attack);
    EXPECT_EQ(pairsServed(5, attack), 5);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_LE(flood.sum(&Vandal::eventsHeard), 20'000 * (1 + seconds)) << "in " << seconds << " s";
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, RoomsThatOneMachineLeavesBehindCountAgainstItsShare) {
    Match match = startMatch();
    Crowd flood(relay->port(), 40, loopback(2));
    const auto attack = [&] {
        // As many as one connection may make in a minute, each keeping its name for as long as it may.
        flood.service([](Vandal& vandal) {
            for (int i = 0; i < 30; ++i) vandal.makeAndLeave(vandal.number * 100 + i);
        });
        match.play();
    };
    runFor(3s, attack);
    EXPECT_EQ(pairsServed(5, attack), 5);
    EXPECT_LE(flood.sum(&Vandal::roomsMade), 32);
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayTest, OneClientThatFloodsTheRelayWithRoomsIsDroppedAndOthersStillPlay) {
    // Each from an address of its own, so that each meets its own limits.
    Vandal blaster(relay->port(), loopback(2), 0);
    Vandal pacer(relay->port(), loopback(3), 0);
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
        for (const auto pause = Clock::now() + 20ms; Clock::now() < pause;) {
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

TEST(Rooms, DropAConnectionThatSendsFasterThanAnyGameButNotOneThatPlays) {
    server::Rooms rooms([](server::Rooms::PeerId, const Message&) {});
    const Message hello{Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}};
    const Message presence{Op::Event, Hashtable{{"code", 0}, {"content", 1}}};
    // Twice as fast as the scripted player's games, for ten seconds.
    using Verdict = server::Rooms::Verdict;
    rooms.connected(1, 1);
    bool kept = rooms.receive(1, hello) == Verdict::Keep;
    for (int milliseconds = 0; milliseconds < 10'000; ++milliseconds) {
        rooms.advance(milliseconds);
        for (int i = 0; i < 5; ++i) kept = kept && rooms.receive(1, presence) == Verdict::Keep;
    }
    EXPECT_TRUE(kept);

    rooms.connected(2, 2);
    int sent = 0;
    for (bool taken = rooms.receive(2, hello) == Verdict::Keep; taken && sent < 1'000'000; ++sent) {
        taken = rooms.receive(2, presence) == Verdict::Keep;
    }
    EXPECT_LT(sent, 1'000'000);
}
