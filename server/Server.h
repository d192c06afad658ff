// The game's server: scripts, asset downloads and web pages on one port. It runs on threads of its own, alone
// (soul-capsule-server) or inside the game's process.
#pragma once

#include <memory>
#include <string>

namespace server {

/// What a new account opens with, whatever its sign-up asks for.
struct StartingAmounts {
    int coins = 0;
    int paidStones = 0;
    int freeStones = 300;
    int energy = 15;
};

struct Options {
    /// Where the accounts are kept; created if need be.
    std::string dataDir;
    /// Holds "download/" and "site/". Empty means the assets installed beside the program.
    std::string assetsDir;
    std::string host = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;
    /// PEM files; with both, the server speaks HTTPS.
    std::string certFile;
    std::string keyFile;
    bool debugScripts = false;
    StartingAmounts starting;
};

class Server {
public:
    explicit Server(Options options);
    ~Server();

    /// Returns once requests are being taken, or false with the reason in `error`.
    /// A server that is started again comes back on the port it had.
    bool start(std::string* error = nullptr);
    /// Lets the scripts that are running finish.
    void stop();
    bool isRunning() const;

    int port() const;
    /// Such as "http://127.0.0.1:40123", with no slash at the end.
    std::string url() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace server
