/*
 * Puts the server together from the script runner, the web server and the relay, and takes it down
 * again. They start in that order, since the web server calls the runner and the relay listens on
 * UDP under the web server's port number. If a step fails, whatever had started is stopped.
 */
#include "server/Server.h"

#include "core/Disk.h"
#include "core/FileSearch.h"
#include "server/ScriptRunner.h"
#include "server/WebServer.h"
#include "server/relay/Relay.h"

namespace server {

struct Server::State {
    Options options;
    std::unique_ptr<ScriptRunner> scripts;
    std::unique_ptr<WebServer> web;
    std::unique_ptr<Relay> relay;

    bool start(std::string& error) {
        if (!engine::createFolders(options.dataDir)) {
            error = "cannot create the data folder \"" + options.dataDir + "\"";
            return false;
        }
        scripts = std::make_unique<ScriptRunner>(options.assetsDir + "/download/master.db", options.debugScripts,
                                                 options.starting);
        if (!scripts->open(options.dataDir + "/accounts.db", error)) return false;

        // The relay needs the web server's port number for UDP, where a freely picked one may be taken.
        for (int attempts = options.port == 0 ? 10 : 1; attempts > 0; --attempts) {
            // With port 0, each round makes a new web server and picks again: if TCP 40123 is free
            // but UDP 40123 is taken, up to nine more picks follow. A fixed port gets one try.
            web = std::make_unique<WebServer>(options, *scripts);
            const int port = web->bind(error);
            if (port == 0) return false;
            web->serve();
            // The relay speaks IPv4 only.
            const std::string relayHost = options.host == "::"    ? "0.0.0.0"
                                          : options.host == "::1" ? "127.0.0.1"
                                                                  : options.host;
            relay = Relay::start(relayHost, port);
            if (relay) {
                // Kept so that a restart asks for this same port, and port() and url() report the
                // real one.
                options.port = port;
                return true;
            }
            error = "cannot listen on UDP " + relayHost + ":" + std::to_string(port);
        }
        return false;
    }
};

Server::Server(Options options) : m_state(std::make_unique<State>()) {
    if (options.assetsDir.empty()) options.assetsDir = engine::installedAssetFolder();
    m_state->options = std::move(options);
}

Server::~Server() {
    stop();
}

bool Server::start(std::string* error) {
    std::string problem;
    if (isRunning() || m_state->start(problem)) return true;
    stop();
    if (error) *error = problem;
    return false;
}

void Server::stop() {
    // The order matters: requests still being answered use the scripts, so the runner goes only
    // after the web server has waited for them.
    m_state->relay.reset();
    m_state->web.reset();
    m_state->scripts.reset();
}

bool Server::isRunning() const {
    return m_state->web != nullptr;
}

int Server::port() const {
    return m_state->options.port;
}

std::string Server::url() const {
    const Options& options = m_state->options;
    // A wildcard address is no destination, so the loopback address stands in. IPv6 needs
    // brackets: "::" with port 8080 gives "[::1]:8080".
    std::string host = options.host == "0.0.0.0" ? "127.0.0.1" : options.host == "::" ? "::1" : options.host;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return (options.certFile.empty() ? "http://" : "https://") + host + ":" + std::to_string(options.port);
}

}  // namespace server
