// The HTTP side of the server: POST /scripts/<name>, GET /assets/<name> and the web pages.
#pragma once

#include <memory>
#include <string>

#include "server/Server.h"

namespace server {

class HttpServer;
class ScriptRunner;

class WebServer {
public:
    WebServer(const Options& options, ScriptRunner& scripts);
    /// Waits for the requests that are being answered.
    ~WebServer();

    /// Takes the port of the options, or a free one, and returns its number; 0 on failure.
    int bind(std::string& error);
    /// Returns once requests are being taken.
    void serve();

private:
    const Options m_options;
    std::unique_ptr<HttpServer> m_http;
};

}  // namespace server
