#include "server/relay/Relay.h"

#include <chrono>

#include "server/relay/Rooms.h"

namespace server {
namespace {
constexpr int kPollMilliseconds = 20;
/// A roommate who has been silent this long when a player is given up for silence fell silent with it: the relay
/// lost them both, and neither has won.
constexpr std::uint32_t kSilentTogetherMilliseconds = 9'000;
}  // namespace

std::unique_ptr<Relay> Relay::start(const std::string& host, int port) {
    auto relay = std::make_unique<Relay>();
    if (!relay->m_endpoint.listen(host, port, Rooms::kMostConnectionsFromOneAddress)) return nullptr;
    relay->m_port = relay->m_endpoint.port();
    relay->m_thread = std::jthread([self = relay.get()](const std::stop_token& stop) { self->serve(stop); });
    return relay;
}

void Relay::serve(const std::stop_token& stop) {
    using Kind = realtime::Endpoint::Event::Kind;
    Rooms rooms([this](Rooms::PeerId peer, const realtime::Message& message) {
        m_endpoint.send(peer, realtime::encode(message));
    });

    const auto started = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        const std::optional<realtime::Endpoint::Event> event = m_endpoint.poll(kPollMilliseconds);
        rooms.advance((std::chrono::steady_clock::now() - started) / std::chrono::milliseconds(1));
        if (!event) continue;
        if (event->kind == Kind::Connected) {
            // Places beyond the relay's own are kept for telling newcomers that it is full.
            if (const auto evicted = rooms.connected(event->peer, m_endpoint.address(event->peer))) {
                m_endpoint.drop(*evicted);
            }
            continue;
        }
        if (event->kind == Kind::Disconnected) {
            for (const Rooms::PeerId mate : rooms.roommates(event->peer)) {
                if (m_endpoint.silence(mate) < kSilentTogetherMilliseconds) continue;
                rooms.disconnected(mate);
                m_endpoint.drop(mate);
            }
            rooms.disconnected(event->peer);
            continue;
        }

        const std::optional<realtime::Message> message = realtime::decode(event->packet);
        switch (message ? rooms.receive(event->peer, *message) : Rooms::Verdict::Drop) {
            case Rooms::Verdict::Keep: break;
            case Rooms::Verdict::Close: m_endpoint.disconnect(event->peer); break;
            case Rooms::Verdict::Drop:
                rooms.disconnected(event->peer);
                m_endpoint.drop(event->peer);
                break;
        }
    }
}

}  // namespace server
