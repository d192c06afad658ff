// Asio puts a fence around a handler that it runs at once, which the thread sanitizer cannot follow; the fence orders
// nothing that the locks around it do not already.
#pragma GCC diagnostic ignored "-Wtsan"

#include "server/HttpServer.h"

#include <openssl/ssl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <cerrno>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace server {

namespace {

namespace net = boost::asio;
namespace ssl = net::ssl;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;
using ErrorCode = boost::system::error_code;

/// Open files kept back from connections: the accounts, the assets being read, the relay, the log.
constexpr std::size_t kFilesOfOurOwn = 256;
/// After a refused request, how much more is read and thrown away, and for how long, so that the refusal reaches a
/// client that is still sending instead of being lost to a reset.
constexpr std::size_t kMostDiscardedBytes = 64 << 10;
constexpr auto kDiscardTime = std::chrono::seconds(1);
/// Of a request that begins on a connection with nothing in hand.
constexpr std::size_t kFirstRead = 4096;

/// The soft limit afterwards.
std::size_t raiseOpenFileLimit() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return 1024;
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    return files.rlim_cur == RLIM_INFINITY ? std::numeric_limits<std::size_t>::max() : files.rlim_cur;
}

std::size_t connectionsWithin(std::size_t openFiles) {
    return openFiles > 2 * kFilesOfOurOwn ? openFiles - kFilesOfOurOwn : openFiles / 2;
}

/// What the per-address limit counts as one client: an IPv4 address, or the /64 of an IPv6 one, which a single
/// machine usually holds whole.
std::string clientOf(const net::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const net::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
    net::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return net::ip::address_v6(bytes).to_string() + "/64";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A '+' stays itself, as it does in a path; a '%' without two hex digits after it too.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low < 0) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

bool isHttpError(const ErrorCode& error) {
    return error.category() == ErrorCode(http::error::bad_method).category();
}

}  // namespace

std::string WebRequest::header(std::string_view name) const {
    const auto sameName = [&](const auto& header) {
        return std::ranges::equal(header.first, name,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    const auto found = std::ranges::find_if(headers, sameName);
    return found == headers.end() ? std::string() : found->second;
}

namespace {

/// What the list of places needs of a connection.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::string client) : client(std::move(client)) {}
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// From any thread.
    virtual void close() = 0;

    const std::string client;
    /// Between requests, including before the first: nothing of a request has come in.
    std::atomic<bool> idle = true;
    std::atomic<HttpServer::Clock::rep> idleSince = HttpServer::Clock::now().time_since_epoch().count();
};

/// Every open connection, by client. A newcomer whose client holds its share takes the place of that client's
/// longest idle connection, or is turned away; when every place is taken, the client that holds the most makes way.
/// Either way a flood only ever gives up its own places.
class Places {
public:
    Places(std::size_t most, std::size_t perClient) : m_most(most), m_perClient(perClient) {}

    bool admit(const std::shared_ptr<Connection>& newcomer) {
        std::shared_ptr<Connection> evicted;
        {
            const std::lock_guard lock(m_mutex);
            std::vector<Place>& own = m_byClient[newcomer->client];
            if (own.size() >= m_perClient) {
                evicted = takeIdlest(own, true);
            } else if (m_count >= m_most) {
                const auto largest =
                    std::ranges::max_element(m_byClient, {}, [](const auto& entry) { return entry.second.size(); });
                const bool isOwn = &largest->second == &own;
                evicted = takeIdlest(largest->second, isOwn);
                if (!isOwn && largest->second.empty()) m_byClient.erase(largest);
            }
            if (own.size() >= m_perClient || m_count >= m_most) {
                if (own.empty()) m_byClient.erase(newcomer->client);
                return false;
            }
            own.push_back({newcomer.get(), newcomer});
            ++m_count;
        }
        if (evicted) evicted->close();
        return true;
    }

    void leave(const Connection& connection) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_byClient.find(connection.client);
        if (found == m_byClient.end()) return;
        std::vector<Place>& places = found->second;
        const auto place = std::ranges::find(places, &connection, &Place::connection);
        if (place == places.end()) return;
        places.erase(place);
        --m_count;
        if (places.empty()) m_byClient.erase(found);
    }

private:
    struct Place {
        const Connection* connection;
        std::weak_ptr<Connection> owner;
    };

    /// Takes the longest idle of the places off the list; or, unless `idleOnly`, the oldest. A connection on the
    /// list is alive, or waits in its destructor to leave it, so its fields can be read here; but no reference to
    /// one may end while the lock is held, for the connection would wait on it.
    std::shared_ptr<Connection> takeIdlest(std::vector<Place>& places, bool idleOnly) {
        auto chosen = places.end();
        for (auto place = places.begin(); place != places.end(); ++place) {
            if (!place->connection->idle) continue;
            if (chosen == places.end() || place->connection->idleSince < chosen->connection->idleSince) chosen = place;
        }
        if (chosen == places.end() && !idleOnly) chosen = places.begin();
        if (chosen == places.end()) return nullptr;
        std::shared_ptr<Connection> connection = chosen->owner.lock();
        places.erase(chosen);
        --m_count;
        return connection;
    }

    const std::size_t m_most;
    const std::size_t m_perClient;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::vector<Place>> m_byClient;
    std::size_t m_count = 0;
};

using Response = http::response<http::string_body>;

/// One connection, over plain TCP or TLS. Everything it does runs on its own strand, one step at a time.
template <typename Stream>
class Session final : public Connection {
public:
    static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket>;

    /// `streamMade` makes the stream: the socket, and for TLS its context.
    template <typename... Made>
    Session(const HttpServer::Settings& settings, const HttpServer::Handler& handler, net::thread_pool& workers,
            Places& places, std::string client, Made&&... streamMade)
        : Connection(std::move(client)),
          m_settings(settings),
          m_handler(handler),
          m_workers(workers),
          m_places(places),
          m_stream(std::forward<Made>(streamMade)...),
          m_timer(socket().get_executor()) {}

    ~Session() override { m_places.leave(*this); }

    void start() {
        if constexpr (kTls) {
            // Nothing is held in TLS yet, so the wait sees the first byte of the handshake.
            startIdling();
            socket().async_wait(tcp::socket::wait_read, [self = shared()](const ErrorCode& error) {
                if (error) return self->end();
                self->firstByte();
                self->m_stream.async_handshake(ssl::stream_base::server, [self](const ErrorCode& shaken) {
                    if (shaken) return self->end();
                    self->awaitRequest();
                });
            });
        } else {
            awaitRequest();
        }
    }

    void close() override {
        net::post(socket().get_executor(), [self = shared()] { self->end(); });
    }

private:
    tcp::socket& socket() {
        if constexpr (kTls) {
            return m_stream.next_layer();
        } else {
            return m_stream;
        }
    }

    std::shared_ptr<Session> shared() { return std::static_pointer_cast<Session>(shared_from_this()); }

    /// Hangs up once the time is up. The timer is only set again to ring sooner: one that rings before the time
    /// waits on, which spares a request most of the timer's work.
    void arm(HttpServer::Clock::duration patience) {
        m_due = HttpServer::Clock::now() + patience;
        if (!m_timerSet || m_timer.expiry() > m_due) setTimer();
    }

    /// While a request is being answered, it has no deadline.
    void disarm() { m_due = HttpServer::Clock::time_point::max(); }

    void setTimer() {
        m_timerSet = true;
        m_timer.expires_at(m_due);
        m_timer.async_wait([self = shared(), set = ++m_timerSettings](const ErrorCode& error) {
            if (error || set != self->m_timerSettings) return;
            self->m_timerSet = false;
            if (self->m_due == HttpServer::Clock::time_point::max()) return;
            if (self->m_due > HttpServer::Clock::now()) return self->setTimer();
            self->end();
        });
    }

    void startIdling() {
        idleSince = HttpServer::Clock::now().time_since_epoch().count();
        idle = true;
        m_firstByteSeen = false;
        arm(m_settings.idleTimeout);
    }

    /// From the first byte on, the request has its deadline.
    void firstByte() {
        if (m_firstByteSeen) return;
        m_firstByteSeen = true;
        idle = false;
        arm(m_settings.requestDeadline);
    }

    void awaitRequest() {
        m_parser.emplace();
        m_parser->header_limit(static_cast<std::uint32_t>(m_settings.headerBytes));
        m_parser->body_limit(m_settings.bodyBytes);
        // Bytes of a request that came in with the last one.
        if (m_buffer.size() > 0) {
            m_firstByteSeen = false;
            firstByte();
            return readHeader();
        }
        startIdling();
        if constexpr (kTls) {
            // The header is read at once, so that what TLS already holds is read too; the wait on the socket only
            // sees the first byte come in.
            socket().async_wait(tcp::socket::wait_read, [self = shared(), waited = ++m_waits](const ErrorCode& error) {
                if (!error && waited == self->m_waits) self->firstByte();
            });
            readHeader();
        } else {
            m_stream.async_read_some(m_buffer.prepare(kFirstRead),
                                     [self = shared()](const ErrorCode& error, std::size_t size) {
                                         self->m_buffer.commit(size);
                                         if (error) return self->end();
                                         self->firstByte();
                                         self->readHeader();
                                     });
        }
    }

    void readHeader() {
        http::async_read_header(m_stream, m_buffer, *m_parser, [self = shared()](const ErrorCode& error, std::size_t) {
            ++self->m_waits;
            self->firstByte();
            if (error) return self->refuse(error);
            self->readBody();
        });
    }

    void readBody() {
        const auto read = [self = shared()] {
            if (self->m_parser->is_done()) return self->answer();
            http::async_read(self->m_stream, self->m_buffer, *self->m_parser,
                             [self](const ErrorCode& error, std::size_t) {
                                 if (error) return self->refuse(error);
                                 self->answer();
                             });
        };
        if (!boost::beast::iequals(m_parser->get()[http::field::expect], "100-continue") || m_parser->is_done()) {
            return read();
        }
        m_continue.emplace(http::status::continue_, 11);
        http::async_write(m_stream, *m_continue, [self = shared(), read](const ErrorCode& error, std::size_t) {
            if (error) return self->end();
            read();
        });
    }

    void answer() {
        disarm();
        http::request<http::string_body> request = m_parser->release();
        m_parser.reset();
        const std::string_view target(request.target().data(), request.target().size());
        WebRequest asked{.method = std::string(request.method_string()),
                         .path = percentDecoded(target.substr(0, target.find('?'))),
                         .body = std::move(request.body())};
        for (const auto& field : request) {
            asked.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }

        // On a worker, so that a script that takes long keeps no connection from being read or written.
        net::post(m_workers, [self = shared(), asked = std::move(asked), keepAlive = request.keep_alive(),
                              headOnly = request.method() == http::verb::head] {
            WebAnswer answered;
            try {
                answered = self->m_handler(asked);
            } catch (const std::exception&) {
                answered = {.status = 500, .contentType = "text/plain", .body = "server fault"};
            }
            net::post(self->socket().get_executor(),
                      [self, answered = std::move(answered), keepAlive, headOnly]() mutable {
                          self->send(std::move(answered), keepAlive, headOnly);
                      });
        });
    }

    void refuse(const ErrorCode& error) {
        if (!isHttpError(error) || error == http::error::end_of_stream || error == http::error::partial_message) {
            return end();
        }
        if (error == http::error::body_limit) return send(m_settings.tooLarge, false, false);
        if (error == http::error::header_limit) {
            return send({.status = 431, .contentType = "text/plain", .body = "request headers too large"}, false,
                        false);
        }
        send({.status = 400, .contentType = "text/plain", .body = "bad request"}, false, false);
    }

    void send(WebAnswer answered, bool keepAlive, bool headOnly) {
        m_keepAlive = keepAlive;
        m_response.emplace(static_cast<http::status>(answered.status), 11);
        if (!answered.contentType.empty()) m_response->set(http::field::content_type, answered.contentType);
        m_response->keep_alive(keepAlive);
        m_response->body() = std::move(answered.body);
        m_response->prepare_payload();
        if (headOnly) m_response->body().clear();
        m_serializer.emplace(*m_response);
        writeSome();
    }

    void writeSome() {
        arm(m_settings.writeStall);
        http::async_write_some(m_stream, *m_serializer, [self = shared()](const ErrorCode& error, std::size_t) {
            if (error) return self->end();
            if (!self->m_serializer->is_done()) return self->writeSome();
            self->m_serializer.reset();
            self->m_response.reset();
            if (self->m_keepAlive) return self->awaitRequest();
            self->hangUp();
        });
    }

    /// Stops sending, and reads what is still coming for a while, so that the last answer is not lost to a reset.
    void hangUp() {
        ErrorCode ignored;
        socket().shutdown(tcp::socket::shutdown_send, ignored);
        arm(kDiscardTime);
        discard();
    }

    void discard() {
        socket().async_read_some(net::buffer(m_discarded), [self = shared()](const ErrorCode& error, std::size_t size) {
            self->m_discardedBytes += size;
            if (error || self->m_discardedBytes >= kMostDiscardedBytes) return self->end();
            self->discard();
        });
    }

    void end() {
        m_timer.cancel();
        ErrorCode ignored;
        socket().close(ignored);
        m_places.leave(*this);
    }

    const HttpServer::Settings& m_settings;
    const HttpServer::Handler& m_handler;
    net::thread_pool& m_workers;
    Places& m_places;
    Stream m_stream;
    net::steady_timer m_timer;
    HttpServer::Clock::time_point m_due = HttpServer::Clock::time_point::max();
    bool m_timerSet = false;
    std::uint64_t m_timerSettings = 0;
    std::uint64_t m_waits = 0;
    bool m_firstByteSeen = false;

    boost::beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::optional<http::response<http::empty_body>> m_continue;
    std::optional<Response> m_response;
    std::optional<http::response_serializer<http::string_body>> m_serializer;
    bool m_keepAlive = false;
    std::array<char, 4096> m_discarded{};
    std::size_t m_discardedBytes = 0;
};

}  // namespace

struct HttpServer::State {
    State(const Settings& given, Handler handler)
        : settings(given),
          handler(std::move(handler)),
          mostConnections(std::min(given.connections, connectionsWithin(raiseOpenFileLimit()))),
          places(mostConnections, given.connectionsPerAddress) {}

    void accept() {
        acceptor.async_accept(net::make_strand(context), [this](const ErrorCode& error, tcp::socket socket) {
            if (error == net::error::operation_aborted || !acceptor.is_open()) return;
            const bool outOfRoom = error == net::error::no_descriptors || error == net::error::no_buffer_space ||
                                   error == net::error::no_memory || error.value() == ENFILE;
            if (outOfRoom) {
                // The connections that close meanwhile make room.
                retry.expires_after(std::chrono::milliseconds(100));
                retry.async_wait([this](const ErrorCode& waited) {
                    if (!waited) accept();
                });
                return;
            }
            if (!error) welcome(std::move(socket));
            accept();
        });
    }

    void welcome(tcp::socket socket) {
        ErrorCode error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        std::shared_ptr<Connection> connection;
        if (tls) {
            auto session = std::make_shared<Session<ssl::stream<tcp::socket>>>(
                settings, handler, workers, places, clientOf(peer.address()), std::move(socket), *tls);
            if (places.admit(session)) session->start();
        } else {
            auto session = std::make_shared<Session<tcp::socket>>(settings, handler, workers, places,
                                                                  clientOf(peer.address()), std::move(socket));
            if (places.admit(session)) session->start();
        }
    }

    const Settings settings;
    const Handler handler;
    const std::size_t mostConnections;
    // Sessions leave their places, and use the TLS context, until the last of them has gone with the context.
    Places places;
    std::optional<ssl::context> tls;
    net::io_context context;
    // Goes before the context, and with it the sessions whose answers it never began.
    net::thread_pool workers{settings.workers};
    tcp::acceptor acceptor{context};
    net::steady_timer retry{context};
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(const Settings& settings, Handler handler)
    : m_state(std::make_unique<State>(settings, std::move(handler))) {}

HttpServer::~HttpServer() {
    m_state->context.stop();
    for (std::thread& thread : m_state->threads) thread.join();
    m_state->workers.stop();
    m_state->workers.join();
}

bool HttpServer::useCertificate(const std::string& certFile, const std::string& keyFile, std::string& error) {
    auto& tls = m_state->tls.emplace(ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    ErrorCode problem;
    tls.use_certificate_chain_file(certFile, problem);
    if (!problem) tls.use_private_key_file(keyFile, ssl::context::pem, problem);
    if (!problem && SSL_CTX_check_private_key(tls.native_handle()) != 1) problem = net::error::invalid_argument;
    if (!problem) return true;
    m_state->tls.reset();
    error = "cannot use the certificate \"" + certFile + "\" with the key \"" + keyFile + "\"";
    return false;
}

int HttpServer::bind(const std::string& host, int port, std::string& error) {
    ErrorCode problem;
    const net::ip::address address = net::ip::make_address(host, problem);
    const tcp::endpoint endpoint(address, static_cast<std::uint16_t>(port));
    tcp::acceptor& acceptor = m_state->acceptor;
    if (!problem) acceptor.open(endpoint.protocol(), problem);
    if (!problem) acceptor.set_option(tcp::acceptor::reuse_address(true), problem);
    // "::" takes IPv4 too.
    if (!problem && address.is_v6()) acceptor.set_option(net::ip::v6_only(false), problem);
    if (!problem) acceptor.bind(endpoint, problem);
    if (!problem) acceptor.listen(net::socket_base::max_listen_connections, problem);
    if (problem) {
        ErrorCode ignored;
        acceptor.close(ignored);
        error = "cannot listen on " + host + ":" + std::to_string(port) +
                " (is the port in use, or the address not this machine's?)";
        return 0;
    }
    return acceptor.local_endpoint().port();
}

void HttpServer::serve() {
    m_state->accept();
    for (std::size_t i = 0; i < m_state->settings.threads; ++i) {
        m_state->threads.emplace_back([this] { m_state->context.run(); });
    }
}

std::size_t HttpServer::mostConnections() const {
    return m_state->mostConnections;
}

}  // namespace server
