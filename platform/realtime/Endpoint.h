// One end of reliable, ordered UDP connections: the client's single one, or the relay's many.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _ENetAddress;
struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace realtime {

class Endpoint {
public:
    /// Never reused, unlike the slot behind it.
    using PeerId = std::uint64_t;
    /// A listening endpoint takes no further peer while it has this many.
    static constexpr std::size_t kMostPeers = 256;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind;
        PeerId peer;
        std::string packet;
    };

    Endpoint() = default;
    /// Tells the peers, once and without waiting.
    ~Endpoint();
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    /// False when the address cannot be had. Port 0 picks a free one. A connection from an address that already has
    /// `mostFromOneAddress`, counting those still being made, is not answered at all. `receiveBufferBytes` sizes the
    /// socket's buffer for what comes in while it is not read, where the system allows so much.
    bool listen(const std::string& host, int port, std::size_t mostFromOneAddress = kMostPeers,
                int receiveBufferBytes = 0);
    int port() const;
    std::size_t peerCount() const { return m_peers.size(); }
    /// Empty for an unknown host; otherwise Connected or Disconnected follows.
    std::optional<PeerId> connect(const std::string& host, int port);

    /// These ignore a peer that is gone.
    void send(PeerId peer, const std::string& packet, bool reliable = true);
    /// Delivers what is queued first; Disconnected follows.
    void disconnect(PeerId peer);
    /// Frees the peer's place at once, dropping what is queued; no event follows.
    void drop(PeerId peer);
    /// The peer's IPv4 address as a number; 0 for a peer that is gone.
    std::uint32_t address(PeerId peer) const;
    /// Milliseconds since anything came from the peer, or since it was taken on; 0 for a peer that is gone.
    std::uint32_t silence(PeerId peer) const;

    /// Sends what is queued and waits up to `milliseconds` for the next event.
    std::optional<Event> poll(int milliseconds = 0);

private:
    _ENetHost* openHost(const _ENetAddress* address, std::size_t peers);
    /// Called by the library for each datagram that it receives.
    static int hear(_ENetHost* host, _ENetEvent* event);
    PeerId adopt(_ENetPeer* peer);
    std::uint32_t silence(const _ENetPeer& peer) const;
    /// Disconnected for a peer that has stayed silent too long, which the library would notice only later. Also
    /// keeps the library asking a silent peer again at short intervals.
    std::optional<Event> silentPeer();

    _ENetHost* m_host = nullptr;
    std::map<PeerId, _ENetPeer*> m_peers;
    PeerId m_lastId = 0;
    /// In the library's milliseconds, which wrap around.
    std::uint32_t m_lastSilenceCheck = 0;
    /// When each of the host's peer places last heard from its peer, in the same milliseconds.
    std::vector<std::uint32_t> m_heard;
};

}  // namespace realtime
