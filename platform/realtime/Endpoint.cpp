#include "realtime/Endpoint.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <linux/filter.h>
#include <netinet/udp.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>

#include "realtime/Wire.h"

namespace realtime {
namespace {

/// A peer may stall for some seconds; one that stays silent this long, though asked again and again, is gone.
constexpr enet_uint32 kSilenceMilliseconds = 10'000;
/// A stall makes the line look slow for a while afterwards, so a lost packet is asked for again only seconds
/// later, and a second loss would pass the silence above: such a peer gets this long.
constexpr enet_uint32 kSlowLineSilenceMilliseconds = 30'000;
/// On a line that does not look slow, a silent peer has been asked this often within the silence above. The
/// library's own check, made only when a packet falls due again, keeps to the same rule.
constexpr enet_uint16 kSendsBeforeSilenceCounts = 4;
constexpr enet_uint32 kTimeoutLimit = 1U << (kSendsBeforeSilenceCounts - 1);
constexpr enet_uint32 kSilenceCheckMilliseconds = 100;

std::optional<ENetAddress> resolve(const std::string& host, int port) {
    static const bool s_ready = enet_initialize() == 0;
    ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    const bool known = s_ready && port >= 0 && port <= 65535 && enet_address_set_host(&address, host.c_str()) == 0;
    return known ? std::optional(address) : std::nullopt;
}

/// Silence is the time since the peer last acknowledged anything, while something awaits its answer. The library
/// judges it only when a packet falls due to be sent again, which with the waits doubling came up to twice as late.
bool hasFallenSilent(ENetPeer& peer, enet_uint32 now) {
    // A peer that has answered nothing since it connected is left to the library.
    if (peer.state != ENET_PEER_STATE_CONNECTED || peer.lastReceiveTime == 0 ||
        enet_list_empty(&peer.sentReliableCommands)) {
        return false;
    }
    const enet_uint32 silence = ENET_TIME_DIFFERENCE(now, peer.lastReceiveTime);
    if (silence >= kSlowLineSilenceMilliseconds) return true;
    enet_uint16 sends = 0;
    for (ENetListIterator command = enet_list_begin(&peer.sentReliableCommands);
         command != enet_list_end(&peer.sentReliableCommands); command = enet_list_next(command)) {
        sends = std::max(sends, reinterpret_cast<const ENetOutgoingCommand*>(command)->sendAttempts);
    }
    return silence >= kSilenceMilliseconds && sends >= kSendsBeforeSilenceCounts;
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

ENetHost* openHost(const ENetAddress* address, std::size_t peers) {
    ENetHost* host = enet_host_create(address, peers, 1, 0, 0);
    if (host) {
        host->maximumPacketSize = kMaxPacketBytes;
        host->maximumWaitingData = 16 * kMaxPacketBytes;
    }
    return host;
}

}  // namespace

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
    enet_peer_timeout(peer, kTimeoutLimit, kSilenceMilliseconds, kSlowLineSilenceMilliseconds);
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
    if (enet_host_service(m_host, &event, static_cast<enet_uint32>(milliseconds)) <= 0) return std::nullopt;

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

std::optional<Endpoint::Event> Endpoint::silentPeer() {
    // A busy relay polls without end, so this goes by the clock, not by polls that find nothing.
    const enet_uint32 now = enet_time_get();
    if (now - m_lastSilenceCheck < kSilenceCheckMilliseconds) return std::nullopt;
    m_lastSilenceCheck = now;
    const auto silent =
        std::ranges::find_if(m_peers, [now](const auto& entry) { return hasFallenSilent(*entry.second, now); });
    if (silent == m_peers.end()) return std::nullopt;
    const PeerId id = silent->first;
    // Should the line come back, the peer learns that it is gone.
    drop(id);
    return Event{Event::Kind::Disconnected, id};
}

}  // namespace realtime
