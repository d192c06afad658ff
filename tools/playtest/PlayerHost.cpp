/*
 * Puts a queue of delayed callbacks between the game and its network and video. A request uses up
 * at most one mishap from the script, goes to the server unless that mishap forbids it, and its
 * outcome then waits in the queue. Only advance() empties the queue, so game time decides when the
 * game hears anything.
 */
#include "tools/playtest/PlayerHost.h"

#include "tools/playtest/Failure.h"

namespace playtest {
namespace {

constexpr double kVideoSeconds = 0.5;
constexpr double kLongestTransferSeconds = 600;

engine::HttpResponse outcomeOf(const HostScript::Mishap& mishap) {
    if (mishap.answer) return {.status = 200, .body = *mishap.answer};
    return {.error = "the connection was cut"};
}

}  // namespace

void finishTransfers() {
    if (!engine::waitForTransfers(kLongestTransferSeconds)) throw Failure("a transfer never ended");
}

PlayerHost::PlayerHost(const std::string& logPath, HostScript& script) : DesktopHost(logPath), m_script(script) {}

void PlayerHost::advance(double seconds) {
    for (Delayed& delayed : m_delayed) delayed.secondsLeft -= seconds;
    // Delivery keeps the order of queueing: an answer without delay behind a fresh video waits 0.5
    // s. An entry leaves the queue before it runs, because its callback may queue more.
    while (!m_delayed.empty() && m_delayed.front().secondsLeft <= 0) {
        const auto deliver = std::move(m_delayed.front().deliver);
        m_delayed.pop_front();
        deliver();
    }
}

void PlayerHost::showMovie(int kind) {
    if (!m_script.videoOffered) return DesktopHost::showMovie(kind);
    log().write("advert", "video");
    m_delayed.push_back({kVideoSeconds, [] { host::listener().onMovieCallback(); }});
}

void PlayerHost::transfer(engine::HttpRequest request, engine::HttpClient::Callback done) {
    m_script.requests.push_back(
        {request.url.substr(request.url.rfind('/') + 1), request.body, request.headers.front().second});

    std::optional<HostScript::Mishap> mishap;
    if (!m_script.mishaps.empty()) {
        mishap = std::move(m_script.mishaps.front());
        m_script.mishaps.pop_front();
    }
    auto arrive = [this, mishap, done = std::move(done)](const engine::HttpResponse& real) {
        m_delayed.push_back(
            {m_script.answerDelay, [done, response = mishap ? outcomeOf(*mishap) : real] { done(response); }});
    };
    // The empty response is never used, since with a mishap set outcomeOf() supplies the outcome.
    // That outcome still waits for answerDelay.
    if (mishap && !mishap->reachesServer) return arrive({});
    DesktopHost::transfer(std::move(request), std::move(arrive));
    // The server draws its seeds from the same source as the game, so the two must not run side by side.
    finishTransfers();
}

}  // namespace playtest
