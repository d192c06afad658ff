#include "server/WebServer.h"

#include <httplib.h>

#include "engine/files/Disk.h"
#include "server/HttpServer.h"
#include "server/ScriptRunner.h"

namespace server {

namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t kMaxRequestBytes = 64 << 10;
/// Over plain HTTP, a request holds its thread while it is answered. Over HTTPS, a connection holds one while it is
/// open, and one download opens four.
constexpr std::size_t kThreads = 16;
/// An honest game sends its whole request at once; a slow link still sends the largest within this.
constexpr auto kRequestDeadline = std::chrono::seconds(5);
/// Over plain HTTP an idle connection holds no thread, so it may stay for a while.
constexpr time_t kIdleSeconds = 30;
constexpr std::size_t kMostConnections = 1000;
constexpr std::string_view kScripts = "/scripts/";
constexpr std::string_view kAssets = "/assets/";
constexpr const char* kHtml = "text/html; charset=utf-8";

void send(Response& response, const Reply& reply) {
    response.status = reply.httpStatus;
    response.set_content(reply.json, "application/json");
}

void runScript(ScriptRunner& scripts, const Request& request, Response& response, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) {
        return send(response, Reply::refusal({Status::BadRequest, "送信内容が正しくありません。"}));
    }
    // The library's own limit covers neither chunked nor compressed bodies.
    std::string body;
    const bool complete =
        read([&](const char* bytes, std::size_t size) { return body.append(bytes, size).size() <= kMaxRequestBytes; });
    if (!complete)
        return send(response, Reply::refusal({Status::TooLarge, "送信内容が大きすぎるか、途切れています。"}));
    send(response,
         scripts.run(request.path.substr(kScripts.size()), body, request.get_header_value("Idempotency-Key")));
}

const char* contentType(const std::string& name) {
    constexpr std::pair<const char*, const char*> kTypes[] = {
        {".html", kHtml}, {".css", "text/css"}, {".png", "image/png"}, {".jpg", "image/jpeg"}};
    for (const auto& [ending, type] : kTypes) {
        if (name.ends_with(ending)) return type;
    }
    return "application/octet-stream";
}

bool sendFile(Response& response, const std::string& folder, const std::string& name) {
    auto bytes = engine::staysInsideFolder(name) ? engine::readFile(folder + name) : std::nullopt;
    if (!bytes) return false;
    response.body = std::move(*bytes);
    response.set_header("Content-Type", contentType(name));
    return true;
}

bool sendAssetOrPage(Response& response, const std::string& assetsDir, const std::string& path) {
    if (path.starts_with(kAssets)) return sendFile(response, assetsDir + "/download/", path.substr(kAssets.size()));
    if (!path.starts_with('/')) return false;
    const std::string site = assetsDir + "/site/";
    const std::string page = path.substr(1, path.find_last_not_of('/'));
    return sendFile(response, site, page + ".html") || sendFile(response, site, path.substr(1));
}

/// Answers all but script calls, before the library would read a body or match a pattern against a long path.
bool answerUnlessScript(const std::string& assetsDir, const Request& request, Response& response) {
    constexpr std::size_t kMaxScriptPath = 64;
    if (request.method == "POST" && request.path.starts_with(kScripts) && request.path.size() <= kMaxScriptPath) {
        return false;
    }
    const bool reads = request.method == "GET" || request.method == "HEAD";
    if (!reads || !sendAssetOrPage(response, assetsDir, request.path)) {
        response.status = 404;
        response.set_content("<!DOCTYPE html><html lang=\"ja\"><body><h1>ページが見つかりません</h1></body></html>",
                             kHtml);
    }
    return true;
}

std::unique_ptr<httplib::Server> makeServer(const Options& options) {
    if (options.certFile.empty() && options.keyFile.empty()) {
        auto http = std::make_unique<HttpServer>(
            HttpServer::Limits{kThreads, kMaxRequestBytes, kRequestDeadline, kMostConnections});
        http->set_keep_alive_timeout(kIdleSeconds);
        return http;
    }
    auto https = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    https->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    https->set_keep_alive_timeout(2);
    return https;
}

}  // namespace

WebServer::WebServer(const Options& options, ScriptRunner& scripts) : m_options(options), m_http(makeServer(options)) {
    m_http->set_tcp_nodelay(true);
    m_http->set_keep_alive_max_count(100'000);
    m_http->set_payload_max_length(kMaxRequestBytes);
    // In place of the library's SO_REUSEPORT, with which a second server would silently share the port.
    m_http->set_socket_options([this](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = socket;
    });

    m_http->set_pre_routing_handler([this](const Request& request, Response& response) {
        using Result = httplib::Server::HandlerResponse;
        return answerUnlessScript(m_options.assetsDir, request, response) ? Result::Handled : Result::Unhandled;
    });
    m_http->Post("/scripts/[^]*",
                 [&scripts](const Request& request, Response& response, const httplib::ContentReader& read) {
                     runScript(scripts, request, response, read);
                 });
}

WebServer::~WebServer() {
    if (m_thread.joinable()) {
        m_http->stop();
        m_thread.join();
    } else if (m_socket >= 0) {
        ::close(m_socket);
    }
}

int WebServer::bind(std::string& error) {
    if (!m_http->is_valid()) {
        error = "cannot use the certificate \"" + m_options.certFile + "\" with the key \"" + m_options.keyFile + "\"";
        return 0;
    }
    int port = m_options.port;
    const bool bound =
        port == 0 ? (port = m_http->bind_to_any_port(m_options.host)) > 0 : m_http->bind_to_port(m_options.host, port);
    if (!bound) {
        m_socket = -1;
        error = "cannot listen on " + m_options.host + ":" + std::to_string(m_options.port) +
                " (is the port in use, or the address not this machine's?)";
        return 0;
    }
    // The library queues five connections; one more would wait a second for its retry.
    ::listen(m_socket, SOMAXCONN);
    return port;
}

void WebServer::serve() {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([this, ended] {
        m_http->listen_after_bind();
        *ended = true;
    });
    // Until then stop() would do nothing.
    while (!m_http->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace server
