// Passes real-time events between the players of a room, on a thread of its own.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "realtime/Endpoint.h"

namespace server {

class Relay {
public:
    /// Null when the UDP port cannot be had. Port 0 picks a free one.
    static std::unique_ptr<Relay> start(const std::string& host, int port);

    int port() const { return m_port; }

private:
    void serve(const std::stop_token& stop);

    realtime::Endpoint m_endpoint;
    int m_port = 0;
    std::jthread m_thread;
};

}  // namespace server
