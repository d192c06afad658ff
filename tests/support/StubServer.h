// A loopback HTTP server that answers every request with one function, for tests of what the game fetches.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test {

class StubServer {
public:
    explicit StubServer(const httplib::Server::Handler& handler) {
        m_http.set_tcp_nodelay(true).Get(".*", handler).Post(".*", handler);
        m_url = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }
    ~StubServer() { m_http.stop(); }

    const std::string& url() const { return m_url; }

private:
    httplib::Server m_http;
    std::string m_url;
    std::jthread m_thread;
};

}  // namespace test
