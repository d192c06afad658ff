#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/files/Disk.h"
#include "engine/net/HttpConnection.h"
#include "tests/support/ServerFixture.h"

namespace {

using testing::HasSubstr;
using WebServer = test::ServerFixture;

template <typename T, typename Free>
auto owned(T* object, Free free) {
    return std::unique_ptr<T, Free>(object, free);
}

/// One PEM file that holds a self-signed certificate for the host, and its key.
void writeCertificate(const std::string& path, const char* host) {
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const auto file = owned(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

/// A client that sends what it is told, as slowly as it likes.
class RawClient {
public:
    explicit RawClient(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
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

private:
    int m_socket;
    bool m_closed = false;
};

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
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (const auto& client : slow) {
        client->receive(
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now()), true);
        EXPECT_TRUE(client->closed());
    }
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
        writeCertificate(pem, certifiedHost);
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

}  // namespace
