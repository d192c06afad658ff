/*
 * Runs each request on a thread of its own and brings the answer back through work posted to the
 * main thread. send puts a Transfer into the shared state's map; its thread performs the request,
 * hangs up and posts finish, which takes the Transfer out and calls back. The posted work holds
 * only a weak pointer, so an answer that arrives after the client has gone is dropped.
 */
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

#include <map>

#include "core/MainThread.h"
#include "engine/net/HttpConnection.h"

namespace engine {

namespace {

struct Transfer {
    // Makes a blocked perform return, since destroying `thread` comes next and joins it.
    ~Transfer() { connection.abort(); }

    HttpClient::Callback done;
    HttpConnection connection;
    // Last, so that it is joined before the connection goes.
    std::jthread thread;
};

}  // namespace

struct HttpClient::State {
    std::map<TransferId, Transfer> transfers;
    TransferId lastId = 0;

    void finish(TransferId id, const HttpResponse& response) {
        // Extracting first lets the callback destroy the client or cancel this id; an id cancelled
        // earlier yields an empty node and no callback.
        const auto finished = transfers.extract(id);
        if (finished && finished.mapped().done) finished.mapped().done(response);
    }
};

HttpClient::HttpClient() : m_state(std::make_shared<State>()) {}

HttpClient::~HttpClient() {
    cancelAll();
}

HttpClient::TransferId HttpClient::send(HttpRequest request, Callback done) {
    const TransferId id = ++m_state->lastId;
    // Neither later insertions nor extract move a map element, so the thread's reference holds
    // until it has been joined.
    Transfer& transfer = m_state->transfers[id];
    transfer.done = std::move(done);
    transfer.thread = startTransferThread([&transfer, id, request = std::move(request), weak = std::weak_ptr(m_state)] {
        HttpResponse response = transfer.connection.perform(request);
        transfer.connection.close();
        postToMainThread([weak, id, response = std::move(response)] {
            if (const auto state = weak.lock()) state->finish(id, response);
        });
    });
    return id;
}

// A callback's captures may own this client, so transfers leave the map before they are destroyed.
void HttpClient::cancel(TransferId id) {
    const auto cancelled = m_state->transfers.extract(id);
}

void HttpClient::cancelAll() {
    std::map<TransferId, Transfer> cancelled;
    cancelled.swap(m_state->transfers);
}

std::string encodeUrlPath(std::string_view path) {
    std::string encoded;
    for (char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~/").find(c) != std::string_view::npos;
        // The cast keeps bytes above 0x7f positive: é in UTF-8 becomes %C3%A9.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine
