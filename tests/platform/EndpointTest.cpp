#include "realtime/Endpoint.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace realtime;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

sockaddr_in loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
}

/// The line from a client to a listening endpoint, which can lose the listener's large datagrams for a while.
class Line {
public:
    explicit Line(int farPort) : m_farPort(farPort) {
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_near, generic, length) == 0 && getsockname(m_near, generic, &length) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~Line() {
        close(m_near);
        close(m_far);
    }

    /// 0 when the line has no port.
    int port() const { return m_port; }
    void loseLargeUntil(Clock::time_point until) { m_losesUntil = until; }
    /// Nothing gets through, either way.
    void cut() { m_cut = true; }

    void pump() {
        char bytes[4096];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        for (ssize_t size; (size = recvfrom(m_near, bytes, sizeof bytes, MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &length)) > 0;) {
            m_clientPort = ntohs(from.sin_port);
            if (!m_cut) forward(m_far, m_farPort, bytes, size);
        }
        for (ssize_t size; (size = recvfrom(m_far, bytes, sizeof bytes, MSG_DONTWAIT, nullptr, nullptr)) > 0;) {
            if (!m_cut && (size < kLarge || Clock::now() >= m_losesUntil)) forward(m_near, m_clientPort, bytes, size);
        }
    }

private:
    static constexpr ssize_t kLarge = 1000;

    static void forward(int socket, int port, const char* bytes, ssize_t size) {
        const sockaddr_in to = loopback(port);
        sendto(socket, bytes, static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    int m_near = socket(AF_INET, SOCK_DGRAM, 0);
    int m_far = socket(AF_INET, SOCK_DGRAM, 0);
    int m_farPort;
    int m_port = 0;
    int m_clientPort = 0;
    Clock::time_point m_losesUntil;
    bool m_cut = false;
};

}  // namespace

// After a client has stood still for some seconds, the listener takes the line for a slow one and asks for a lost
// packet again only seconds later. Losing that packet for ten seconds must not end the connection, as it did.
TEST(Endpoint, AConnectionOutlastsAPacketLostForTenSecondsAfterAStall) {
    Endpoint listener;
    ASSERT_TRUE(listener.listen("127.0.0.1", 0));
    Line line(listener.port());
    ASSERT_NE(line.port(), 0);
    Endpoint client;
    ASSERT_TRUE(client.connect("127.0.0.1", line.port()));

    std::optional<Endpoint::PeerId> peer;
    std::string received;
    bool gone = false;
    const auto run = [&](std::chrono::milliseconds span, bool clientStands,
                         std::size_t awaitedSize = std::string::npos) {
        for (const auto end = Clock::now() + span; Clock::now() < end && !gone && received.size() != awaitedSize;) {
            line.pump();
            while (auto event = listener.poll()) {
                if (event->kind == Endpoint::Event::Kind::Connected) peer = event->peer;
                gone |= event->kind == Endpoint::Event::Kind::Disconnected;
            }
            while (auto event = clientStands ? std::nullopt : client.poll()) {
                if (event->kind == Endpoint::Event::Kind::Received) received = event->packet;
                gone |= event->kind == Endpoint::Event::Kind::Disconnected;
            }
            std::this_thread::sleep_for(1ms);
        }
    };
    run(1s, false);
    ASSERT_TRUE(peer);

    // The client stands still while moves come in: each is answered seconds late.
    for (int move = 0; move < 5; ++move) {
        listener.send(*peer, "move");
        run(500ms, true);
    }
    run(1s, false);
    ASSERT_EQ(received, "move");

    line.loseLargeUntil(Clock::now() + 10500ms);
    listener.send(*peer, std::string(2000, 'x'));
    run(35s, false, 2000);
    EXPECT_FALSE(gone);
    EXPECT_EQ(received.size(), 2000U);
}

// Both ends notice a cut line ten seconds after they last heard of the other, and not at the next time that they
// would have asked again, which with retries backed off came up to twice as late.
TEST(Endpoint, BothEndsOfACutLineAreGoneAfterTenSecondsOfSilence) {
    Endpoint listener;
    ASSERT_TRUE(listener.listen("127.0.0.1", 0));
    Line line(listener.port());
    Endpoint client;
    ASSERT_TRUE(client.connect("127.0.0.1", line.port()));

    std::optional<Endpoint::PeerId> peer;
    std::optional<Clock::time_point> listenerLost, clientLost;
    const auto run = [&](std::chrono::milliseconds span) {
        for (const auto end = Clock::now() + span; Clock::now() < end && !(listenerLost && clientLost);) {
            line.pump();
            while (auto event = listener.poll()) {
                if (event->kind == Endpoint::Event::Kind::Connected) peer = event->peer;
                if (event->kind == Endpoint::Event::Kind::Disconnected) listenerLost = Clock::now();
            }
            while (auto event = client.poll()) {
                if (event->kind == Endpoint::Event::Kind::Disconnected) clientLost = Clock::now();
            }
            std::this_thread::sleep_for(1ms);
        }
    };
    run(1s);
    ASSERT_TRUE(peer);
    // Both keep talking up to the cut.
    for (int move = 0; move < 5; ++move) {
        listener.send(*peer, "move");
        run(100ms);
    }
    const Clock::time_point cut = Clock::now();
    line.cut();
    run(40s);

    ASSERT_TRUE(listenerLost && clientLost);
    // Each last heard of the other up to half a second before the cut, when the other's last ping was answered.
    for (const Clock::time_point lost : {*listenerLost, *clientLost}) {
        EXPECT_GE(lost - cut, 8s);
        EXPECT_LE(lost - cut, 11500ms);
    }
}
