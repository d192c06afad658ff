#include "server/relay/Relay.h"

#include <chrono>

#include "server/relay/Rooms.h"

namespace server {
namespace {
constexpr int kPollMilliseconds = 20;
/// Places kept for newcomers, who would otherwise knock until a place comes free.
constexpr std::size_t kPlacesKeptFree = 16;
}  // namespace

std::unique_ptr<Relay> Relay::start(const std::string& host, int port) {
    auto relay = std::make_unique<Relay>();
    if (!relay->m_endpoint.listen(host, port)) return nullptr;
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
            rooms.connected(event->peer);
            // The connection that has gone longest without a room makes way for those to come.
            if (m_endpoint.peerCount() > realtime::Endpoint::kMostPeers - kPlacesKeptFree) {
                if (const auto idlest = rooms.longestWithoutRoom(event->peer)) {
                    rooms.disconnected(*idlest);
                    m_endpoint.disconnect(*idlest);
                }
            }
            continue;
        }

        const std::optional<realtime::Message> message = realtime::decode(event->packet);
        if (event->kind == Kind::Received && message && rooms.receive(event->peer, *message)) continue;
        rooms.disconnected(event->peer);
        m_endpoint.disconnect(event->peer);
    }
}

}  // namespace server
