// HTTP and HTTPS on one event-driven front: a few threads read and write every connection without waiting on any,
// and answer each whole request in turn. Slow clients, idle ones and floods from one address hold nobody else up.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct WebRequest {
    /// The address it came from, as the limits of one client count it: an IPv4 address, or an IPv6 /64.
    std::string client;
    std::string method;
    /// Percent-decoded, without the query.
    std::string path;
    /// Those of the header alone: a trailer's fields are never taken for them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The first header of the name, whatever its case; empty when there is none.
    std::string header(std::string_view name) const;
};

struct WebAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
    /// When set, the body is this file's, sent from the disk a piece at a time; one that cannot be opened is answered
    /// 404.
    std::string file;
};

class HttpServer {
public:
    using Clock = std::chrono::steady_clock;
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    struct Settings {
        /// That read and write every connection.
        std::size_t threads;
        /// That answer requests, one at a time each.
        std::size_t workers;
        /// The request line and the header block, and the chunks' extensions and trailers with them.
        std::size_t headerBytes;
        /// Of a request's body, however it is sent. A larger one is answered with `tooLarge`, and the connection
        /// is closed, so that nothing of its rest is read as a request.
        std::size_t bodyBytes;
        WebAnswer tooLarge;
        /// From the first byte of a request, or of the TLS handshake, to the last of its body.
        Clock::duration requestDeadline;
        /// How long a kept connection waits for its next request.
        Clock::duration idleTimeout;
        /// How long an answer may go without a byte of it being taken.
        Clock::duration writeStall;
        /// Every connection at once; the open-file limit may lower it.
        std::size_t connections;
        /// From one client address (an IPv6 /64 counts as one).
        std::size_t connectionsPerAddress;
    };

    /// Raises the soft limit of open files to the hard one.
    HttpServer(const Settings& settings, Handler handler);
    /// Stops taking connections, sends the answers of the requests that are being answered, and closes every
    /// connection.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// PEM files of the certificate chain and of its key; from then on the server speaks HTTPS alone.
    bool useCertificate(const std::string& certFile, const std::string& keyFile, std::string& error);
    /// Takes the port, or a free one when it is 0, and returns its number; 0 on failure.
    int bind(const std::string& host, int port, std::string& error);
    /// Starts the threads; requests are taken once it returns.
    void serve();

    /// After the open-file limit has had its say.
    std::size_t mostConnections() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace server
