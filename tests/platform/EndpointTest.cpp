#include "realtime/Endpoint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "tests/support/UdpLine.h"

using namespace realtime;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// A listener and a client that reaches it over a line that the test can cut.
class Connection : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.listen("127.0.0.1", 0));
        line = std::make_unique<UdpLine>(listener.port());
        ASSERT_NE(line->port(), 0);
        const std::optional<Endpoint::PeerId> listenerPeer = client.connect("127.0.0.1", line->port());
        ASSERT_TRUE(listenerPeer);
        far = *listenerPeer;
        run(1s);
        ASSERT_TRUE(peer);
    }

    /// Both ends, or only the listener while the client stands still, until the span is over, an end has gone or
    /// `done` holds.
    void run(std::chrono::milliseconds span, bool clientStands = false, const std::function<bool()>& done = {}) {
        for (const auto end = Clock::now() + span; Clock::now() < end && !(done && done());) {
            line->pump();
            while (auto event = listener.poll()) {
                if (event->kind == Endpoint::Event::Kind::Connected) peer = event->peer;
                if (event->kind == Endpoint::Event::Kind::Received) listenerHeard = event->packet;
                if (event->kind == Endpoint::Event::Kind::Disconnected) listenerLost = Clock::now();
            }
            while (auto event = clientStands ? std::nullopt : client.poll()) {
                if (event->kind == Endpoint::Event::Kind::Received) clientHeard = event->packet;
                if (event->kind == Endpoint::Event::Kind::Disconnected) clientLost = Clock::now();
            }
            if (listenerLost && clientLost) return;
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Each end sends a move, and both keep talking for a while.
    void talk(const std::string& move) {
        listener.send(*peer, move);
        client.send(far, move);
        run(1s, false, [&] { return listenerHeard == move && clientHeard == move; });
        run(500ms);
    }

    Endpoint listener;
    std::unique_ptr<UdpLine> line;
    Endpoint client;
    /// The client at the listener, and the listener at the client.
    std::optional<Endpoint::PeerId> peer;
    Endpoint::PeerId far = 0;
    std::string listenerHeard, clientHeard;
    std::optional<Clock::time_point> listenerLost, clientLost;
};

}  // namespace

// After a client has stood still for some seconds, the listener takes the line for a slow one and asks for a lost
// packet again only seconds later. Losing that packet for ten seconds must not end the connection while the client
// is still heard from, as it did.
TEST_F(Connection, OutlastsAPacketLostForTenSecondsAfterAStall) {
    // The client stands still while moves come in: each is answered seconds late.
    for (int move = 0; move < 5; ++move) {
        listener.send(*peer, "move");
        run(500ms, true);
    }
    run(1s);
    ASSERT_EQ(clientHeard, "move");

    line->loseLargeUntil(Clock::now() + 10500ms);
    listener.send(*peer, std::string(2000, 'x'));
    run(35s, false, [&] { return clientHeard.size() == 2000 || listenerLost || clientLost; });
    EXPECT_FALSE(listenerLost || clientLost);
    EXPECT_EQ(clientHeard.size(), 2000U);
}

// Each end asks again at a short, steady interval once an answer is late, so a break of any length under ten
// seconds leaves the connection standing, whatever breaks came before. Waits that doubled with every try left
// neither end asking between about six seconds and the ten.
TEST_F(Connection, BothEndsOutlastBreaksOfUpToNineSeconds) {
    talk("before");
    for (const auto breakLength : {5s, 7s, 9s}) {
        SCOPED_TRACE(breakLength.count());
        line->cut();
        const std::string move = "during " + std::to_string(breakLength.count());
        listener.send(*peer, move);
        client.send(far, move);
        run(breakLength);
        line->cut(false);
        run(3s, false, [&] { return listenerHeard == move && clientHeard == move; });
        ASSERT_FALSE(listenerLost || clientLost);
        EXPECT_EQ(listenerHeard, move);
        EXPECT_EQ(clientHeard, move);
        talk("after " + std::to_string(breakLength.count()));
    }
}

/// How long the client stands still before the line is cut.
class CutLine : public Connection, public testing::WithParamInterface<std::chrono::seconds> {};

// Both ends notice a cut line ten seconds after they last heard of the other: not at the next time that they would
// have asked again, which with retries backed off came up to twice as late, and not later for a line that a stall
// has lately made look slow.
TEST_P(CutLine, BothEndsAreGoneAfterTenSecondsOfSilenceWhateverCameBefore) {
    // The client stands still while a move comes in, and answers it late.
    if (GetParam() > 0s) {
        listener.send(*peer, "move");
        run(GetParam(), true);
    }
    // Both keep talking up to the cut.
    for (int move = 0; move < 5; ++move) {
        listener.send(*peer, "move");
        run(100ms);
    }
    const Clock::time_point cut = Clock::now();
    line->cut();
    run(40s);

    ASSERT_TRUE(listenerLost && clientLost);
    // Each last heard of the other up to half a second before the cut.
    for (const Clock::time_point lost : {*listenerLost, *clientLost}) {
        EXPECT_GE(lost - cut, 9s);
        EXPECT_LE(lost - cut, 10500ms);
    }
}

INSTANTIATE_TEST_SUITE_P(AfterAStallOf, CutLine, testing::Values(0s, 2s, 5s),
                         [](const auto& stall) { return std::to_string(stall.param.count()) + "s"; });
