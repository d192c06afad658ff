// The game's server under load: players who each sign up, log in and draw, all at once, on keep-alive connections
// to the real server on loopback, over HTTP and over HTTPS. The figure is the 95th percentile of every answer's wait.
#include <fmt/core.h>
#include <stdlib.h>

#include <barrier>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/Digest.h"
#include "core/Json.h"
#include "engine/net/HttpConnection.h"
#include "server/Server.h"
#include "tests/support/Certificate.h"
#include "tools/bench/Bench.h"

namespace {

constexpr int kPlayers = 100;
constexpr int kDraws = 5;
/// A request that takes longer spoils the run, which then ends.
constexpr double kRequestTimeoutSeconds = 30;
/// The cheapest offer of the first draw, and a companion that it may yield.
constexpr const char* kDraw = R"("type":0,"point":"30","num":1,"l0":"5")";

class Player {
public:
    Player(const std::string& url, int number) : m_url(url), m_loginId(engine::randomToken()), m_number(number) {}

    /// The time of each answer, in milliseconds.
    std::vector<double> play() {
        std::vector<double> waits;
        const auto call = [&](const char* script, const std::string& members) {
            waits.push_back(bench::milliseconds([&] { send(script, members); }));
        };
        call("signup.js", R"("os":"android","coin":0,"point":0,"free_point":300,"energy":15,"lgtime":0)");
        call("login.js", R"("point":300,"pvpchange":0,"lgtime":0)");
        for (int i = 0; i < kDraws; ++i) call("gacha.js", kDraw);
        m_connection.close();
        return waits;
    }

private:
    void send(const char* script, const std::string& members) {
        const std::string body = "{\"userId\":\"" + m_loginId + "\"," + members + "}";
        const engine::HttpResponse response =
            m_connection.perform({.method = engine::HttpRequest::Method::Post,
                                  .url = m_url + "/scripts/" + script,
                                  .headers = {{"Idempotency-Key", fmt::format("{}-{}", m_number, ++m_requests)}},
                                  .body = body,
                                  .timeoutSeconds = kRequestTimeoutSeconds});
        if (!response.ok()) {
            throw std::runtime_error(fmt::format("{} answered {} {}{}", script, response.status, response.error,
                                                 response.body.substr(0, 200)));
        }
    }

    const std::string m_url;
    const std::string m_loginId;
    const int m_number;
    int m_requests = 0;
    engine::HttpConnection m_connection;
};

double serverP95(bool secure) {
    char folderName[] = "/tmp/soul-capsule-bench-XXXXXX";
    if (!mkdtemp(folderName)) throw std::runtime_error("cannot make a folder for the accounts");
    const std::filesystem::path folder = folderName;
    struct Remover {
        std::filesystem::path folder;
        ~Remover() { std::filesystem::remove_all(folder); }
    } remover{folder};

    server::Options options{.dataDir = folder / "data"};
    if (secure) {
        options.certFile = folder / "certificate.pem";
        options.keyFile = folder / "key.pem";
        test::writeCertificate(options.certFile, "127.0.0.1", options.keyFile);
        engine::setTrustedCertificates(options.certFile);
    }
    server::Server server(options);
    std::string error;
    if (!server.start(&error)) throw std::runtime_error(error);

    std::vector<double> waits;
    std::mutex waitsMutex;
    std::string failure;
    std::barrier start(kPlayers);
    {
        std::vector<std::jthread> players;
        for (int number = 0; number < kPlayers; ++number) {
            players.emplace_back([&, number] {
                Player player(server.url(), number);
                start.arrive_and_wait();
                try {
                    const std::vector<double> own = player.play();
                    const std::lock_guard lock(waitsMutex);
                    waits.insert(waits.end(), own.begin(), own.end());
                } catch (const std::exception& fault) {
                    const std::lock_guard lock(waitsMutex);
                    failure = fault.what();
                }
            });
        }
    }
    if (!failure.empty()) throw std::runtime_error(failure);
    return bench::percentile(waits, 95);
}

const bench::Figure kServerP95("server_p95_ms", 100, [] { return serverP95(false); });
/// Each player's first answer also waits for its TLS handshake, of which a hundred come at once.
const bench::Figure kServerTlsP95("server_tls_p95_ms", 300, [] { return serverP95(true); });

}  // namespace
