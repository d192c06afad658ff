#include "server/relay/Relay.h"

#include <pthread.h>

#include <chrono>
#include <deque>

#include "server/relay/Rooms.h"

namespace server {
namespace {
constexpr int kPollMilliseconds = 20;
/// What a burst of a tenth of a second can bring, that the thread reads the moment it is free. The system may give
/// less: `net.core.rmem_max` bounds it.
constexpr int kReceiveBufferBytes = 4 << 20;
/// A connection told to go that has not gone by then is let go without waiting further.
constexpr std::int64_t kGoodbyeMilliseconds = 1000;
/// A roommate who has been silent this long when a player is given up for silence fell silent with it: the relay
/// lost them both, and neither has won.
constexpr std::uint32_t kSilentTogetherMilliseconds = 9'000;
}  // namespace

std::unique_ptr<Relay> Relay::start(const std::string& host, int port) {
    auto relay = std::make_unique<Relay>();
    if (!relay->m_endpoint.listen(host, port, Rooms::kMostKnockingFromOneAddress, kReceiveBufferBytes)) return nullptr;
    relay->m_port = relay->m_endpoint.port();
    relay->m_thread = std::jthread([self = relay.get()](const std::stop_token& stop) { self->serve(stop); });
    return relay;
}

void Relay::serve(const std::stop_token& stop) {
    using Kind = realtime::Endpoint::Event::Kind;
    // Named so that whoever runs the server can tell the relay's load from the rest.
    pthread_setname_np(pthread_self(), "relay");
    Rooms rooms([this](Rooms::PeerId peer, const std::string& packet) { m_endpoint.send(peer, packet); });

    // Those told to go, by when they are let go in any case.
    std::deque<std::pair<std::int64_t, Rooms::PeerId>> leaving;
    std::int64_t now = 0;
    const auto close = [&](Rooms::PeerId peer) {
        m_endpoint.disconnect(peer);
        leaving.emplace_back(now + kGoodbyeMilliseconds, peer);
    };

    const auto started = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        const std::optional<realtime::Endpoint::Event> event = m_endpoint.poll(kPollMilliseconds);
        now = (std::chrono::steady_clock::now() - started) / std::chrono::milliseconds(1);
        rooms.advance(now);
        for (; !leaving.empty() && leaving.front().first <= now; leaving.pop_front()) {
            rooms.disconnected(leaving.front().second);
            m_endpoint.drop(leaving.front().second);
        }
        if (event && event->kind == Kind::Connected) {
            rooms.connected(event->peer, m_endpoint.address(event->peer));
        } else if (event && event->kind == Kind::Disconnected) {
            for (const Rooms::PeerId mate : rooms.roommates(event->peer)) {
                if (m_endpoint.silence(mate) < kSilentTogetherMilliseconds) continue;
                rooms.disconnected(mate);
                m_endpoint.drop(mate);
            }
            rooms.disconnected(event->peer);
        } else if (event) {
            const std::optional<realtime::Message> message = realtime::decode(event->packet);
            switch (message ? rooms.receive(event->peer, *message) : Rooms::Verdict::Drop) {
                case Rooms::Verdict::Keep: break;
                case Rooms::Verdict::Close: close(event->peer); break;
                case Rooms::Verdict::Drop:
                    rooms.disconnected(event->peer);
                    m_endpoint.drop(event->peer);
                    break;
            }
        }
        for (const Rooms::PeerId peer : rooms.refused()) close(peer);
    }
}

}  // namespace server
