#include "server/Server.h"

#include "engine/files/Disk.h"
#include "engine/files/FileSearch.h"
#include "server/ScriptRunner.h"
#include "server/WebServer.h"

namespace server {

struct Server::State {
    Options options;
    std::unique_ptr<ScriptRunner> scripts;
    std::unique_ptr<WebServer> web;

    bool start(std::string& error) {
        if (!engine::createFolders(options.dataDir)) {
            error = "cannot create the data folder \"" + options.dataDir + "\"";
            return false;
        }
        scripts = std::make_unique<ScriptRunner>(options.assetsDir + "/download/master.db", options.debugScripts);
        if (!scripts->open(options.dataDir + "/accounts.db", error)) return false;

        web = std::make_unique<WebServer>(options, *scripts);
        const int port = web->bind(error);
        if (port == 0) return false;
        options.port = port;
        web->serve();
        return true;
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
    std::string host = options.host == "0.0.0.0" ? "127.0.0.1" : options.host == "::" ? "::1" : options.host;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return (options.certFile.empty() ? "http://" : "https://") + host + ":" + std::to_string(options.port);
}

}  // namespace server
