// The real game against a bare relay client, which says whatever a test likes.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Game/Records/PlayerRecords.h"
#include "Game/Versus/Opponents.h"
#include "Game/Versus/PvPBattle.h"
#include "System/AppVersion.h"
#include "System/DBManager.h"
#include "host/Settings.h"
#include "realtime/Client.h"
#include "tests/support/GameTest.h"
#include "tests/support/RelayCrowd.h"

namespace {

using realtime::Hashtable;
using namespace std::chrono_literals;

const std::string kPeerId = "peer";

// Calls done over and over until it returns true, so done may also do the work that brings the
// result about, such as servicing a client. After 120 seconds it throws, which ends the test
// instead of letting it hang.
void await(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw playtest::Failure("waited in vain");
        std::this_thread::sleep_for(100us);
    }
}

// An opponent without a game behind it: it sends only what a test tells it to and notes the codes
// of the events it hears. It makes progress only while its client is serviced, through settle,
// send or the fixture's runUntil.
class Peer : realtime::Listener {
public:
    /// Straight to the relay, which listens on the server's port, whatever line the game has.
    Peer() {
        const std::string& server = host::settings().serverAddress;
        client.connect({"127.0.0.1", std::stoi(server.substr(server.rfind(':') + 1)), host::settings().applicationId,
                        DBManager::getInstance()->getAssetVersion() + "_" + kAppVersion, "1", kPeerId});
        // A newly built peer has no request open, so a test can create or join a room at once.
        settle();
    }

    /// A frame of the game would otherwise wait for this client's answers too.
    void settle() {
        await([this] {
            client.service();
            return !realtime::Client::anyAwaitingAnswer();
        });
    }

    // Services the client once after raising the event and does not wait for the game to receive
    // it. Several sends in a row can therefore reach the game together.
    void send(NetEvent event, const realtime::Object& content = Hashtable{}) {
        client.opRaiseEvent(true, content, static_cast<std::uint8_t>(event));
        client.service();
    }

    realtime::Client client{*this};
    // Codes in order of arrival. The list is not cleared, but each match builds a new peer and so
    // begins with an empty one.
    std::vector<NetEvent> heard;

private:
    void onAvailableRegions(const std::vector<std::string>& regions) override { client.selectRegion(regions[0]); }
    void customEventAction(int, std::uint8_t code, const realtime::Object&) override {
        heard.push_back(NetEvent{code});
    }
};

// Drives the real game and the scripted peer in turn from one thread. SetUp logs in, makes the
// peer a friend and opens the lobby; match then brings both into one room, and startBattle goes on
// until the battle exists. A test that matches again first has to bring the network back to idle,
// as expectCutOff does.
class ScriptedPeer : public GameTest {
protected:
    void SetUp() override {
        play("require('versus').log_in('アキ')");
        // The friend's id is the one the peer connects with, and it also forms part of the room
        // name in match.
        playerRecords().dataSync(R"({"userfriends":[{"user_friend_obj_id":")" + kPeerId +
                                 R"(","name":"ミナト","enable":1}]})");
        play("require('versus').open_lobby('friend')");
    }

    /// One member whose every card is card 0.
    static Hashtable team(const std::string& objectId = kPeerId, int hp = 5000) {
        BattleData record;
        // With card 0 in each place, a test can work out the cost of a turn without knowing which
        // cards were dealt.
        setTeamMember(record, kPlayer, 0, 5, 10, std::vector(10, 0));
        // The battle data is written to the player's side, because a message describes its sender.
        setTeamHp(record, kPlayer, hp);
        return battleDataMessage(record, {.objectId = objectId, .userFreeName = "ミナト"});
    }

    // Moves both sides on before each check, so neither waits for an answer that the other had no
    // chance to give.
    void runUntil(const std::function<bool()>& done) {
        await([&] {
            peer->client.service();
            session.step(5);
            return done();
        });
    }

    /// The peer is the host, and so moves first.
    void match() {
        // The pair's room is new for each match, so that none has to wait for the last one to expire.
        const std::string ownId = playerRecords().getUserData().objectId = std::to_string(++m_matches);
        // The new peer connects before the assignment destroys the old one.
        peer = std::make_unique<Peer>();
        peer->client.opCreateRoom("a_" + ownId + "_" + kPeerId, {.maxPlayers = 2});
        // The room has to exist before the game asks for a match, or the peer would not be its
        // host.
        peer->settle();
        play("require('versus').ask_for_match()");
        peer->send(NetEvent::Presence);
        runUntil([] { return network().getState() == NetState::Matched; });
    }

    // Sends a valid team after the match and waits until the game has built its battle from it.
    // The reference is to the game's own battle, not to a copy.
    Battle& startBattle() {
        match();
        peer->send(NetEvent::BattleData, team());
        runUntil([] { return Battle::current() != nullptr; });
        return *Battle::current();
    }

    // Waits for the message that the opponent's line is cut, returns to the menu, and lets the
    // network become idle so that another match can follow.
    void expectCutOff() {
        runUntil([&] { return session.visible(playtest::Target::withText("対戦相手の通信が切断しました。")); });
        play("game.choose('メニューに戻る')");
        runUntil([] { return network().getState() == NetState::Idle; });
    }

    // The text is pasted into a Lua string in single quotes, so it must not contain one.
    void leaveResult(const std::string& info) {
        play("local versus = require('versus') versus.await_result() versus.leave_result('" + info + "')");
    }

    std::unique_ptr<Peer> peer;

private:
    // Also serves as the player's id. The framework builds a new fixture for each test, so it
    // starts again from 0.
    int m_matches = 0;
};

TEST_F(ScriptedPeer, AWholeTurnThatArrivesAtOnceIsPlayedMoveByMove) {
    Battle& battle = startBattle();
    peer->send(NetEvent::CardUsed, Hashtable{{"hand_data", 3}});
    peer->send(NetEvent::CardDiscarded, Hashtable{{"hand_data", 7}});
    peer->send(NetEvent::CardUsed, Hashtable{{"hand_data", 0}});
    peer->send(NetEvent::TurnEnd);
    // An unknown event and a second team, sent under another id, must leave the running battle as
    // it is.
    peer->send(NetEvent{200}, "an event of some later version");
    peer->send(NetEvent::BattleData, team("somebody else"));
    runUntil([&] { return battle.isHandState(kPlayer); });

    std::vector<int> hand;
    for (const CardData& card : battle.m_hand[kOpponent]) hand.push_back(card.card);
    // A card is used by its slot, 0 to 4, and discarded by its slot plus 5. The moves 3, 7 and 0
    // thus empty slots 3, 2 and 0, and cards are left in slots 1 and 4.
    EXPECT_THAT(hand, testing::ElementsAre(-1, 0, -1, -1, 0));
    EXPECT_EQ(battle.getCost(kOpponent), 100 - 2 * cardCost(0) - kDiscardCost);
    // The game sends its own team once, although two teams arrived.
    EXPECT_EQ(std::ranges::count(peer->heard, NetEvent::BattleData), 1);
}

TEST_F(ScriptedPeer, AForgedTeamStartsNoBattle) {
    Hashtable unknownCard = team();
    unknownCard["c_0_0"] = 9999;
    // An unknown card, a sender who is not the matched friend, and content that is no table at
    // all.
    for (const realtime::Object& forgery : {realtime::Object(unknownCard), {team("impostor")}, {5}}) {
        match();
        peer->send(NetEvent::BattleData, forgery);
        expectCutOff();
        EXPECT_EQ(Battle::current(), nullptr);
    }
    // A valid team still starts a battle, so the refusals leave nothing behind that blocks the
    // next match.
    startBattle();
}

TEST_F(ScriptedPeer, AMoveAgainstTheRulesCountsAsADisconnection) {
    using Moves = std::vector<std::pair<NetEvent, realtime::Object>>;
    // Takes any object, so that a slot of the wrong type, such as the text 1, can be sent too.
    const auto use = [](realtime::Object slot) {
        return std::pair(NetEvent::CardUsed, Hashtable{{"hand_data", slot}});
    };
    const auto discard = [](int value) { return std::pair(NetEvent::CardDiscarded, Hashtable{{"hand_data", value}}); };
    // Using all five slots breaks a rule only through its cost, so that case needs a card that is
    // not free.
    ASSERT_GT(cardCost(0), 0);
    // The cases cover slots out of range, wrong types, a card used or discarded after it has left
    // the hand, overspending, a game end in mid-battle and a flood of turn ends. Discard 6 means
    // slot 1, which the move before it has emptied. The parentheses in the last case choose the
    // constructor that repeats one element 1500 times.
    const Moves cheats[] = {
        {use(5)},
        {use(-1)},
        {use("1")},
        {discard(255)},
        {{NetEvent::CardUsed, 1}},
        {use(1), use(1)},
        {use(1), discard(6)},
        {use(0), use(1), use(2), use(3), use(4)},
        {{NetEvent::GameEnd, Hashtable{}}},
        Moves(1500, {NetEvent::TurnEnd, Hashtable{}}),
    };
    for (const Moves& moves : cheats) {
        SCOPED_TRACE(&moves - cheats);
        startBattle();
        for (const auto& [event, content] : moves) peer->send(event, content);
        expectCutOff();
        // The player wins when the opponent breaks a rule.
        leaveResult("ミナトに勝利した!");
    }
}

TEST_F(ScriptedPeer, ASurrenderStaysALossWhenTheOpponentVanishesOrSurrendersToo) {
    startBattle().battleForceEnd();
    // The surrender comes first, so the lost connection is still announced but must not turn the
    // defeat into a win.
    peer->client.disconnect();
    peer->settle();
    expectCutOff();
    leaveResult("ミナトに敗北した。");

    startBattle().battleForceEnd();
    peer->send(NetEvent::Surrender);
    peer->send(NetEvent::GameEnd);
    leaveResult("ミナトに敗北した。");
}

// Each device decides the result itself. A rank battle that this copy has won stays won, and is reported, when the
// line fails before the opponent's game end arrives; it used to become a loss, as for a player who pulls the cable.
TEST_F(ScriptedPeer, ARankBattleWonOnThisCopyStaysWonWhenTheLineFailsBeforeTheOpponentsGameEnd) {
    // Nothing is dropped or delayed here, so the line holds until the test cuts it.
    play("fixture('bad_link', {drop_percent = 0, most_delay_ms = 0}) require('versus').open_lobby('rank')");
    peer = std::make_unique<Peer>();
    // Here r is false for the lower half of the ranks; the test that searches at rank 4 joins its
    // room with true.
    const Hashtable lowerHalf = {{"m", 2}, {"r", false}};
    peer->client.opCreateRoom("rank", {.maxPlayers = 2, .properties = lowerHalf, .listedProperties = {"m", "r"}});
    peer->settle();
    play("require('versus').ask_for_match()");
    peer->send(NetEvent::Presence);
    runUntil([] { return network().getState() == NetState::Matched; });
    // With a single health point on the peer's side, the player needs only a few moves to win.
    peer->send(NetEvent::BattleData, team(kPeerId, 1));
    runUntil([] { return Battle::current() != nullptr; });
    auto& battle = dynamic_cast<PvPBattle&>(*Battle::current());

    // The peer only ends its turns, and the player plays until the opponent's last point is gone.
    for (int moves = 0; !battle.isOver() && moves < 100; ++moves) {
        runUntil([&] { return battle.isOver() || battle.isHandState(kPlayer) || battle.isHandState(kOpponent); });
        if (battle.isHandState(kOpponent)) {
            peer->send(NetEvent::TurnEnd);
            // Waits until the opponent's turn is really over. Otherwise the loop would send a
            // second turn end for the same turn, which counts as breaking the rules.
            runUntil([&] { return battle.isOver() || !battle.isHandState(kOpponent); });
        } else if (battle.isHandState(kPlayer)) {
            play("local battle = require('battle') if not battle.wait_turn().over then battle.move() end");
        }
    }
    // The line is cut only once the win stands on this copy, since that order is what the test is
    // about.
    runUntil([&] { return battle.getState() == BattleMode::Win; });
    play("fixture('cut_link', {cut = true})");
    runUntil([&] { return session.visible(playtest::Target::withText("プレイヤーの通信が切断しました。")); });
    play("game.choose('メニューに戻る')");
    leaveResult("ミナトに勝利した!");
    play("assert(#requests('pvp_result.js') == 1, 'the win is reported')");
}

TEST_F(ScriptedPeer, AfterTheComputerStoodInTheSearchForAFriendIsShownAndCanBeCancelled) {
    // Plays no part in the match, but runUntil services the peer on each pass and so needs one.
    peer = std::make_unique<Peer>();
    network().connectRoom(PvpMode::Rank, 4, "nobody comes");
    runUntil([] { return network().getState() == NetState::Waiting; });
    // Nobody joins, so the search ends by itself.
    runUntil([] { return network().getState() == NetState::Idle; });

    network().connectFriendRoom(PvpMode::Friend, "me", kPeerId);
    runUntil([] { return network().getState() == NetState::Waiting; });
    EXPECT_TRUE(session.visible(playtest::Target::withText("マッチ中")));
    play("tap('net/menu/cancel_button') wait_gone('net/menu')");
}

TEST_F(ScriptedPeer, CancellingInAnyStateEndsIdleAndTheNextMatchWorks) {
    // Cancels from within the notification of the target state. For targets after Waiting it only
    // notes that the game is waiting, and the loop below then brings in the peer outside the
    // callback.
    struct Canceller : NetworkLogicListener {
        void stateChanged(NetState state) override {
            if (state == NetState::Idle) return;
            reached |= state == target;
            if (state == target) network().cancel();
            if (state == NetState::Waiting && target > state) waiting = true;
        }
        NetState target = NetState::Idle;
        bool reached = false;
        bool waiting = false;
    };
    // Static because the registration is not undone here, so the listener has to outlive the test.
    static Canceller s_canceller;
    network().registerForStateUpdates(s_canceller);

    // Relies on the states being numbered without gaps from 1 to Disconnected; a number that no
    // state has would never be reached.
    for (int state = 1; state <= static_cast<int>(NetState::Disconnected); ++state) {
        SCOPED_TRACE(state);
        s_canceller = {};
        s_canceller.target = NetState{state};
        peer = std::make_unique<Peer>();
        network().connectRoom(PvpMode::Rank, 4, std::to_string(state));
        runUntil([&] {
            // Reads and clears the flag in one step, so the peer joins only once.
            if (std::exchange(s_canceller.waiting, false)) {
                peer->client.opJoinRandomRoom({{"m", 2}, {"r", true}});
                peer->settle();
                peer->send(NetEvent::Presence);
                // Services the network without a frame of the game, so the game cannot move on
                // before the next line acts.
                await([] { return network().service(), network().getState() == NetState::Matched; });
                // The states after a match are reached by leaving the room.
                if (s_canceller.target > NetState::Matched) network().leaveRoom();
            }
            return network().getState() == NetState::Idle;
        });
        EXPECT_TRUE(s_canceller.reached);
        EXPECT_FALSE(session.visible("net/menu"));
    }
    // With Idle as its target the listener does nothing more, because it returns early on that
    // state.
    s_canceller = {};

    // No timer of those rooms is left to give this one up.
    play("require('versus').ask_for_match() wait(10) tap('net/menu/cancel_button') wait_gone('net/menu')");
    startBattle();
}

TEST_F(ScriptedPeer, APlayerForWhomTheRelayHasNoPlaceIsToldSo) {
    const std::string& relay = host::settings().relayAddress;
    const int port = std::stoi(relay.substr(relay.rfind(':') + 1));
    // The crowd is serviced on each pass, so that it keeps its places while the game asks for one.
    const auto askWhile = [&](const std::function<void()>& crowdsPlay) {
        network().connectRoom(PvpMode::Free, 0, "late");
        await([&] {
            crowdsPlay();
            session.step(5);
            return session.visible(playtest::Target::withText("対戦サーバー混雑"));
        });
        EXPECT_EQ(network().getState(), NetState::Idle);
        play("game.choose('閉じる')");
    };
    {
        // Every place is taken, by players in rooms.
        FullHouse everyone(port, 15);
        // 15 rooms of 16 players make 240. The house is destroyed at the end of this block, before
        // the rooms are filled in another way.
        await([&] { return everyone.service() == 15 * 16; });
        askWhile([&] { everyone.service(); });
    }

    // Every room is taken, most of them by players who have gone and may come back.
    std::list<Crowd> keepers;
    // Hosts 2 to 33 give 32 crowds of two players. The list builds each crowd in place and never
    // moves it.
    for (int host = 2; host < 34; ++host) keepers.emplace_back(port, 2, loopback(host));
    const auto keep = [&] {
        long made = 0;
        int host = 0;
        for (Crowd& crowd : keepers) {
            ++host;
            crowd.service([&](Vandal& vandal) {
                // The numbers do not collide: i stays below 20, and two players stay well within
                // the hundred of their host.
                for (int i = 0; i < 16; ++i) vandal.makeAndLeave(host * 100 + vandal.number * 20 + i);
            });
            made += crowd.sum(&Vandal::roomsMade);
        }
        return made;
    };
    // 32 crowds × 2 players × 16 rooms.
    await([&] { return keep() == 1024; });
    askWhile(keep);
}

}  // namespace
