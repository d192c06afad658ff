/*
 * Tests the relay at two levels. RelayTest starts a real relay on a local port and drives clients
 * through it over UDP; RelayUnderAttack adds floods from other loopback addresses while a Match
 * goes on and new pairs of players try to meet. RoomsTest works on server::Rooms alone, with no
 * network and a clock that the test advances by hand, so that limits can be checked to the
 * millisecond. Clients act only while they are serviced, so each wait in the network tests has to
 * keep servicing them.
 */
#include "server/relay/Relay.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <random>
#include <sstream>
#include <thread>

#include "realtime/Client.h"
#include "server/relay/Rooms.h"
#include "tests/support/RelayCrowd.h"
#include "tests/support/UdpLine.h"

using namespace realtime;

namespace {

/// A client that writes down what it hears.
struct Player : Listener {
    // Takes the first region, so the list must not be empty.
    void onAvailableRegions(const std::vector<std::string>& regions) override { client.selectRegion(regions[0]); }
    void onRoomListUpdate() override { heard.emplace_back("lobby"); }
    void connectionErrorReturn(int) override { heard.emplace_back("connection error"); }
    // Only a failure is written down here; a client that was let in shows it by hearing "lobby".
    void connectReturn(const Outcome& outcome) override {
        if (outcome.failed()) heard.emplace_back(outcome.errorCode == kRelayFull ? "turned away" : "not let in");
    }
    void serverErrorReturn(int) override { heard.emplace_back("server error"); }
    void warningReturn(int code) override { heard.emplace_back(code == kRelayFull ? "told it is busy" : "warning"); }
    void disconnectReturn() override { heard.emplace_back("disconnected"); }
    void createRoomReturn(const Outcome& outcome) override { entered(outcome); }
    void joinOrCreateRoomReturn(const Outcome& outcome) override { entered(outcome); }
    void joinRandomRoomReturn(const Outcome& outcome) override { entered(outcome); }
    void leaveRoomEventAction(int player, bool) override { heard.push_back("left " + std::to_string(player)); }
    void customEventAction(int player, std::uint8_t code, const Object& content) override {
        heard.push_back("event " + std::to_string(code) + " from " + std::to_string(player));
        lastContent = content;
    }
    // The three ways into a room end here, so a test reads the same words for each: "a as 1" is
    // room a entered as player 1.
    void entered(const Outcome& outcome) {
        heard.push_back(outcome.failed() ? "refused"
                                         : client.room().name + " as " + std::to_string(outcome.localPlayerNr));
    }

    // The client reports to this very object, so a Player has to stay where it was made.
    Client client{*this};
    std::list<std::string> heard;
    Object lastContent;
};

// Asks again every millisecond until the condition holds, for at most 60 seconds. The condition is
// called many times and usually does the servicing as well, so it must bear being repeated. It is
// asked at least once before time can run out.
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
    // Any of the operations 0 to 10, with fields that are well formed until the bytes below are
    // changed.
    std::string packet = encode({static_cast<Op>(random() % 11), toFields("room", {.properties = {{"m", 1}}})});
    for (int changes = random() % 2 ? 1 : 60; changes > 0; --changes) {
        packet[random() % packet.size()] = static_cast<char>(random());
    }
    // Between 1 byte and twice the length is asked for, and substr stops at the end. Of a packet
    // of 40 bytes, draws of 39 to 79 out of 0 to 79 keep the whole, so about half go out uncut;
    // none is empty.
    return packet.substr(0, 1 + random() % (2 * packet.size()));
}

class RelayTest : public testing::Test {
protected:
    // Returns once the player is in the lobby, with that entry already taken off its list. Names
    // follow the order of connecting, p1 first, since the player is in the list before its size is
    // read.
    Player& connect(const std::string& version = "1", const std::string& application = "game") {
        Player& player = players.emplace_back();
        player.client.connect(
            {"127.0.0.1", relay->port(), application, version, "user", "p" + std::to_string(players.size())});
        EXPECT_EQ(next(player), "lobby");
        return player;
    }

    // Takes the oldest entry off the player's list, waiting for one if need be. All players are
    // serviced meanwhile, not just this one, because what one hears often depends on what another
    // still has to send. A wait in vain gives "nothing", which then shows up in the failed
    // comparison.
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

    // The answer is simply the next thing heard, so the player should have nothing unread when
    // this is called.
    std::string joinRandom(Player& player, const Hashtable& expected) {
        player.client.opJoinRandomRoom(expected);
        return next(player);
    }

    // Port 0 lets the system pick a free one, which port() then tells. Being declared before the
    // players, the relay outlives their clients when the fixture is taken down.
    std::unique_ptr<server::Relay> relay = server::Relay::start("127.0.0.1", 0);
    // A list, because tests hold references to earlier players while further ones are added; a
    // vector would move them.
    std::list<Player> players;
    const Hashtable rankRoom = {{"m", 2}, {"r", true}};
    // Reads rankRoom, which must therefore stay declared before it.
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
    // Sent right before the guest goes, so the host must still get the event, and get it ahead of
    // the news that the guest left.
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
    // The properties match, so only being hidden keeps the room from a random join.
    EXPECT_EQ(joinRandom(second, rankRoom), "refused");
    EXPECT_EQ(meet(second), "pair as 2");

    second.client.opLeaveRoom(false);
    // The room has been full and so stays closed, even to the one who just left, for as long as
    // the first player is in it.
    EXPECT_EQ(meet(second), "refused");
    first.client.disconnect();
    // The relay may take a while to notice that the first player has gone. A refused player is
    // sent the room list again after a pause, so each round waits for that "lobby" and then tries
    // once more. Being player 1 shows that the room is a new one.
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
        // The clients of the case before must go, since the loop below services everyone in the
        // list.
        players.clear();
        // Each player gets a line of its own to the relay, so that what it sends can be cut off
        // without touching the other.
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
        // Hides the fixture's function of that name, which would not pump the lines: nothing would
        // then pass between the players and the relay.
        const auto next = [&](Player& player) {
            if (!hearsWithin(player)) return std::string("nothing");
            const std::string first = player.heard.front();
            player.heard.pop_front();
            return first;
        };
        ASSERT_EQ(next(host), "lobby");
        ASSERT_EQ(next(guest), "lobby");
        // "pair0" in the first case and "pair1" in the second, so a room that still lingers from
        // the first cannot get in the way.
        host.client.opCreateRoom("pair" + std::to_string(cut.guestCut), forTwo);
        ASSERT_EQ(next(host), "pair" + std::to_string(cut.guestCut) + " as 1");
        guest.client.opJoinRandomRoom(rankRoom);
        ASSERT_EQ(next(guest), "pair" + std::to_string(cut.guestCut) + " as 2");
        // Whatever the host heard while the guest came in is dropped, so that the next entry is
        // about the cut.
        host.heard.clear();

        // The relay stops hearing them, and they go on hearing the relay.
        hostLine.cutOutward(cut.hostCut);
        guestLine.cutOutward(cut.guestCut);
        EXPECT_EQ(next(host), cut.hostHears);
        EXPECT_EQ(next(guest), cut.guestHears);
    }
}

TEST_F(RelayTest, DamagedPacketsOnlyCostTheSenderItsConnection) {
    // A fixed seed, so each run sends the same packets and a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        Endpoint vandal;
        const Endpoint::PeerId peer = *vandal.connect("127.0.0.1", relay->port());
        // If no event comes in time, value() throws and the test fails there instead of hanging.
        ASSERT_EQ(vandal.poll(60'000).value().kind, Endpoint::Event::Kind::Connected);
        vandal.send(peer, encode({Op::Connect, Hashtable{{"app", "x"}, {"version", "1"}, {"name", ""}}}));
        for (int i = 0; i < 5; ++i) vandal.send(peer, damagedPacket(random));
        // A damaged packet may happen to be readable still. The round therefore ends with a lone
        // 0xff byte, after which the relay must have cut the connection.
        vandal.send(peer, "\xff");
        ASSERT_TRUE(
            eventually([&] { return vandal.poll(60'000).value().kind == Endpoint::Event::Kind::Disconnected; }));
    }
    // Being refused is the good answer here: the relay still lets a newcomer in and answers, and
    // no room that matches was left behind.
    EXPECT_EQ(joinRandom(connect(), rankRoom), "refused");
}

TEST_F(RelayTest, AClientSurvivesARelayThatSendsRubbish) {
    // Takes the relay's part towards the client: it listens, lets the client in, and then sends it
    // damaged packets.
    Endpoint impostor;
    ASSERT_TRUE(impostor.listen("127.0.0.1", 0));
    Player& player = players.emplace_back();
    player.client.connect({"127.0.0.1", impostor.port()});

    std::mt19937 random(2);
    EXPECT_TRUE(eventually([&] {
        const std::optional<Endpoint::Event> event = impostor.poll();
        if (event && event->kind == Endpoint::Event::Kind::Connected) {
            // The answer of a relay that lets the client in, so that the rubbish reaches a client
            // that believes itself connected.
            impostor.send(event->peer, encode({Op::Connect, Hashtable{{"error", kOk}}}));
            for (int i = 0; i < 3000; ++i) impostor.send(event->peer, damagedPacket(random));
            impostor.disconnect(event->peer);
        }
        player.client.service();
        return !player.heard.empty() && player.heard.back() == "disconnected";
    }));
    // Some of the 3,000 packets are still readable and some end in other entries, hence a lower
    // bound. It also shows that the client read on after its first error.
    EXPECT_GT(std::ranges::count(player.heard, "server error"), 1000);
}

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Calls the attack over and over without a pause. The time is checked only between calls, so the
// last may run over, and a duration of zero or less makes no call at all.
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
    // Measured when a move arrives, so a silence that has not ended yet is missing from it. That
    // is why tests ask held() as well.
    Clock::duration longestSilence{};
    Clock::time_point lastMove = Clock::now();

    void play() {
        for (Player* player : {&first, &second}) {
            player->client.service();
            // The list is emptied before it is read, so each entry counts once.
            for (const std::string& heard : std::exchange(player->heard, {})) {
                // Moves are events with code 2. Anything else, such as a disconnect or the other
                // player leaving, marks the match as broken for good, and oddity keeps the latest
                // of these for the report.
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
        // Whoever heard the last move answers it 10 ms later, and toMove is cleared so that it
        // answers just once. With both quick to hear, that makes close to 100 moves a second; a
        // lost move stops the match until it is sent again.
        if (toMove && Clock::now() - lastMove >= 10ms)
            std::exchange(toMove, nullptr)->client.opRaiseEvent(true, moves, 2);
    }
    /// Whether it goes on once the attack is over, however long the attack has held it up: a machine that is busy
    /// with other things, as a build, may have lost many packets, which are sent again ever more slowly.
    bool held() {
        // One further move is enough, and it must come within 20 seconds. A match that is already
        // broken fails at once.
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
        // The opening move. Without it neither player would have anything to answer and the match
        // would stand still.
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
            // The counter runs on from call to call, so no pair ever meets in a room of an earlier
            // one. The pairs point to players in the fixture's list, so they may move as this
            // vector grows.
            Pair& pair = waiting.emplace_back(Pair{"pair" + std::to_string(++m_pairs)});
            for (Player*& player : pair.players) {
                player = &players.emplace_back();
                player->client.connect({"127.0.0.1", relay->port(), "game", "1", "user", "honest"});
            }
        }
        // Stops as soon as all pairs are served. After 30 seconds it gives up, and those still
        // waiting are missing from the result.
        for (const auto giveUp = Clock::now() + 30s; Clock::now() < giveUp;) {
            attack();
            for (Pair& pair : waiting) {
                for (Player* player : pair.players) {
                    player->client.service();
                    for (const std::string& heard : std::exchange(player->heard, {})) {
                        // Until it is let in, each comes back whenever the relay sends its lobby again.
                        if (heard == "lobby") player->client.opJoinOrCreateRoom(pair.room, forTwo);
                        // Only the second to come in sends the event, as by then there is somebody
                        // to hear it. The pair counts as served when the first hears it.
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
            // Each connection asks for a room under a name of its own, so they take up rooms and
            // not just places.
            vandal.send({Op::CreateRoom, toFields("f" + std::to_string(vandal.number), forTwo)});
        });
        match.play();
    };
    // The flood has three seconds to settle in before honest players try to connect, and goes on
    // while they do.
    runFor(3s, attack);
    EXPECT_EQ(pairsServed(3, attack), 3);
    EXPECT_LE(flood.held(), server::Rooms::kMostKnockingFromOneAddress);
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, IdleConnectionsMakeWayForNewcomersWhileOneAddressHoldsNoMoreThanItsShare) {
    Match match = startMatch();
    Crowd oneMachine(relay->port(), 300, loopback(2));
    // Idle connections from many addresses, more than the relay serves, each coming back when it is let go.
    std::list<Crowd> many;
    // Sixteen addresses with 16 connections each, 256 on top of the 300 from one machine.
    for (int host = 3; host < 19; ++host) many.emplace_back(relay->port(), 16, loopback(host));
    long othersDropped = 0;
    const auto attack = [&] {
        oneMachine.service();
        for (Crowd& crowd : many) {
            crowd.service();
            // Counted before reconnect() brings the dropped ones back.
            othersDropped += crowd.count(&Vandal::dropped);
            crowd.reconnect();
        }
        match.play();
    };
    runFor(2s, attack);
    EXPECT_EQ(pairsServed(2, attack), 2);
    // Those of the address beyond its share make way first, and then whoever has been idle longest.
    EXPECT_TRUE(eventually([&] {
        attack();
        return oneMachine.held() <= static_cast<long>(server::Rooms::kMostConnectionsFromOneAddress) && othersDropped;
    })) << oneMachine.held()
        << " held by one machine, the others dropped " << othersDropped << " times";
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, ANewcomerToARelayWhereEveryoneIsInARoomIsToldThatItIsFull) {
    FullHouse everyone(relay->port(), server::Rooms::kMostConnections / 16);
    // Waits until every place is taken, each by someone in a room, so that nobody is idle and
    // could make way.
    ASSERT_TRUE(eventually([&] { return everyone.service() == static_cast<long>(server::Rooms::kMostConnections); }));

    Player& late = players.emplace_back();
    late.client.connect({"127.0.0.1", relay->port(), "game", "1", "user", "late"});
    EXPECT_TRUE(eventually([&] {
        everyone.service();
        late.client.service();
        return std::ranges::count(late.heard, "disconnected") > 0;
    }));
    // The whole list is compared: the player is told why before it is cut off, and never gets as
    // far as the lobby.
    EXPECT_EQ(late.heard, (std::list<std::string>{"turned away", "disconnected"}));
}

TEST_F(RelayUnderAttack, AMachineWhoseConnectionsEachSendHalfTheirAllowanceIsHeldToItsShare) {
    Match match = startMatch();
    Crowd flood(relay->port(), 48, loopback(2));
    const auto started = Clock::now();
    auto sentUpTo = started;
    const auto attack = [&] {
        flood.service([&](Vandal& vandal) {
            // Halving the number puts two in each room: 0 and 1 share f0, 2 and 3 share f1.
            vandal.send({Op::JoinOrCreateRoom, toFields("f" + std::to_string(vandal.number / 2), forTwo)});
        });
        flood.reconnect();
        // Each in a room with another, and sending 10,000 events a second to it.
        const auto now = Clock::now();
        // One event falls due every 100 microseconds. The cap of 200 is 20 ms' worth, so a longer
        // stall is not made up for in one burst.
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
    // Allows 20,000 events a second and one second's worth on top: 220,000 after ten seconds. The
    // 48 connections try to send 480,000 a second.
    EXPECT_LE(flood.sum(&Vandal::eventsHeard), 20'000 * (1 + seconds)) << "in " << seconds << " s";
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, RoomsThatOneMachineLeavesBehindCountAgainstItsShare) {
    Match match = startMatch();
    Crowd flood(relay->port(), 40, loopback(2));
    const auto attack = [&] {
        // As many as one connection may make in a minute, each keeping its name for as long as it may.
        flood.service([](Vandal& vandal) {
            // With at most 30 rooms each, steps of 100 keep the names apart: connection 3 uses 300
            // to 329.
            for (int i = 0; i < 30; ++i) vandal.makeAndLeave(vandal.number * 100 + i);
        });
        match.play();
    };
    runFor(3s, attack);
    EXPECT_EQ(pairsServed(5, attack), 5);
    // The 40 connections ask for 1,200 rooms in a single round, yet no more than 544 may come
    // about.
    EXPECT_LE(flood.sum(&Vandal::roomsMade), 1024 / 2 + 32);
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayTest, AHouseholdBehindOneAddressGetsInBeyondItsShareWhileTheRelayHasRoom) {
    for (std::size_t i = 0; i < server::Rooms::kMostConnectionsFromOneAddress + 4; ++i) connect();
}

TEST_F(RelayUnderAttack, OneWhoSearchesAndMakesWayForANewcomerIsToldThatTheRelayIsBusy) {
    Player& searching = connect();
    std::list<Crowd> crowds;
    // These connections alone are enough to fill the relay. With the searching player there
    // already, one has to make way, and that player has been idle longest.
    for (int host = 2; host < 2 + static_cast<int>(server::Rooms::kMostConnections / 16); ++host) {
        crowds.emplace_back(relay->port(), 16, loopback(host));
    }
    EXPECT_TRUE(eventually([&] {
        for (Crowd& crowd : crowds) crowd.service([](Vandal&) {});
        searching.client.service();
        return std::ranges::count(searching.heard, "disconnected") > 0;
    }));
    // The warning has to come first, so that the player learns the reason before the connection is
    // lost. Its "lobby" was already taken off by connect().
    EXPECT_EQ(searching.heard, (std::list<std::string>{"told it is busy", "connection error", "disconnected"}));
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
    // All in one go, without servicing in between, to meet the limit on bursts.
    for (int i = 0; i < 1100; ++i) blaster.makeAndLeave(i);
    // One room at a time, yet faster than anyone who plays makes them.
    for (int i = 0; i < 100 && !pacer.dropped; ++i) {
        pacer.makeAndLeave(10'000 + i);
        // Twenty milliseconds between rooms makes about 50 a second, so the pacer has at most two
        // seconds to be caught. Both are serviced throughout the pause.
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
    // What the rooms send is thrown away, as only the verdicts matter here.
    server::Rooms rooms([](server::Rooms::PeerId, const std::string&) {});
    const Message hello{Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}};
    const Message presence{Op::Event, Hashtable{{"code", 0}, {"content", 1}}};
    // Twice as fast as the scripted player's games, for ten seconds.
    using Verdict = server::Rooms::Verdict;
    rooms.connected(1, 1);
    bool kept = rooms.receive(1, hello) == Verdict::Keep;
    for (int milliseconds = 0; milliseconds < 10'000; ++milliseconds) {
        rooms.advance(milliseconds);
        // Once a message is refused, kept stays false and no more are sent.
        for (int i = 0; i < 5; ++i) kept = kept && rooms.receive(1, presence) == Verdict::Keep;
    }
    EXPECT_TRUE(kept);

    // A new connection on another address, so what the first one used up does not count against
    // it.
    rooms.connected(2, 2);
    int sent = 0;
    // The clock stands still here, so no allowance comes back and the limit must be met. The bound
    // of a million only ends the loop should that never happen. A refusal may show in the verdict
    // or in refused(), so both are asked.
    for (bool taken = rooms.receive(2, hello) == Verdict::Keep; taken && sent < 1'000'000; ++sent) {
        taken = rooms.receive(2, presence) == Verdict::Keep && rooms.refused().empty();
    }
    EXPECT_LT(sent, 1'000'000);
}

namespace {

/// The relay thread's time on the processor, in seconds, from what the system counts for it.
double relayCpuSeconds() {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        // Threads are told apart by name, so the relay's thread must be called "relay". Should
        // there be several, their times are added up; with none the result is 0.
        if (!std::getline(comm, name) || name != "relay") continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The second field is the thread's name in brackets, which may itself hold spaces or
        // brackets. Reading therefore starts after the last closing one, skipping it and the space
        // behind it.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long ticks = 0;
        // The first field after the name is the third of the line. Fields 14 and 15 are the time
        // spent in user and in system mode, both in clock ticks: at 100 ticks a second, 200 and 50
        // make 2.5 seconds.
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i >= 14) ticks += std::stol(field);
        }
        seconds += static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

/// Datagrams of noise from one address, as fast as `perSecond` lets them go, until `length` is over.
class Noise {
public:
    Noise(int port, const std::string& from, long perSecond, std::chrono::milliseconds length)
        : m_thread([=, this] { run(port, from, perSecond, length); }) {}
    long sent() {
        // Waiting for the thread comes first, since the counter is a plain number that the thread
        // writes.
        m_thread.join();
        return m_sent;
    }

private:
    void run(int port, const std::string& from, long perSecond, std::chrono::milliseconds length) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &own.sin_addr);
        // Sends from the given address, with the port left at 0 for the system to choose.
        bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own);
        sockaddr_in relay{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &relay.sin_addr);
        std::mt19937 random(3);
        constexpr int kBatch = 64;
        std::array<std::array<char, 128>, kBatch> payloads{};
        std::array<iovec, kBatch> pieces{};
        std::array<mmsghdr, kBatch> messages{};
        const auto start = Clock::now();
        for (auto now = start; now - start < length; now = Clock::now()) {
            // How many should have gone out by now. At 150,000 a second, 1,500 are due after 10
            // ms; batches of 64 follow one another until the count has reached that, which the
            // 24th does with 1,536. If sending cannot keep up, it never sleeps.
            const long due = static_cast<long>(std::chrono::duration<double>(now - start).count() * perSecond);
            if (m_sent >= due) {
                std::this_thread::sleep_for(100us);
                continue;
            }
            for (int i = 0; i < kBatch; ++i) {
                for (char& byte : payloads[i]) byte = static_cast<char>(random());
                // Between 4 and 123 bytes, which stays within the buffer of 128.
                pieces[i] = {payloads[i].data(), 4 + random() % 120};
                messages[i].msg_hdr = {
                    .msg_name = &relay, .msg_namelen = sizeof relay, .msg_iov = &pieces[i], .msg_iovlen = 1};
            }
            // One system call for the whole batch. It may take only part of it, or return -1 when
            // it fails, which must not lower the count.
            const int sent = sendmmsg(socket, messages.data(), kBatch, 0);
            m_sent += std::max(sent, 0);
        }
        close(socket);
    }

    // Declared before the thread, so that it is set to 0 before the thread begins to count.
    long m_sent = 0;
    std::thread m_thread;
};

}  // namespace

TEST_F(RelayUnderAttack, AFloodFromManyAddressesEachWithinItsOwnAllowanceHoldsNoBattleUp) {
    Match match = startMatch();
    // A second of undisturbed play first, so that the match is under way when the flood begins.
    runFor(1s, [&] { match.play(); });
    const double cpuBefore = relayCpuSeconds();
    const auto started = Clock::now();
    // Needs no servicing from here: it runs by itself while this thread keeps the match going.
    Storm storm(relay->port(), 16, 3, 6000, 12s);
    runFor(4s, [&] { match.play(); });
    EXPECT_EQ(pairsServed(5, [&] { match.play(); }), 5);
    // What is left of the twelve seconds. If serving the pairs took longer, this is negative and
    // nothing is run.
    runFor(12s - (Clock::now() - started), [&] { match.play(); });
    const Storm::Figures flood = storm.figures();
    // The share of one processor: 3 seconds of work in 12 is 0.25, printed as 25 %. It is reported
    // only, not checked.
    const double load = (relayCpuSeconds() - cpuBefore) / std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "under the flood: " << match.story() << "; the relay's thread at " << static_cast<int>(load * 100)
              << " %; the flood sent " << flood.eventsSent << " events over " << flood.connections
              << " connections, heard " << flood.eventsHeard << ", was dropped " << flood.drops << " times\n";
    EXPECT_LT(match.longestSilence, 2s) << match.story();
    EXPECT_TRUE(match.held()) << match.story();
}

TEST_F(RelayUnderAttack, NoiseFasterThanTheRelayCanReadHoldsNoBattleUp) {
    Match match = startMatch();
    runFor(1s, [&] { match.play(); });
    const double cpuBefore = relayCpuSeconds();
    const auto started = Clock::now();
    std::list<Noise> noise;
    // Eight addresses at 150,000 datagrams a second each, 1.2 million together if the machine can
    // send that many. The list keeps every Noise where its thread expects it.
    for (int host = 20; host < 28; ++host) noise.emplace_back(relay->port(), loopback(host), 150'000, 6s);
    runFor(6s, [&] { match.play(); });
    long sent = 0;
    // Waits for each sender to finish, so the load below is taken over the whole of the noise.
    for (Noise& each : noise) sent += each.sent();
    const double load = (relayCpuSeconds() - cpuBefore) / std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "under the noise: " << match.story() << "; the relay's thread at " << static_cast<int>(load * 100)
              << " %; " << sent << " datagrams sent\n";
    EXPECT_LT(match.longestSilence, 2s) << match.story();
    EXPECT_TRUE(match.held()) << match.story();
}

namespace {

using Verdict = server::Rooms::Verdict;

/// The rules alone, on a clock of their own: what each connection has been sent, read back.
class RoomsTest : public testing::Test {
protected:
    /// Says who it is, and returns what it heard then.
    void hello(server::Rooms::PeerId peer, server::Rooms::Address address = 1) {
        rooms.connected(peer, address);
        EXPECT_EQ(rooms.receive(peer, {Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}}),
                  Verdict::Keep);
        // What the greeting brought is forgotten, so that last() and count() tell only of what
        // came after it.
        heard.erase(peer);
    }
    Verdict ask(server::Rooms::PeerId peer, Op op, const Object& fields) { return rooms.receive(peer, {op, fields}); }
    Verdict create(server::Rooms::PeerId peer, const std::string& name, const RoomOptions& options = {}) {
        return ask(peer, Op::CreateRoom, toFields(name, options));
    }
    /// What the peer heard last of `op`, or nothing.
    Object last(server::Rooms::PeerId peer, Op op) {
        Object found;
        for (const Message& message : heard[peer]) {
            if (message.op == op) found = message.fields;
        }
        return found;
    }
    long count(server::Rooms::PeerId peer, Op op) { return std::ranges::count(heard[peer], op, &Message::op); }

    // Declared before the rooms, whose callback writes into it.
    std::map<server::Rooms::PeerId, std::vector<Message>> heard;
    // Each packet is decoded as a client would do it. One that cannot be read makes value() throw,
    // which fails the test.
    server::Rooms rooms{[this](server::Rooms::PeerId peer, const std::string& packet) {
        heard[peer].push_back(decode(packet).value());
    }};
};

}  // namespace

TEST_F(RoomsTest, AnEmptiedRoomKeepsItsNameForAsLongAsAskedAndNoLonger) {
    hello(1);
    hello(2);
    ASSERT_EQ(create(1, "a", {.emptyRoomTtl = 500, .playerTtl = 3000}), Verdict::Keep);
    ASSERT_EQ(ask(1, Op::LeaveRoom, Hashtable{{"inactive", true}}), Verdict::Keep);
    // The player left at 0 but may come back for 3,000 ms, and only then does the room count as
    // empty, for another 500. The name is therefore still taken at 3,499 and free at 3,500.
    for (const auto& [at, error] : std::vector<std::pair<int, int>>{{3499, kRoomExists}, {3500, kOk}}) {
        rooms.advance(at);
        ASSERT_EQ(create(2, "a"), Verdict::Keep);
        EXPECT_EQ(last(2, Op::CreateRoom)["error"], error) << "at " << at << " ms";
    }
}

TEST_F(RoomsTest, ARefusedPlayerIsSentTheListAgainAfterAPause) {
    hello(1);
    hello(2);
    ASSERT_EQ(create(1, "a"), Verdict::Keep);
    rooms.advance(1000);
    ASSERT_EQ(create(2, "a"), Verdict::Keep);
    EXPECT_EQ(last(2, Op::CreateRoom)["error"], kRoomExists);
    const long lists = count(2, Op::RoomList);
    // Refused at 1,000, the player is due for the list 300 ms later: not yet at 1,299, but at
    // 1,300.
    rooms.advance(1299);
    EXPECT_EQ(count(2, Op::RoomList), lists);
    rooms.advance(1300);
    EXPECT_EQ(count(2, Op::RoomList), lists + 1);
    const Object listed = last(2, Op::RoomList)["rooms"];
    EXPECT_NE(listed["a"], Object()) << "the room that refused it is listed";
}

TEST_F(RoomsTest, AnAddressThatFloodedIsForgottenOnlyOnceItStops) {
    // Two addresses, so that neither has the whole relay for its share.
    hello(1, 1);
    hello(2, 2);
    ASSERT_EQ(create(1, "a"), Verdict::Keep);
    ASSERT_EQ(ask(2, Op::JoinRoom, Hashtable{{"room", "a"}}), Verdict::Keep);
    // The clock stays at 0 while these are sent, so the allowance runs out without being refilled.
    const Message event{Op::Event, Hashtable{{"code", 3}}};
    while (rooms.refused().empty()) rooms.receive(2, event);
    rooms.disconnected(2);
    // While the flood is remembered, its address is told that the relay is busy, whatever connection it comes on.
    rooms.advance(999);
    rooms.connected(3, 2);
    EXPECT_EQ(ask(3, Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}), Verdict::Close);
    EXPECT_EQ(last(3, Op::Connect)["error"], kRelayFull);
    rooms.disconnected(3);
    // A full second after the flood. The attempt at 999 was turned away but did not make the relay
    // remember it any longer.
    rooms.advance(1000);
    hello(4, 2);
    EXPECT_EQ(ask(4, Op::JoinRoom, Hashtable{{"room", "a"}}), Verdict::Keep);
    EXPECT_EQ(last(4, Op::JoinRoom)["error"], kOk);
}

TEST_F(RoomsTest, ARandomJoinFindsTheOldestRoomThatListsEverythingExpected) {
    const Hashtable rank = {{"m", 2}, {"r", true}};
    hello(1);
    hello(2);
    hello(3);
    // Rooms without a limit, which stay open whoever comes and goes.
    ASSERT_EQ(create(1, "free", {.properties = {{"m", 1}}, .listedProperties = {"m"}}), Verdict::Keep);
    ASSERT_EQ(create(2, "rank", {.properties = rank, .listedProperties = {"m", "r"}}), Verdict::Keep);
    ASSERT_EQ(create(3, "unlisted", {.properties = rank, .listedProperties = {}}), Verdict::Keep);
    // Expecting nothing finds the oldest room. The number 2 does not match the text "2", and an
    // expected empty value matches a room that lacks the property. The room "unlisted" has the
    // right properties but lists none, so it is never the answer.
    const std::vector<std::pair<Object, std::string>> cases = {
        {Hashtable{}, "free"},
        {Object(), "free"},
        {Hashtable{{"m", 2}}, "rank"},
        {Hashtable{{"r", true}}, "rank"},
        {rank, "rank"},
        {Hashtable{{"m", 2}, {"r", false}}, ""},
        {Hashtable{{"m", "2"}}, ""},
        {Hashtable{{"m", 1}, {"x", Object()}}, "free"},
        {Hashtable{{"m", 1}, {"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}, ""},
    };
    // Peers start at 11, so the number less 10 tells which case failed.
    server::Rooms::PeerId peer = 10;
    for (const auto& [expected, room] : cases) {
        hello(++peer);
        ASSERT_EQ(ask(peer, Op::JoinRandomRoom, Hashtable{{"properties", expected}}), Verdict::Keep);
        EXPECT_EQ(last(peer, Op::JoinRandomRoom)["room"].toString().value_or(""), room) << "case " << peer - 10;
        // Out again, so that the room stays open for the next case.
        ASSERT_EQ(ask(peer, Op::LeaveRoom, Hashtable{}), Verdict::Keep);
    }
}

TEST_F(RoomsTest, AnEventToACrowdedRoomCostsWhatItTakesToPassItToEach) {
    const auto eventsTaken = [&](int others) {
        server::Rooms crowd([](server::Rooms::PeerId, const std::string&) {});
        const Message hello{Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}};
        // Peer 0 does the sending and the others listen, each from its own address so that no
        // shared limit comes in.
        for (server::Rooms::PeerId peer = 0; peer <= static_cast<server::Rooms::PeerId>(others); ++peer) {
            crowd.connected(peer, static_cast<server::Rooms::Address>(peer));
            crowd.receive(peer, hello);
            crowd.receive(peer, {Op::JoinOrCreateRoom, toFields("crowd", {})});
        }
        int taken = 0;
        // Time does not move, so this counts what one full allowance pays for.
        while (crowd.receive(0, {Op::Event, Hashtable{{"code", 3}}}) == Verdict::Keep && crowd.refused().empty()) {
            ++taken;
        }
        return taken;
    };
    // Had the cost been the same for any room, both counts would be equal. If one listener allows
    // 5,000 events, fifty must allow fewer than 500.
    EXPECT_LT(eventsTaken(50), eventsTaken(1) / 10);
}

TEST_F(RoomsTest, AnAddressMayHoldMoreThanItsShareOfPlacesUntilTheRelayIsFull) {
    const server::Rooms::Address shared = 7;
    const std::size_t beyond = server::Rooms::kMostConnectionsFromOneAddress + 4;
    // One address each, idle since the start; then more than its share from one address.
    server::Rooms::PeerId peer = 0;
    while (peer < server::Rooms::kMostConnections - beyond) {
        ++peer;
        hello(peer, 1000 + static_cast<server::Rooms::Address>(peer));
    }
    rooms.advance(10);
    // This fills the relay to the last place. Being over its share is no reason to refuse anyone
    // yet.
    for (std::size_t i = 0; i < beyond; ++i) hello(++peer, shared);
    EXPECT_EQ(rooms.refused(), std::vector<server::Rooms::PeerId>{});

    // Each newcomer to the full relay takes the place of the shared address's idlest until it holds its share, and
    // then that of whoever has been idle longest.
    rooms.advance(20);
    std::vector<server::Rooms::PeerId> madeWay;
    for (int newcomer = 0; newcomer < 5; ++newcomer) {
        hello(++peer, 2000 + newcomer);
        // Read after each newcomer, so the order in which they made way is kept.
        for (const server::Rooms::PeerId refused : rooms.refused()) {
            madeWay.push_back(refused);
            EXPECT_EQ(last(refused, Op::Event)["error"], kRelayFull);
        }
    }
    // The peers with their own addresses are numbered from 1, so the next number is the first of
    // the shared address. Four of these go, which brings it down to its share; the fifth newcomer
    // then displaces peer 1, idle since the start.
    const server::Rooms::PeerId firstShared = server::Rooms::kMostConnections - beyond + 1;
    EXPECT_EQ(madeWay,
              (std::vector<server::Rooms::PeerId>{firstShared, firstShared + 1, firstShared + 2, firstShared + 3, 1}));
}

TEST_F(RoomsTest, APlayerWhoSharesAnAddressWithAFloodPlaysOnWhileTheFloodIsRefused) {
    // 1 shares its address with the flood, and plays with 2 of another address.
    hello(1, 5);
    hello(2, 6);
    ASSERT_EQ(create(1, "honest", {.maxPlayers = 2}), Verdict::Keep);
    ASSERT_EQ(ask(2, Op::JoinRoom, Hashtable{{"room", "honest"}}), Verdict::Keep);
    // Only the events sent from here on are to be counted at the end.
    heard.clear();
    // Three connections, each within its own limit and together beyond the address's, each coming back at once when
    // it is let go.
    std::vector<server::Rooms::PeerId> flood = {10, 11, 12};
    // Each return uses a new number, as a new connection would.
    server::Rooms::PeerId lastFlood = 12;
    for (const server::Rooms::PeerId peer : flood) hello(peer, 5);
    const Message event{Op::Event, Hashtable{{"code", 3}}};
    int honestEvents = 0;
    long refusals = 0;
    // The game's own pace beside 24,000 a second, for ten seconds.
    for (int milliseconds = 0; milliseconds < 10'000; ++milliseconds) {
        rooms.advance(milliseconds);
        for (server::Rooms::PeerId& peer : flood) {
            bool gone = false;
            // Three connections with 8 events each make 24 a millisecond. The rest of the 8 are
            // skipped once the connection is let go.
            for (int i = 0; i < 8 && !gone; ++i) gone = rooms.receive(peer, event) != Verdict::Keep;
            const std::vector<server::Rooms::PeerId> refused = rooms.refused();
            refusals += std::ssize(refused);
            // A connection can be let go by the verdict on its own message or by being listed in
            // refused(); either way it comes back below.
            if (!gone && refused.empty()) continue;
            rooms.disconnected(peer);
            peer = ++lastFlood;
            rooms.connected(peer, 5);
            // The verdict is not looked at, because the address may still be remembered for its
            // flood and the return be refused at once.
            rooms.receive(peer, {Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "f"}}});
        }
        // One event every 10 ms, 1,000 in all over the ten seconds.
        if (milliseconds % 10 == 0) {
            ASSERT_EQ(rooms.receive(1, event), Verdict::Keep) << "at " << milliseconds << " ms";
            // The flood's refusals were read in the loop above, so anything listed here would come
            // from the honest player's event.
            ASSERT_EQ(rooms.refused(), std::vector<server::Rooms::PeerId>{}) << "at " << milliseconds << " ms";
            ++honestEvents;
        }
    }
    // Makes sure that the flood did run into the limit, as otherwise the test would show nothing.
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(count(2, Op::Event), honestEvents) << "the honest one's partner heard it throughout";
}
