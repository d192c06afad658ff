// The scripted player: the real game and the real server in one process, without a window, on a stepped clock.
// Scenarios, GoogleTest tests and benches all drive the game through it. Whatever goes wrong throws a Failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Geometry.h"
#include "core/Json.h"
#include "desktop/Runtime.h"
#include "tools/playtest/Failure.h"
#include "tools/playtest/PlayerHost.h"
#include "tools/playtest/Target.h"
#include "tools/playtest/TestServer.h"

namespace playtest {

constexpr int kFramesPerSecond = 60;
constexpr double kPatienceSeconds = 60;
constexpr std::int64_t kDefaultStartTime = 1800068400;  // Saturday 2027/01/16 12:00 in Japan, the run's time zone

struct Options {
    std::uint32_t seed = 1;
    std::string shotsDir;    ///< without one, `shot` does nothing
    std::string profileDir;  ///< without one, a temporary profile that is removed afterwards
    std::string serverUrl;   ///< without one, a server of the session's own
    desktop::Extent size{640, 1136};
    bool realTime = false;  ///< frames take their 1/60 s, as playing against another process needs
    /// What to run in place of the game.
    desktop::ApplicationFactory application;
};

using StoreValue = std::variant<bool, int, std::string>;

/// One at a time. The game starts at the first input, wait or look.
class Session {
public:
    explicit Session(Options options = {});
    ~Session();

    /// `size` and `application` count from the next start on.
    Options& options();

    void start();
    /// Quits the game if it is running, and starts it again on the same profile and server.
    void restart();
    /// Ends the game as closing its window does; the next input starts it again.
    void quit();
    /// Whether the game has asked to end.
    bool hasQuit() const;
    void background();
    void foreground();

    // Time. A frame waits for the transfers in flight, so the network takes no game time.

    void step(int frames = 1);
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& done, const std::string& what, double seconds = kPatienceSeconds);
    void waitFor(const Target& target, double seconds = kPatienceSeconds);
    void waitGone(const Target& target, double seconds = kPatienceSeconds);
    /// Until the target can be tapped and stands still.
    void waitTappable(const Target& target, double seconds = kPatienceSeconds);
    std::int64_t frameCount() const;

    // Input. Points are in the design's space: origin bottom left, y up.

    void tap(const Target& target);
    void hold(const Target& target, double seconds);
    void drag(const Target& target, engine::Vec2 by);
    /// Drags the list that holds the target until the target is in view.
    void scrollTo(const Target& target);
    void tapAt(engine::Vec2 point);
    void press(engine::Vec2 point);
    /// Moves the finger there in a straight line.
    void move(engine::Vec2 point);
    void release();
    void typeText(const std::string& text);
    /// What an input method shows while the player is still composing; empty ends the composition.
    void composeText(const std::string& text);
    /// Empties the focused edit box with the backspace key.
    void eraseText();
    void enter();
    void back();

    // Looking.

    /// Back to front, those scrolled out of view included.
    std::vector<engine::Node*> findAll(const Target& target);
    /// The topmost match that is in view, or null.
    engine::Node* find(const Target& target);
    /// Like `find`, but it makes do with a match that is out of view, and fails without one.
    engine::Node& get(const Target& target);
    bool visible(const Target& target) { return find(target) != nullptr; }
    bool canTap(const Target& target);
    /// Where a tap on the target lands; fails when it would not reach the target.
    engine::Vec2 touchPoint(const Target& target);
    /// The target's own text, or else those within it, one a line.
    std::string text(const Target& target);
    std::string picture(const Target& target);
    std::string tree();
    /// Draws the frame, on a surface that is opened the first time, and waits until it is done.
    void draw();
    /// Saves "<shots folder>/<name>.png".
    void shot(const std::string& name);

    // Behind the scenes.

    std::optional<std::string> store(const std::string& key) const;
    void setStore(const std::string& key, const StoreValue& value);
    /// The wall clock of game and server.
    void setClock(std::int64_t epoch);
    HostScript& host();
    std::string hostLog() const;
    /// The sounds started since the last call: file names, and the numbers of bank effects.
    std::vector<std::string> takeSounds();
    /// Fails when the session was given another server's address.
    TestServer& server();
    /// The server that the game talks to: the run's own, or the other one that it was given.
    std::string serverUrl();
    /// Sends a script to the server without the game's knowing, and returns the answer.
    engine::Json serverScript(const std::string& name, const std::string& param);
    const std::string& profileDir() const;

    /// Fails if the game has reported a fault. Every frame does this.
    void checkFaults();
    /// The faults since the last check, for a test that provokes one.
    std::vector<std::string> takeFaults();
    /// Faults that mention `text` no longer fail the run.
    void allowFault(const std::string& text);

private:
    struct State;

    void stepOnce();

    std::unique_ptr<State> m_state;
};

}  // namespace playtest
