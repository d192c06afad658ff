#include "realtime/Endpoint.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <linux/filter.h>
#include <netinet/udp.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "realtime/Wire.h"

namespace realtime {
namespace {

/// A peer that has sent nothing at all for this long is gone, whatever came before.
constexpr enet_uint32 kSilenceMilliseconds = 10'000;
/// Once an answer is late, what awaits it is sent again this often, rather than at waits that double: so a line
/// that comes back within the silence above is found again at once, at both ends.
constexpr enet_uint32 kProbeMilliseconds = 200;
/// An answer is late after the wait that the line's round trips suggest, but never after longer than this: a stall
/// makes a line look slow for a while afterwards.
constexpr enet_uint32 kLongestFirstWaitMilliseconds = 1000;
/// The library's own verdict, on a packet that goes unanswered while the peer is heard, comes only after this.
constexpr enet_uint32 kUnansweredMilliseconds = 30'000;
constexpr enet_uint32 kSilenceCheckMilliseconds = 100;

std::optional<ENetAddress> resolve(const std::string& host, int port) {
    static const bool s_ready = enet_initialize() == 0;
    ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    const bool known = s_ready && port >= 0 && port <= 65535 && enet_address_set_host(&address, host.c_str()) == 0;
    return known ? std::optional(address) : std::nullopt;
}

/// What awaits the peer's answer is sent again no later than the probes call for. The library would otherwise
/// double the wait with every try.
void shortenWaits(ENetPeer& peer) {
    for (ENetListIterator command = enet_list_begin(&peer.sentReliableCommands);
         command != enet_list_end(&peer.sentReliableCommands); command = enet_list_next(command)) {
        auto& sent = *reinterpret_cast<ENetOutgoingCommand*>(command);
        const enet_uint32 longest = sent.sendAttempts > 1 ? kProbeMilliseconds : kLongestFirstWaitMilliseconds;
        sent.roundTripTimeout = std::min(sent.roundTripTimeout, longest);
        // The library looks at its packets again only when the earliest of them falls due.
        const enet_uint32 due = sent.sentTime + sent.roundTripTimeout;
        if (ENET_TIME_LESS(due, peer.nextTimeout)) peer.nextTimeout = due;
    }
}

/// Lets the system throw away, before anybody reads them, the datagrams that the library would ignore at its first
/// look: too short for a command, compressed (never used here), for a peer that cannot be, or whose first command
/// is no command at all. Noise then costs the thread that reads the socket almost nothing.
void ignoreNoise(ENetHost& host) {
    constexpr std::uint32_t kUdp = sizeof(udphdr);
    constexpr std::uint32_t kCommandHeader = 4;
    const std::uint32_t peers = static_cast<std::uint32_t>(host.peerCount);
    // Each jump counts the instructions that it skips; the last one drops.
    std::array<sock_filter, 20> program = {{
        BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kUdp + 2 + kCommandHeader, 0, 17),
        BPF_STMT(BPF_LD | BPF_H | BPF_ABS, kUdp),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, ENET_PROTOCOL_HEADER_FLAG_COMPRESSED, 15, 0),
        BPF_STMT(BPF_ST, 0),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ENET_PROTOCOL_MAXIMUM_PEER_ID, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, peers, 11, 0),
        BPF_STMT(BPF_LD | BPF_MEM, 0),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, ENET_PROTOCOL_HEADER_FLAG_SENT_TIME, 2, 0),
        BPF_STMT(BPF_LD | BPF_B | BPF_ABS, kUdp + 2),
        BPF_STMT(BPF_JMP | BPF_JA, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kUdp + 4 + kCommandHeader, 0, 5),
        BPF_STMT(BPF_LD | BPF_B | BPF_ABS, kUdp + 4),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_COMMAND_MASK),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ENET_PROTOCOL_COMMAND_NONE, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, ENET_PROTOCOL_COMMAND_COUNT, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, 0xFFFF'FFFF),
        BPF_STMT(BPF_RET | BPF_K, 0),
    }};
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without it the library still ignores the noise, only at a greater cost.
    setsockopt(host.socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter);
}

/// The endpoint whose host is receiving on this thread.
thread_local Endpoint* t_receiving = nullptr;

}  // namespace

_ENetHost* Endpoint::openHost(const _ENetAddress* address, std::size_t peers) {
    ENetHost* host = enet_host_create(address, peers, 1, 0, 0);
    if (host) {
        host->maximumPacketSize = kMaxPacketBytes;
        host->maximumWaitingData = 16 * kMaxPacketBytes;
        host->intercept = &Endpoint::hear;
        m_heard.assign(host->peerCount, 0);
    }
    return host;
}

// Every datagram that the library takes for a peer's counts as hearing from it, its questions as much as its answers.
// The tests are the library's own.
int Endpoint::hear(_ENetHost* host, _ENetEvent* /*event*/) {
    if (!t_receiving || host->receivedDataLength < sizeof(ENetProtocolHeader)) return 0;
    ENetProtocolHeader header;
    std::memcpy(&header, host->receivedData, sizeof header);
    const enet_uint16 field = ENET_NET_TO_HOST_16(header.peerID);
    const std::size_t slot = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (slot >= host->peerCount || slot >= t_receiving->m_heard.size()) return 0;
    const ENetPeer& peer = host->peers[slot];
    const auto session =
        static_cast<enet_uint8>((field & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    const bool gone = peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE;
    const bool elsewhere =
        peer.address.host != host->receivedAddress.host || peer.address.port != host->receivedAddress.port;
    const bool otherSession = peer.outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID && session != peer.incomingSessionID;
    if (!gone && !elsewhere && !otherSession) t_receiving->m_heard[slot] = enet_time_get();
    return 0;
}

Endpoint::~Endpoint() {
    if (!m_host) return;
    enet_host_flush(m_host);
    for (const auto& [id, peer] : m_peers) enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(m_host);
}

bool Endpoint::listen(const std::string& host, int port, std::size_t mostFromOneAddress, int receiveBufferBytes) {
    const std::optional<ENetAddress> address = resolve(host, port);
    if (address && !m_host) m_host = openHost(&*address, kMostPeers);
    if (m_host) m_host->duplicatePeers = mostFromOneAddress;
    if (m_host && receiveBufferBytes > 0)
        enet_socket_set_option(m_host->socket, ENET_SOCKOPT_RCVBUF, receiveBufferBytes);
    if (m_host) ignoreNoise(*m_host);
    return m_host != nullptr;
}

int Endpoint::port() const {
    return m_host ? m_host->address.port : 0;
}

std::optional<Endpoint::PeerId> Endpoint::connect(const std::string& host, int port) {
    const std::optional<ENetAddress> address = resolve(host, port);
    if (address && !m_host) m_host = openHost(nullptr, 1);
    ENetPeer* peer = address && m_host ? enet_host_connect(m_host, &*address, 1, 0) : nullptr;
    return peer ? std::optional(adopt(peer)) : std::nullopt;
}

Endpoint::PeerId Endpoint::adopt(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kUnansweredMilliseconds, kUnansweredMilliseconds);
    m_heard.at(static_cast<std::size_t>(peer - m_host->peers)) = enet_time_get();
    m_peers[++m_lastId] = peer;
    // The id rides on the peer, so that finding it costs nothing however many there are.
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_lastId));
    return m_lastId;
}

void Endpoint::send(PeerId peer, const std::string& packet, bool reliable) {
    if (!m_peers.contains(peer)) return;
    ENetPacket* outgoing = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(m_peers[peer], 0, outgoing) != 0) enet_packet_destroy(outgoing);
}

void Endpoint::disconnect(PeerId peer) {
    if (m_peers.contains(peer)) enet_peer_disconnect_later(m_peers[peer], 0);
}

void Endpoint::drop(PeerId peer) {
    const auto found = m_peers.find(peer);
    if (found == m_peers.end()) return;
    enet_peer_disconnect_now(found->second, 0);
    found->second->data = nullptr;
    m_peers.erase(found);
}

std::uint32_t Endpoint::address(PeerId peer) const {
    const auto found = m_peers.find(peer);
    return found == m_peers.end() ? 0 : ENET_NET_TO_HOST_32(found->second->address.host);
}

std::optional<Endpoint::Event> Endpoint::poll(int milliseconds) {
    ENetEvent event;
    if (!m_host) return std::nullopt;
    if (std::optional<Event> silent = silentPeer()) return silent;
    t_receiving = this;
    const int serviced = enet_host_service(m_host, &event, static_cast<enet_uint32>(milliseconds));
    t_receiving = nullptr;
    if (serviced <= 0) return std::nullopt;

    const auto known = static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
    const PeerId id = known != 0 && m_peers.contains(known) ? known : adopt(event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) return Event{Event::Kind::Connected, id};
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        m_peers.erase(id);
        return Event{Event::Kind::Disconnected, id};
    }
    std::string packet(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return Event{Event::Kind::Received, id, std::move(packet)};
}

std::uint32_t Endpoint::silence(PeerId peer) const {
    const auto found = m_peers.find(peer);
    return found == m_peers.end() ? 0 : silence(*found->second);
}

std::uint32_t Endpoint::silence(const _ENetPeer& peer) const {
    return ENET_TIME_DIFFERENCE(enet_time_get(), m_heard[static_cast<std::size_t>(&peer - m_host->peers)]);
}

std::optional<Endpoint::Event> Endpoint::silentPeer() {
    // A busy relay polls without end, so this goes by the clock, not by polls that find nothing. It comes round
    // well before a shortened wait falls due.
    const enet_uint32 now = enet_time_get();
    if (now - m_lastSilenceCheck < kSilenceCheckMilliseconds) return std::nullopt;
    m_lastSilenceCheck = now;
    for (const auto& [id, peer] : m_peers) shortenWaits(*peer);
    const auto silent = std::ranges::find_if(
        m_peers, [this](const auto& entry) { return silence(*entry.second) >= kSilenceMilliseconds; });
    if (silent == m_peers.end()) return std::nullopt;
    const PeerId id = silent->first;
    // Should the line come back, the peer learns that it is gone.
    drop(id);
    return Event{Event::Kind::Disconnected, id};
}

}  // namespace realtime
