// A line on loopback between a client and a listening endpoint, which the test can cut either way, or make lose the
// listener's large datagrams for a while. Nothing moves but in pump().
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

class UdpLine {
public:
    using Clock = std::chrono::steady_clock;

    explicit UdpLine(int farPort) : m_farPort(farPort) {
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_near, generic, length) == 0 && getsockname(m_near, generic, &length) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~UdpLine() {
        close(m_near);
        close(m_far);
    }
    UdpLine(const UdpLine&) = delete;
    UdpLine& operator=(const UdpLine&) = delete;

    /// Where the client connects; 0 when the line has no port.
    int port() const { return m_port; }
    void loseLargeUntil(Clock::time_point until) { m_losesUntil = until; }
    /// Nothing gets through, either way.
    void cut(bool cut = true) { m_outwardCut = m_inwardCut = cut; }
    /// Only what the client sends is lost.
    void cutOutward(bool cut = true) { m_outwardCut = cut; }

    void pump() {
        char bytes[4096];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        for (ssize_t size; (size = recvfrom(m_near, bytes, sizeof bytes, MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &length)) > 0;) {
            m_clientPort = ntohs(from.sin_port);
            if (!m_outwardCut) forward(m_far, m_farPort, bytes, size);
        }
        for (ssize_t size; (size = recvfrom(m_far, bytes, sizeof bytes, MSG_DONTWAIT, nullptr, nullptr)) > 0;) {
            if (!m_inwardCut && (size < kLarge || Clock::now() >= m_losesUntil)) {
                forward(m_near, m_clientPort, bytes, size);
            }
        }
    }

private:
    static constexpr ssize_t kLarge = 1000;

    static sockaddr_in loopback(int port) {
        return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    }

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
    bool m_outwardCut = false;
    bool m_inwardCut = false;
};
