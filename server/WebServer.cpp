#include "server/WebServer.h"

#include "core/Disk.h"
#include "server/HttpServer.h"
#include "server/ScriptRunner.h"

namespace server {

namespace {

constexpr std::size_t kMaxRequestBytes = 64 << 10;
constexpr std::size_t kMaxHeaderBytes = 16 << 10;
/// Read and write every connection; a TLS handshake is the most of their work.
constexpr std::size_t kThreads = 4;
/// Answer the requests. The scripts take their turns at the accounts, and a download reads its file meanwhile.
constexpr std::size_t kWorkers = 16;
/// An honest game sends its whole request at once; a slow link still sends the largest within this.
constexpr auto kRequestDeadline = std::chrono::seconds(5);
/// An idle connection holds no thread, so it may stay for a while.
constexpr auto kIdleTimeout = std::chrono::seconds(30);
/// A download to a slow link takes long, but one that takes nothing for this long has gone.
constexpr auto kWriteStall = std::chrono::seconds(20);
constexpr std::size_t kMostConnections = 4096;
/// A game downloads on four connections at once, and many players on mobile networks share an address.
constexpr std::size_t kConnectionsPerAddress = 256;
constexpr std::string_view kScripts = "/scripts/";
constexpr std::string_view kAssets = "/assets/";
constexpr const char* kHtml = "text/html; charset=utf-8";

WebAnswer sent(const Reply& reply) {
    return {.status = reply.httpStatus, .contentType = "application/json", .body = reply.json};
}

const char* contentType(const std::string& name) {
    constexpr std::pair<const char*, const char*> kTypes[] = {
        {".html", kHtml}, {".css", "text/css"}, {".png", "image/png"}, {".jpg", "image/jpeg"}};
    for (const auto& [ending, type] : kTypes) {
        if (name.ends_with(ending)) return type;
    }
    return "application/octet-stream";
}

bool sendFile(WebAnswer& answer, const std::string& folder, const std::string& name) {
    auto bytes = engine::staysInsideFolder(name) ? engine::readFile(folder + name) : std::nullopt;
    if (!bytes) return false;
    answer.body = std::move(*bytes);
    answer.contentType = contentType(name);
    return true;
}

bool sendAssetOrPage(WebAnswer& answer, const std::string& assetsDir, const std::string& path) {
    if (path.starts_with(kAssets)) return sendFile(answer, assetsDir + "/download/", path.substr(kAssets.size()));
    if (!path.starts_with('/')) return false;
    const std::string site = assetsDir + "/site/";
    const std::string page = path.substr(1, path.find_last_not_of('/'));
    return sendFile(answer, site, page + ".html") || sendFile(answer, site, path.substr(1));
}

WebAnswer answer(ScriptRunner& scripts, const std::string& assetsDir, const WebRequest& request) {
    constexpr std::size_t kMaxScriptPath = 64;
    if (request.method == "POST" && request.path.starts_with(kScripts) && request.path.size() <= kMaxScriptPath) {
        if (request.header("Content-Type").starts_with("multipart/form-data")) {
            return sent(Reply::refusal({Status::BadRequest, "送信内容が正しくありません。"}));
        }
        return sent(scripts.run(request.path.substr(kScripts.size()), request.body, request.header("Idempotency-Key")));
    }
    WebAnswer page;
    const bool reads = request.method == "GET" || request.method == "HEAD";
    if (!reads || !sendAssetOrPage(page, assetsDir, request.path)) {
        page = {.status = 404,
                .contentType = kHtml,
                .body = "<!DOCTYPE html><html lang=\"ja\"><body><h1>ページが見つかりません</h1></body></html>"};
    }
    return page;
}

}  // namespace

WebServer::WebServer(const Options& options, ScriptRunner& scripts)
    : m_options(options),
      m_http(std::make_unique<HttpServer>(
          HttpServer::Settings{
              .threads = kThreads,
              .workers = kWorkers,
              .headerBytes = kMaxHeaderBytes,
              .bodyBytes = kMaxRequestBytes,
              .tooLarge = sent(Reply::refusal({Status::TooLarge, "送信内容が大きすぎます。"})),
              .requestDeadline = kRequestDeadline,
              .idleTimeout = kIdleTimeout,
              .writeStall = kWriteStall,
              .connections = kMostConnections,
              .connectionsPerAddress = kConnectionsPerAddress,
          },
          [&scripts, assetsDir = options.assetsDir](const WebRequest& request) {
              return answer(scripts, assetsDir, request);
          })) {}

WebServer::~WebServer() = default;

int WebServer::bind(std::string& error) {
    const bool secure = !m_options.certFile.empty() || !m_options.keyFile.empty();
    if (secure && !m_http->useCertificate(m_options.certFile, m_options.keyFile, error)) return 0;
    return m_http->bind(m_options.host, m_options.port, error);
}

void WebServer::serve() {
    m_http->serve();
}

}  // namespace server
