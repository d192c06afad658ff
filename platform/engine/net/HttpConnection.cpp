/*
 * Performs blocking requests with cpp-httplib and lets another thread break them off. perform
 * parses the address, reuses or makes a client for its origin, and collects the answer or streams
 * it to the caller. The client reports the sockets it opens to watchSocket, which keeps a
 * duplicate that abort can shut down while perform is blocked. Process-wide settings and the count
 * of running transfers sit in s_network, guarded by its mutex.
 */
#include "engine/net/HttpConnection.h"

#include <httplib.h>

#include <charconv>
#include <condition_variable>
#include <optional>

namespace engine {

namespace {

struct Network {
    std::mutex mutex;
    std::condition_variable idle;
    int transfers = 0;
    bool plainHttpAllowed = false;
    std::string trustedCertificates;
};

Network s_network;

struct Url {
    bool secure = false;
    std::string origin;
    std::string host;
    int port = 0;
    std::string path;
};

// With localhost:8080/a?b#c after the scheme, the host is localhost, the port 8080 and the path
// /a?b; the fragment is dropped. An address without a path gets "/".
std::optional<Url> parseUrl(const std::string& text) {
    Url url;
    url.secure = text.starts_with("https://");
    if (!url.secure && !text.starts_with("http://")) return std::nullopt;
    // The path is sent unescaped, so a space or line break must not get into the request line. As
    // unsigned char, bytes above 0x7f count as large and pass.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return std::nullopt;

    const std::size_t hostAt = text.find("//") + 2;
    const std::size_t pathAt = std::min(text.find_first_of("/?#", hostAt), text.size());
    url.origin = text.substr(0, pathAt);
    url.host = url.origin.substr(hostAt);
    url.path = text.substr(pathAt, text.find('#') - pathAt);
    if (!url.path.starts_with('/')) url.path.insert(0, 1, '/');

    url.port = url.secure ? 443 : 80;
    // A colon inside brackets belongs to an IPv6 address: [::1] has no port, while [::1]:8080 has
    // one. All that follows the colon must be a number, so "80x" and an empty port fail.
    if (const std::size_t colon = url.host.rfind(':'); colon != text.npos && !url.host.ends_with(']')) {
        const char* end = url.host.data() + url.host.size();
        const auto [last, error] = std::from_chars(url.host.data() + colon + 1, end, url.port);
        if (error != std::errc() || last != end || url.port < 1 || url.port > 65535) return std::nullopt;
        url.host.resize(colon);
    }
    if (url.host.starts_with('[') && url.host.ends_with(']')) url.host = url.host.substr(1, url.host.size() - 2);
    if (url.host.empty() || url.host.find('@') != text.npos) return std::nullopt;
    return url;
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "::1";
}

/// Null when the address is one that plain HTTP may not reach.
std::unique_ptr<httplib::ClientImpl> makeClient(const Url& url) {
    // The settings are read only here, so a client that perform reuses keeps those it was made
    // with.
    const std::lock_guard lock(s_network.mutex);
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.secure) {
        client = std::make_unique<httplib::SSLClient>(url.host, url.port);
        client->enable_server_certificate_verification(true);
        if (!s_network.trustedCertificates.empty()) client->set_ca_cert_path(s_network.trustedCertificates);
    } else if (s_network.plainHttpAllowed || isLoopback(url.host)) {
        client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
    } else {
        return nullptr;
    }
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_url_encode(false);
    return client;
}

httplib::Request toRequest(const HttpRequest& request, const Url& url) {
    httplib::Request wire;
    wire.method = request.method == HttpRequest::Method::Post ? "POST" : "GET";
    wire.path = url.path;
    for (const auto& [name, value] : request.headers) wire.set_header(name, value);
    if (request.method == HttpRequest::Method::Post) {
        wire.set_header("Content-Type", request.contentType);
        wire.body = request.body;
    }
    return wire;
}

std::string describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
        case httplib::Error::ConnectionTimeout: return "cannot connect to the server";
        case httplib::Error::SSLServerVerification: return "the server's certificate is not trusted";
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLLoadingCerts: return "cannot set up a secure connection";
        case httplib::Error::Canceled: return "the answer is too large";
        default: return "the connection was cut or timed out";
    }
}

}  // namespace

HttpConnection::HttpConnection() = default;

HttpConnection::~HttpConnection() {
    close();
}

HttpResponse HttpConnection::perform(const HttpRequest& request) {
    const auto url = parseUrl(request.url);
    if (!url) return {.error = "not an HTTP address: " + request.url};
    // The lock ends with this statement, since abort needs the mutex while the request below
    // blocks.
    if (const std::lock_guard lock(m_mutex); m_aborted) return {.error = "cancelled"};
    if (!m_client || url->origin != m_origin) {
        m_origin = url->origin;
        m_client = makeClient(*url);
        if (!m_client) return {.error = "plain HTTP is allowed to this machine only: " + m_origin};
        // This runs for a new socket before it connects, so that abort can also reach a connect or
        // handshake.
        m_client->set_socket_options([this](int socket) { watchSocket(socket); });
    }
    const std::chrono::duration<double> timeout(request.timeoutSeconds);
    m_client->set_connection_timeout(timeout);
    m_client->set_read_timeout(timeout);
    m_client->set_write_timeout(timeout);

    std::string body;
    bool streamed = false;
    httplib::Request wire = toRequest(request, *url);
    wire.response_handler = [&](const httplib::Response& head) {
        // Decided once the status is known, so the body of an error answer goes to `body` under
        // the size limit and not to the caller's receiver.
        streamed = request.receiveBody && head.status >= 200 && head.status < 300;
        return true;
    };
    wire.content_receiver = [&](const char* bytes, std::size_t size, std::uint64_t, std::uint64_t) {
        if (streamed) return request.receiveBody({bytes, size});
        body.append(bytes, size);
        return body.size() <= request.maxAnswerBytes;
    };
    httplib::Response answer;
    httplib::Error error = httplib::Error::Success;
    if (!m_client->send(wire, answer, error)) {
        // A failed exchange can leave part of an answer on the connection, so the next request
        // must start on a new one.
        close();
        return {.error = describe(error)};
    }
    return {.status = answer.status, .body = std::move(body)};
}

void HttpConnection::close() {
    m_client.reset();
    watchSocket(-1);
}

void HttpConnection::abort() {
    const std::lock_guard lock(m_mutex);
    m_aborted = true;
    // Shut down but not closed: this ends the connection for both descriptors and wakes a blocked
    // read, while the number stays taken until watchSocket closes it.
    if (m_socket >= 0) ::shutdown(m_socket, SHUT_RDWR);
}

// The library's own stop() waits for a connect or handshake to finish. A duplicate of the socket can be shut down
// at any moment, and its number cannot have gone to another file meanwhile.
void HttpConnection::watchSocket(int socket) {
    const std::lock_guard lock(m_mutex);
    if (m_socket >= 0) ::close(m_socket);
    m_socket = socket >= 0 ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
    // An abort that came before this socket was known had nothing to shut down, so it is caught up
    // here.
    if (m_aborted && m_socket >= 0) ::shutdown(m_socket, SHUT_RDWR);
}

std::jthread startTransferThread(std::function<void()> work) {
    const std::lock_guard lock(s_network.mutex);
    // Counted before the thread exists, so that no started transfer goes uncounted for a moment.
    ++s_network.transfers;
    return std::jthread([work = std::move(work)] {
        // Writing to a connection that the server has closed must be an error, not the end of the process.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        work();
        // The count falls only after work() has returned. HttpClient's work has posted its answer
        // by then, so whoever waitForTransfers wakes finds it queued.
        const std::lock_guard finished(s_network.mutex);
        --s_network.transfers;
        s_network.idle.notify_all();
    });
}

void allowPlainHttp(bool allowed) {
    const std::lock_guard lock(s_network.mutex);
    s_network.plainHttpAllowed = allowed;
}

void setTrustedCertificates(const std::string& pemFile) {
    const std::lock_guard lock(s_network.mutex);
    s_network.trustedCertificates = pemFile;
}

bool transfersInFlight() {
    const std::lock_guard lock(s_network.mutex);
    return s_network.transfers > 0;
}

bool waitForTransfers(double seconds) {
    std::unique_lock lock(s_network.mutex);
    return s_network.idle.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [] { return s_network.transfers == 0; });
}

}  // namespace engine
