#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <thread>

#include "core/Disk.h"
#include "engine/net/HttpConnection.h"
#include "tests/support/Certificate.h"
#include "tests/support/ServerFixture.h"

namespace {

using testing::HasSubstr;
using WebServer = test::ServerFixture;

/// A client that sends what it is told, as slowly as it likes.
class RawClient {
public:
    /// From another loopback address, such as "127.0.0.2", the client stands for another machine.
    explicit RawClient(int port, const char* from = "127.0.0.1") : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // A server that takes no more connections leaves the connect waiting.
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const int yes = 1;
        ::setsockopt(m_socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                      ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(m_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void send(std::string_view text) { ::send(m_socket, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Everything that comes within the time, up to the server's hanging up.
    std::string receive(std::chrono::milliseconds patience, bool untilClosed = false) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() + patience;
        for (auto left = patience; left.count() > 0;
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
            pollfd watched{.fd = m_socket, .events = POLLIN, .revents = 0};
            if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
            char bytes[4096];
            const ssize_t count = ::recv(m_socket, bytes, sizeof bytes, 0);
            if (count <= 0) {
                m_closed = true;
                break;
            }
            received.append(bytes, static_cast<std::size_t>(count));
            if (!untilClosed && received.find("\r\n\r\n") != std::string::npos) break;
        }
        return received;
    }
    bool closed() const { return m_closed; }
    bool connected() const { return m_connected; }
    int socket() const { return m_socket; }

private:
    int m_socket;
    bool m_connected = false;
    bool m_closed = false;
};

/// Well within the time that the server gives a request, from its first byte to its last.
void expectAllHungUp(const std::vector<std::unique_ptr<RawClient>>& clients) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (const auto& client : clients) {
        client->receive(
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now()), true);
        EXPECT_TRUE(client->closed());
    }
}

/// The same over TLS, trusting whatever the server shows.
class RawTlsClient {
public:
    RawTlsClient(SSL_CTX* context, int port, const char* from) : m_tcp(port, from), m_tls(SSL_new(context)) {
        SSL_set_fd(m_tls, m_tcp.socket());
        m_shook = m_tcp.connected() && SSL_connect(m_tls) == 1;
    }
    ~RawTlsClient() { SSL_free(m_tls); }
    RawTlsClient(const RawTlsClient&) = delete;
    RawTlsClient& operator=(const RawTlsClient&) = delete;

    bool shook() const { return m_shook; }
    void send(std::string_view text) {
        if (m_shook) SSL_write(m_tls, text.data(), static_cast<int>(text.size()));
    }
    /// Whether the server hangs up within the time.
    bool hungUpWithin(std::chrono::milliseconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            pollfd watched{.fd = m_tcp.socket(), .events = POLLIN, .revents = 0};
            if (::poll(&watched, 1, 100) <= 0) continue;
            char bytes[4096];
            if (!m_shook) return ::recv(m_tcp.socket(), bytes, sizeof bytes, MSG_DONTWAIT) == 0;
            const int read = SSL_read(m_tls, bytes, sizeof bytes);
            if (read <= 0 && SSL_get_error(m_tls, read) != SSL_ERROR_WANT_READ) return true;
        }
        return false;
    }

private:
    RawClient m_tcp;
    SSL* m_tls;
    bool m_shook = false;
};

/// Honest players, each asking once at the same time as the others; how many were answered within the time.
int answeredOf(const std::string& url, int players, double patienceSeconds) {
    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < players; ++i) {
            threads.emplace_back([&] {
                const auto response = engine::HttpConnection().perform({.url = url, .timeoutSeconds = patienceSeconds});
                if (response.body == "news") ++answered;
            });
        }
    }
    return answered;
}

/// Lets this process open more files than the usual soft limit, for the many connections of a test's clients.
void raiseOwnFileLimit() {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

constexpr const char* kBeginning = "POST /scripts/login.js HTTP/1.1\r\nHost: a\r\n";

TEST_F(WebServer, NeitherIdleNorSlowConnectionsKeepAPlayerWaiting) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    constexpr const char* kNews = "GET /news HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Games that went quiet, some of them after a request.
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(std::make_unique<RawClient>(m_server.port()));
        if (i % 2 == 1) continue;
        idle.back()->send(kNews);
        EXPECT_THAT(idle.back()->receive(std::chrono::seconds(5)), HasSubstr("200 OK"));
    }
    // Clients that send their headers a byte at a time.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawClient>(m_server.port()));
        slow.back()->send("POST /scripts/login.js HTTP/1.1\r\nX-Slow: ");
    }
    std::jthread trickle([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& client : slow) client->send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const auto honest = engine::HttpConnection().perform({.url = m_server.url() + "/news", .timeoutSeconds = 3});
    EXPECT_EQ(honest.body, "news") << honest.error;
    // An idle connection still serves its next request.
    idle.front()->send(kNews);
    EXPECT_THAT(idle.front()->receive(std::chrono::seconds(3)), HasSubstr("200 OK"));

    // The slow ones are hung up on once their request's time is up.
    expectAllHungUp(slow);
}

TEST_F(WebServer, AnswersRequestsThatComeTogetherOrInChunks) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    RawClient client(m_server.port());
    client.send(
        "GET /news HTTP/1.1\r\nHost: a\r\n\r\n"
        "POST /scripts/none.js HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n");
    EXPECT_THAT(client.receive(std::chrono::seconds(5)), HasSubstr("200 OK"));
    client.send("0\r\n\r\n");
    const std::string answer = client.receive(std::chrono::seconds(5));
    EXPECT_THAT(answer, HasSubstr("404 Not Found")) << answer;
}

TEST_F(WebServer, ServesDownloadsAndPagesAndNothingElse) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "<h1>お知らせ</h1>");
    engine::writeFile(m_options.assetsDir + "/download/a b/絵+1.png", "picture");
    engine::writeFile(m_options.assetsDir + "/download/empty", "");
    engine::writeFile(m_options.assetsDir + "/secret.html", "secret");

    EXPECT_EQ(get("/news?from=home").body, "<h1>お知らせ</h1>");
    EXPECT_EQ(get(engine::encodeUrlPath("/assets/a b/絵+1.png")).body, "picture");
    EXPECT_EQ(get("/assets/empty").status, 200);
    for (const std::string& path : std::vector<std::string>{
             "/", "/missing", "/../secret", "/assets/../secret.html", "/assets/%2e%2e%2fsecret.html", "/assets/a%20b",
             "/assets/../../data/accounts.db", "/news.html%00", "/scripts/login.js", "/" + std::string(8000, 'a')}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(WebServer, SaysWhyItCannotStart) {
    const std::string other = m_folder / "other";
    const std::pair<server::Options, const char*> cases[] = {
        {{.dataDir = m_options.dataDir}, "in use by another process"},
        {{.dataDir = other, .port = m_server.port()}, "cannot listen on 127.0.0.1"},
        {{.dataDir = other, .certFile = "none.pem", .keyFile = "none.pem"}, "none.pem"},
    };
    for (const auto& [options, reason] : cases) {
        server::Server second(options);
        std::string error;
        EXPECT_FALSE(second.start(&error));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST_F(WebServer, HttpsNeedsATrustedCertificateForTheRightHost) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    const std::string pem = m_folder / "server.pem";
    const auto fetch = [&](const char* certifiedHost, bool trusted) {
        test::writeCertificate(pem, certifiedHost);
        engine::setTrustedCertificates(trusted ? pem : "");
        server::Server secure(
            {.dataDir = m_folder / "other", .assetsDir = m_options.assetsDir, .certFile = pem, .keyFile = pem});
        EXPECT_TRUE(secure.start());
        return engine::HttpConnection().perform({.url = secure.url() + "/news", .timeoutSeconds = 120});
    };
    EXPECT_EQ(fetch("127.0.0.1", true).body, "news");
    EXPECT_THAT(fetch("elsewhere.example", true).error, HasSubstr("not trusted"));
    EXPECT_THAT(fetch("127.0.0.1", false).error, HasSubstr("not trusted"));
}

TEST_F(WebServer, ConnectionsThatEachBeginARequestLockNobodyOut) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    raiseOwnFileLimit();
    // One machine that keeps opening connections, each of which begins a request and goes no further.
    constexpr std::size_t kHeld = 1500;
    std::atomic<std::size_t> opened = 0;
    std::atomic<bool> ended = false;
    std::jthread flood([&](const std::stop_token& stop) {
        std::deque<std::unique_ptr<RawClient>> held;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end && opened < 20'000) {
            held.push_back(std::make_unique<RawClient>(m_server.port(), "127.0.0.2"));
            held.back()->send(kBeginning);
            ++opened;
            if (held.size() > kHeld) held.pop_front();
        }
        ended = true;
    });
    while (opened < kHeld && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const int answered = answeredOf(m_server.url() + "/news", 50, 10);
    flood.request_stop();
    EXPECT_EQ(answered, 50) << "of the honest players were answered while " << opened << " connections came in";
}

TEST_F(WebServer, RequestsThatPromiseABodyHoldNobodyUp) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    std::vector<std::unique_ptr<RawClient>> waiting;
    for (int i = 0; i < 48; ++i) {
        waiting.push_back(std::make_unique<RawClient>(m_server.port(), "127.0.0.2"));
        waiting.back()->send(std::string(kBeginning) + (i % 2 == 0
                                                            ? "Transfer-Encoding: chunked\r\n\r\n"
                                                            : "Expect: 100-continue\r\nContent-Length: 9\r\n\r\n"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(answeredOf(m_server.url() + "/news", 4, 8), 4);

    // Their time is up as it is for any request.
    expectAllHungUp(waiting);
}

TEST_F(WebServer, WhatFollowsARefusedRequestIsNeverRunAsOne) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    const std::string smuggled = "GET /news HTTP/1.1\r\nHost: a\r\n\r\n";
    const std::pair<const char*, std::string> cases[] = {
        {"a chunk too large",
         std::string(kBeginning) + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n" + smuggled},
        {"a body too large", std::string(kBeginning) + "Content-Length: 100000\r\n\r\n" + smuggled},
        {"a header block too large",
         "GET /missing HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(20'000, 'a') + "\r\n\r\n" + smuggled},
    };
    for (const auto& [what, request] : cases) {
        RawClient client(m_server.port());
        client.send(request);
        const std::string answer = client.receive(std::chrono::seconds(10), true);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 4")) << what;
        EXPECT_THAT(answer, testing::Not(HasSubstr("news"))) << what;
        EXPECT_TRUE(client.closed()) << what;
    }
}

TEST_F(WebServer, SlowClientsOverTlsHoldNobodyUp) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    const std::string pem = m_folder / "server.pem";
    test::writeCertificate(pem, "127.0.0.1");
    engine::setTrustedCertificates(pem);
    server::Server secure(
        {.dataDir = m_folder / "other", .assetsDir = m_options.assetsDir, .certFile = pem, .keyFile = pem});
    ASSERT_TRUE(secure.start());

    const auto context =
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // Each sends a byte of its request after the handshake, and then one more now and then.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::unique_ptr<RawTlsClient>> slow(24);
    {
        std::vector<std::jthread> trickles;
        for (auto& client : slow) {
            trickles.emplace_back([&](const std::stop_token& stop) {
                client = std::make_unique<RawTlsClient>(context.get(), secure.port(), "127.0.0.2");
                for (int round = 0; round < 80 && !stop.stop_requested(); ++round) {
                    client->send(round == 0 ? "P" : "a");
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(answeredOf(secure.url() + "/news", 4, 10), 4);
    }

    for (const auto& client : slow) EXPECT_TRUE(client->hungUpWithin(std::chrono::seconds(15)));
}

TEST_F(WebServer, KeepsAThousandConnectionsWithinTheUsualFileLimit) {
    engine::writeFile(m_options.assetsDir + "/site/news.html", "news");
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min<rlim_t>(1024, files.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &files);
    server::Server second({.dataDir = m_folder / "other", .assetsDir = m_options.assetsDir});
    ASSERT_TRUE(second.start());

    // Players behind a few shared addresses, each with a connection kept open.
    std::vector<std::unique_ptr<RawClient>> kept;
    for (int i = 0; i < 1000; ++i) {
        const std::string from = "127.0.1." + std::to_string(1 + i / 50);
        kept.push_back(std::make_unique<RawClient>(second.port(), from.c_str()));
        EXPECT_TRUE(kept.back()->connected()) << i;
    }
    for (std::size_t i = 0; i < kept.size(); i += 111) {
        kept[i]->send("GET /news HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_THAT(kept[i]->receive(std::chrono::seconds(5)), HasSubstr("200 OK")) << i;
    }
    EXPECT_EQ(answeredOf(second.url() + "/news", 4, 10), 4);
}

}  // namespace
