// Asio puts a fence around a handler that it runs at once, which the thread sanitizer cannot follow; the fence orders
// nothing that the locks around it do not already.
#pragma GCC diagnostic ignored "-Wtsan"

#include "server/HttpServer.h"

#include <openssl/ssl.h>
#include <sys/ioctl.h>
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
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "server/Places.h"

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

using StringResponse = http::response<http::string_body>;
using FileResponse = http::response<http::file_body>;

/// The requests waiting for a worker, in a queue for each client, served in turn: a flood from one address waits
/// behind itself, and any other client's request is next but a few.
class Turns {
public:
    explicit Turns(net::thread_pool& workers) : m_workers(workers) {}

    void add(const std::string& client, std::function<void()> job) {
        {
            const std::lock_guard lock(m_mutex);
            std::deque<std::function<void()>>& queue = m_queues[client];
            if (queue.empty()) m_rotation.push_back(client);
            queue.push_back(std::move(job));
        }
        // Each job posts one turn, so there is always a job for the turn to take.
        net::post(m_workers, [this] { takeTurn(); });
    }

private:
    void takeTurn() {
        std::function<void()> job;
        {
            const std::lock_guard lock(m_mutex);
            std::string client = std::move(m_rotation.front());
            m_rotation.pop_front();
            const auto queue = m_queues.find(client);
            job = std::move(queue->second.front());
            queue->second.pop_front();
            if (queue->second.empty()) {
                m_queues.erase(queue);
            } else {
                m_rotation.push_back(std::move(client));
            }
        }
        job();
    }

    net::thread_pool& m_workers;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::deque<std::function<void()>>> m_queues;
    /// The clients with a request waiting, each once, the next to be served first.
    std::deque<std::string> m_rotation;
};

/// One connection, over plain TCP or TLS. Everything it does runs on its own strand, one step at a time.
template <typename Stream>
class Session final : public Connection {
public:
    static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket>;

    /// `streamMade` makes the stream: the socket, and for TLS its context.
    template <typename... Made>
    Session(const HttpServer::Settings& settings, const HttpServer::Handler& handler, Turns& turns, Places& places,
            std::string client, Made&&... streamMade)
        : Connection(std::move(client)),
          m_settings(settings),
          m_handler(handler),
          m_turns(turns),
          m_places(places),
          m_stream(std::forward<Made>(streamMade)...),
          m_timer(socket().get_executor()),
          m_handle(socket().native_handle()),
          m_buffer(settings.headerBytes) {}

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

    void finish() override {
        net::post(socket().get_executor(), [self = shared()] {
            self->m_finishing = true;
            if (!self->m_answering) self->end();
        });
    }

    bool hasUnread() const override {
        // The handle may be closed meanwhile, and even taken by another file: then the answer is wrong, and does no
        // harm.
        int unread = 0;
        const int handle = m_handle;
        return handle >= 0 && ::ioctl(handle, FIONREAD, &unread) == 0 && unread > 0;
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
        if (m_finishing) return end();
        m_parser.emplace();
        // One step at a time, so that the header's bytes, and the last chunk's with its trailers, can be counted.
        m_parser->eager(false);
        m_parser->header_limit(static_cast<std::uint32_t>(m_settings.headerBytes));
        m_parser->body_limit(m_settings.bodyBytes);
        m_parser->on_chunk_header(m_chunkHeader);
        m_headerBytes = 0;
        // Bytes of a request that came in with the last one.
        if (m_buffer.size() > 0) {
            m_firstByteSeen = false;
            firstByte();
            return parse();
        }
        startIdling();
        if constexpr (kTls) {
            // The read takes what TLS already holds too; the wait on the socket only sees the first byte come in.
            socket().async_wait(tcp::socket::wait_read, [self = shared(), waited = m_waits](const ErrorCode& error) {
                if (!error && waited == self->m_waits) self->firstByte();
            });
        }
        readMore();
    }

    void readMore() {
        m_stream.async_read_some(m_buffer.prepare(m_buffer.max_size() - m_buffer.size()),
                                 [self = shared()](const ErrorCode& error, std::size_t size) {
                                     ++self->m_waits;
                                     self->m_buffer.commit(size);
                                     if (error) return self->end();
                                     self->firstByte();
                                     self->parse();
                                 });
    }

    /// Hands the parser what is in hand, a step at a time. The header and what a chunked body carries beside its
    /// data (extensions and trailers) are held to the header's limit together, however they are split among reads,
    /// and nothing more than that limit is ever held unparsed.
    void parse() {
        for (;;) {
            const bool inHeader = !m_parser->is_header_done();
            const std::size_t allowed = m_settings.headerBytes - std::min(m_headerBytes, m_settings.headerBytes);
            const std::size_t offered = inHeader ? std::min(allowed, m_buffer.size()) : m_buffer.size();
            ErrorCode error;
            const std::size_t used =
                offered == 0 ? 0 : m_parser->put(net::const_buffer(m_buffer.data().data(), offered), error);
            m_buffer.consume(used);
            // The step that ends a chunked body reads the last chunk and the trailers.
            if (inHeader || (m_parser->is_done() && m_parser->chunked())) m_headerBytes += used;
            if (offered == 0 || error == http::error::need_more) {
                if (inHeader && m_buffer.size() >= allowed) return refuse(http::error::header_limit);
                // A chunk's line or the trailers, longer than the header may be.
                if (m_buffer.size() >= m_buffer.max_size()) return refuse(http::error::header_limit);
                return readMore();
            }
            if (error) return refuse(error);
            if (m_headerBytes > m_settings.headerBytes) return refuse(http::error::header_limit);
            if (inHeader && !headerTaken()) return;
            if (m_parser->is_done()) return answer();
        }
    }

    /// Whether reading goes on once the header is in; if not, the connection has been answered or is waiting on a
    /// write of its own.
    bool headerTaken() {
        const auto& header = m_parser->get();
        m_headerFields = static_cast<std::size_t>(std::distance(header.begin(), header.end()));
        // A body whose length only the end of the connection would tell: a request cannot have one.
        if (header.count(http::field::transfer_encoding) > 0 && !m_parser->chunked()) {
            refuse(http::error::bad_transfer_encoding);
            return false;
        }
        // HTTP/1.0 knows no interim answer, and sends its body anyway.
        if (m_parser->is_done() || header.version() < 11 ||
            !boost::beast::iequals(header[http::field::expect], "100-continue")) {
            return true;
        }
        m_continue.emplace(http::status::continue_, 11);
        http::async_write(m_stream, *m_continue, [self = shared()](const ErrorCode& error, std::size_t) {
            if (error) return self->end();
            self->parse();
        });
        return false;
    }

    void answer() {
        disarm();
        m_answering = true;
        http::request<http::string_body> request = m_parser->release();
        m_parser.reset();
        const std::string_view target(request.target().data(), request.target().size());
        WebRequest asked{.client = client,
                         .method = std::string(request.method_string()),
                         .path = percentDecoded(target.substr(0, target.find('?'))),
                         .body = std::move(request.body())};
        for (const auto& field : request) {
            if (asked.headers.size() == m_headerFields) break;
            asked.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }

        // On a worker, so that a script that takes long keeps no connection from being read or written.
        m_turns.add(client, [self = shared(), asked = std::move(asked), keepAlive = request.keep_alive(),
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
        m_answering = true;
        if (error == http::error::body_limit) return send(m_settings.tooLarge, false, false);
        if (error == http::error::header_limit) {
            return send({.status = 431, .contentType = "text/plain", .body = "request headers too large"}, false,
                        false);
        }
        send({.status = 400, .contentType = "text/plain", .body = "bad request"}, false, false);
    }

    void send(WebAnswer answered, bool keepAlive, bool headOnly) {
        m_keepAlive = keepAlive && !m_finishing;
        ErrorCode error;
        http::file_body::value_type file;
        if (!answered.file.empty()) file.open(answered.file.c_str(), boost::beast::file_mode::scan, error);
        if (error) answered = {.status = 404, .contentType = "text/plain", .body = "not found"};
        if (answered.file.empty() || error || headOnly) {
            auto& response = m_stringResponse.emplace(static_cast<http::status>(answered.status), 11);
            prepare(response, answered);
            response.body() = std::move(answered.body);
            response.prepare_payload();
            if (headOnly) {
                if (file.is_open()) response.content_length(file.size());
                response.body().clear();
            }
            writeSome(m_stringSerializer.emplace(response));
        } else {
            auto& response = m_fileResponse.emplace(static_cast<http::status>(answered.status), 11);
            prepare(response, answered);
            response.body() = std::move(file);
            response.prepare_payload();
            writeSome(m_fileSerializer.emplace(response));
        }
    }

    template <typename Response>
    void prepare(Response& response, const WebAnswer& answered) {
        if (!answered.contentType.empty()) response.set(http::field::content_type, answered.contentType);
        response.keep_alive(m_keepAlive);
    }

    /// A file goes out a piece at a time, as the client takes it, so that no connection holds more of it than one
    /// piece.
    template <typename Serializer>
    void writeSome(Serializer& serializer) {
        arm(m_settings.writeStall);
        http::async_write_some(m_stream, serializer,
                               [self = shared(), &serializer](const ErrorCode& error, std::size_t) {
                                   if (error) return self->end();
                                   if (!serializer.is_done()) return self->writeSome(serializer);
                                   self->sent();
                               });
    }

    void sent() {
        m_stringSerializer.reset();
        m_stringResponse.reset();
        m_fileSerializer.reset();
        m_fileResponse.reset();
        m_answering = false;
        if (m_keepAlive && !m_finishing) return awaitRequest();
        hangUp();
    }

    /// Stops sending, and reads what is still coming for a while, so that the last answer is not lost to a reset.
    /// Over TLS the client is told first that nothing more comes, or it could not tell the end from a cut.
    void hangUp() {
        arm(kDiscardTime);
        if constexpr (kTls) {
            m_stream.async_shutdown([self = shared()](const ErrorCode&) { self->hangUpSocket(); });
        } else {
            hangUpSocket();
        }
    }

    void hangUpSocket() {
        ErrorCode ignored;
        socket().shutdown(tcp::socket::shutdown_send, ignored);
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
        m_handle = -1;
        ErrorCode ignored;
        socket().close(ignored);
        m_places.leave(*this);
    }

    const HttpServer::Settings& m_settings;
    const HttpServer::Handler& m_handler;
    Turns& m_turns;
    Places& m_places;
    Stream m_stream;
    net::steady_timer m_timer;
    /// Of the socket, for other threads to look at; -1 once it is closed.
    std::atomic<int> m_handle;
    HttpServer::Clock::time_point m_due = HttpServer::Clock::time_point::max();
    bool m_timerSet = false;
    std::uint64_t m_timerSettings = 0;
    std::uint64_t m_waits = 0;
    bool m_firstByteSeen = false;
    /// From the request's being read in full until its answer has been sent.
    bool m_answering = false;
    /// The server is stopping: the answer under way is the last.
    bool m_finishing = false;

    /// Holds at most the header's limit: what a read brings and the parser has not yet taken.
    boost::beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    /// Of the request's header, and of its chunks' extensions and trailers.
    std::size_t m_headerBytes = 0;
    std::size_t m_headerFields = 0;
    std::function<void(std::uint64_t, boost::beast::string_view, ErrorCode&)> m_chunkHeader =
        [this](std::uint64_t size, boost::beast::string_view extensions, ErrorCode& error) {
            // The last chunk's are counted with its trailers.
            if (size == 0) return;
            m_headerBytes += extensions.size();
            if (m_headerBytes > m_settings.headerBytes) error = http::error::header_limit;
        };
    std::optional<http::response<http::empty_body>> m_continue;
    std::optional<StringResponse> m_stringResponse;
    std::optional<http::response_serializer<http::string_body>> m_stringSerializer;
    std::optional<FileResponse> m_fileResponse;
    std::optional<http::response_serializer<http::file_body>> m_fileSerializer;
    bool m_keepAlive = false;
    std::array<char, 4096> m_discarded{};
    std::size_t m_discardedBytes = 0;
};

/// Accepts a few connections at once, so that one being set up holds no other back.
constexpr std::size_t kAcceptsAtOnce = 4;
/// The kernel keeps at most its own maximum (net.core.somaxconn) of connections waiting to be accepted.
constexpr int kBacklog = 65535;
/// After the server is told to stop, how long the answers under way have to go out.
constexpr auto kLastAnswersTime = std::chrono::seconds(10);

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
                auto retry =
                    std::make_shared<net::steady_timer>(acceptor.get_executor(), std::chrono::milliseconds(100));
                retry->async_wait([this, retry](const ErrorCode& waited) {
                    if (!waited) accept();
                });
                return;
            }
            if (!error) {
                // The session is made on its own strand, so that the next accept waits for none of it.
                net::post(socket.get_executor(),
                          [this, socket = std::move(socket)]() mutable { welcome(std::move(socket)); });
            }
            accept();
        });
    }

    void welcome(tcp::socket socket) {
        ErrorCode error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        if (tls) {
            const auto session = std::make_shared<Session<ssl::stream<tcp::socket>>>(
                settings, handler, turns, places, clientOf(peer.address()), std::move(socket), *tls);
            admit(session);
        } else {
            admit(std::make_shared<Session<tcp::socket>>(settings, handler, turns, places, clientOf(peer.address()),
                                                         std::move(socket)));
        }
    }

    template <typename Stream>
    void admit(const std::shared_ptr<Session<Stream>>& session) {
        if (!places.admit(session)) return;
        session->start();
        // Accepted just as the server was told to stop, and after it asked everyone to finish.
        if (stopping) session->finish();
    }

    const Settings settings;
    const Handler handler;
    const std::size_t mostConnections;
    std::atomic<bool> stopping = false;
    // Sessions leave their places, and use the TLS context, until the last of them has gone with the context.
    Places places;
    std::optional<ssl::context> tls;
    net::io_context context;
    // Goes before the context, and with it the sessions whose answers it never began.
    net::thread_pool workers{settings.workers};
    Turns turns{workers};
    // On a strand of its own: the accepts in flight begin and end one at a time.
    tcp::acceptor acceptor{net::make_strand(context)};
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(const Settings& settings, Handler handler)
    : m_state(std::make_unique<State>(settings, std::move(handler))) {}

HttpServer::~HttpServer() {
    State& state = *m_state;
    if (!state.threads.empty()) {
        // No new connection, and no new request; the answers under way go out.
        state.stopping = true;
        std::promise<void> closed;
        net::post(state.acceptor.get_executor(), [&] {
            ErrorCode ignored;
            state.acceptor.close(ignored);
            closed.set_value();
        });
        closed.get_future().wait();
        state.places.finishAll(kLastAnswersTime);
    }
    state.context.stop();
    for (std::thread& thread : state.threads) thread.join();
    state.workers.stop();
    state.workers.join();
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
    if (!problem) acceptor.listen(kBacklog, problem);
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
    for (std::size_t i = 0; i < kAcceptsAtOnce; ++i) m_state->accept();
    for (std::size_t i = 0; i < m_state->settings.threads; ++i) {
        m_state->threads.emplace_back([this] { m_state->context.run(); });
    }
}

std::size_t HttpServer::mostConnections() const {
    return m_state->mostConnections;
}

}  // namespace server
