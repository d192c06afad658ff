// The blocking side of HTTP, for the worker threads of HttpClient and AssetUpdater.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

namespace httplib {
class ClientImpl;
}

namespace engine {

/// Stays connected between requests to the same server.
class HttpConnection {
public:
    HttpConnection();
    ~HttpConnection();

    HttpResponse perform(const HttpRequest& request);
    /// Hangs up, so that the server need not keep watching an idle connection.
    void close();
    /// From any thread: fails the request in progress, and all later ones, at once.
    void abort();

private:
    void watchSocket(int socket);

    std::unique_ptr<httplib::ClientImpl> m_client;
    std::string m_origin;
    std::mutex m_mutex;
    int m_socket = -1;
    bool m_aborted = false;
};

/// Runs `work` on a thread that counts as a transfer in flight until it returns.
std::jthread startTransferThread(std::function<void()> work);

}  // namespace engine
