// HTTP and HTTPS off the main thread. Certificates are checked; plain HTTP goes to loopback only, unless allowed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "application/json";
    /// The longest wait for the connection, and for each further part of the answer.
    double timeoutSeconds = 15;
    std::size_t maxAnswerBytes = 64 << 20;
    /// When set, the body of a successful answer is handed over here in parts instead of being kept, and
    /// `maxAnswerBytes` bounds only other answers. Returning false ends the transfer.
    std::function<bool(std::string_view)> receiveBody;
};

struct HttpResponse {
    /// 0 when no answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Each owner has its own; an idle one costs nothing. Call it from the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using TransferId = int;

    HttpClient();
    /// Cancels everything, without waiting for slow servers.
    ~HttpClient();

    /// `done` runs once, on the main thread and never inside this call, unless the transfer is cancelled first.
    /// It may destroy the client.
    TransferId send(HttpRequest request, Callback done);
    TransferId get(const std::string& url, Callback done) { return send({.url = url}, std::move(done)); }
    void cancel(TransferId id);
    void cancelAll();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

/// Lets plain HTTP reach other machines too (`--allow-http`).
void allowPlainHttp(bool allowed);
/// A PEM file of the certificates to trust in place of the system's; "" goes back to those.
void setTrustedCertificates(const std::string& pemFile);

/// Whether any transfer or asset download of this process has yet to post its answer to the main thread.
bool transfersInFlight();
/// Blocks until none has; false if that takes longer than `seconds` of real time. runPostedWork() then delivers them.
bool waitForTransfers(double seconds);

/// Percent-encodes all but letters, digits, "-._~" and "/".
std::string encodeUrlPath(std::string_view path);

}  // namespace engine
