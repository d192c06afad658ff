// The desktop's host with a network that misbehaves on request, a video to offer, and no browser.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"

namespace playtest {

/// Waits, in real time, until every request and download has its answer ready for the next frame.
void finishTransfers();

struct SentRequest {
    std::string script;
    std::string param;
    std::string key;  ///< its Idempotency-Key
};

/// What the scenario has in store for the host, and what the host has seen. It outlasts a restart of the game.
struct HostScript {
    /// What happens to one request.
    struct Mishap {
        bool reachesServer = false;
        std::optional<std::string> answer;  ///< what the game gets in place of the answer; none is a failed transfer
    };

    /// The server applies the next request, but its answer never arrives.
    void loseNextAnswer() { mishaps.push_back({true, std::nullopt}); }
    /// The next request never reaches the server.
    void failNextRequest() { mishaps.push_back({false, std::nullopt}); }
    /// The next request is answered with `text`, and the server never sees it.
    void replaceNextAnswer(std::string text) { mishaps.push_back({false, std::move(text)}); }

    std::deque<Mishap> mishaps;
    double answerDelay = 0;  ///< seconds of game time
    bool videoOffered = false;
    std::vector<SentRequest> requests;
};

class PlayerHost : public desktop::DesktopHost {
public:
    PlayerHost(const std::string& logPath, HostScript& script);

    /// Lets game time pass, and delivers what has become due.
    void advance(double seconds);

    bool loadMovieCheck() override { return m_script.videoOffered; }
    void showMovie(int kind) override;

protected:
    void transfer(engine::HttpRequest request, engine::HttpClient::Callback done) override;
    bool openInBrowser(const std::string&) override { return true; }

private:
    struct Delayed {
        double secondsLeft;
        std::function<void()> deliver;
    };

    HostScript& m_script;
    std::deque<Delayed> m_delayed;
};

}  // namespace playtest
