// A session's life, its time, and what it can do behind the scenes. Touches and looking are in SessionInput.cpp.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Game/Versus/NetworkLogic.h"
#include "System/UserDefaultCache.h"
#include "audio/Sound.h"
#include "core/Clock.h"
#include "core/Disk.h"
#include "core/MainThread.h"
#include "core/Store.h"
#include "desktop/SettingsFile.h"
#include "realtime/Client.h"
#include "tools/playtest/SessionState.h"
#include "tools/playtest/Stillness.h"

namespace playtest {
namespace {

constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

void keepPace(std::chrono::steady_clock::time_point& nextFrameTime) {
    using namespace std::chrono;
    std::this_thread::sleep_until(nextFrameTime);
    // After a hold-up the schedule lags by at most 100 ms, so a frame that took 500 ms is followed
    // by about six without sleep, not by thirty.
    nextFrameTime = std::max(nextFrameTime, steady_clock::now() - 100ms) + nanoseconds(1s) / kFramesPerSecond;
}

// The relay's answers take no game time either. What another player sends cannot be waited for like this.
void finishRelayRequests() {
    // No frame runs meanwhile, so the loop has to service the connection itself. It has no time
    // limit, and without a NetworkLogic it ends at once.
    while (NetworkLogic::getInstance() && realtime::Client::anyAwaitingAnswer()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        network().service();
    }
}

}  // namespace

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "playtest-XXXXXX") {
    // mkdtemp() replaces the X's within m_path, so the member holds the real name from here on.
    if (!mkdtemp(m_path.data())) throw Failure("cannot create " + m_path);
}

TemporaryFolder::~TemporaryFolder() {
    engine::removeAll(m_path);
}

// The runtime's initialiser reads options and scratch, so State must declare both before it. The
// fault handler and the sound observer hold `this`, which is why the destructor has to take them
// back.
Session::State::State(Options given)
    : options(std::move(given)),
      runtime({options.profileDir.empty() ? scratch.path() + "/profile" : options.profileDir}),
      faultHandlerBefore(engine::setFaultHandler([this](const std::string& fault) { faults.push_back(fault); })) {
    audio::Sound::observe([this](const std::string& name) { sounds.push_back(name); });
}

Session::State::~State() {
    // The game stops first, while faults and sounds that it still reports have a live State to
    // land in.
    runtime.stop();
    audio::Sound::observe(nullptr);
    engine::setFaultHandler(faultHandlerBefore);
    engine::useSystemClock();
}

Session::Session(Options options) : m_state(std::make_unique<State>(std::move(options))) {
    // POSIX counts the offset westward, so "JST-9" is nine hours ahead of UTC, and 03:00 UTC reads
    // 12:00. Time zone, seed source and clock belong to the whole process, hence one session at a
    // time.
    setenv("TZ", "JST-9", 1);
    tzset();
    engine::setSeedSource(m_state->options.seed);
    // Another server goes by the real time.
    if (m_state->options.serverUrl.empty()) engine::setClock(kDefaultStartTime);

    std::string error;
    if (!m_state->runtime.openProfile(error)) throw Failure(error);
}

Session::~Session() = default;

Options& Session::options() {
    return m_state->options;
}

// Returns at once while the game runs, so inputs and looks can call it first. A real start runs
// one frame itself: step(1) on a new session leaves the frame count at 2.
void Session::start() {
    State& state = *m_state;
    if (state.runtime.isRunning()) return;

    const desktop::Profile& profile = state.runtime.profile();
    std::string error;
    std::optional<host::Settings> settings = desktop::readSettings(profile.settingsFile(), error);
    if (!settings) throw Failure(error);
    desktop::useServer(*settings, serverUrl());

    auto host = std::make_unique<PlayerHost>(profile.logFile(), state.hostScript);
    state.host = host.get();
    desktop::Launch launch{.application = state.options.application ? state.options.application : desktop::makeGame,
                           .host = std::move(host),
                           .settings = std::move(*settings),
                           .pixels = state.options.size,
                           .silent = true};
    if (!state.runtime.start(std::move(launch), error)) throw Failure(error);
    stepOnce();
}

void Session::restart() {
    quit();
    start();
}

void Session::quit() {
    // Waiting lets the server finish what the game has sent. The finger is dropped without a touch
    // end, or the next press() would fail, and the check comes last to catch faults from the
    // stopping itself.
    finishTransfers();
    m_state->runtime.stop();
    m_state->finger.reset();
    checkFaults();
}

bool Session::hasQuit() const {
    return m_state->runtime.isQuitRequested();
}

void Session::background() {
    start();
    m_state->finger.reset();
    m_state->runtime.setInForeground(false);
}

void Session::foreground() {
    start();
    m_state->runtime.setInForeground(true);
    step();
}

// Needs a started game, as start() sets the host. The host delivers what is due before the game's
// own step, so the game can react in the same frame. Once the game has asked to quit, only its
// step is left out: time and the frame count go on, and waits still run out.
void Session::stepOnce() {
    State& state = *m_state;
    if (state.options.realTime) keepPace(state.nextFrameTime);
    finishTransfers();
    finishRelayRequests();
    engine::advanceClock(kFrameSeconds);
    state.host->advance(kFrameSeconds);
    if (!hasQuit()) state.runtime.step(kFrameSeconds);
    ++state.frames;
    stillness::tick(state.frames);
    checkFaults();
}

void Session::step(int frames) {
    start();
    for (int i = 0; i < frames; ++i) stepOnce();
}

void Session::wait(double seconds) {
    step(framesIn(seconds));
}

// The condition is tried before the first frame and once more at the limit, so one that already
// holds costs no further frames. The limit is game time: 60 s are 3600 frames.
void Session::waitUntil(const std::function<bool()>& done, const std::string& what, double seconds) {
    start();
    const std::int64_t lastFrame = frameCount() + framesIn(seconds);
    while (!done()) {
        if (frameCount() >= lastFrame) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
        step();
    }
}

std::int64_t Session::frameCount() const {
    return m_state->frames;
}

void Session::draw() {
    start();
    m_state->camera.draw();
    checkFaults();
}

void Session::shot(const std::string& name) {
    const std::string& folder = options().shotsDir;
    // Comes before the check of the folder, so the frame that a start takes is spent whether or
    // not pictures are saved.
    start();
    if (folder.empty()) return;
    engine::createFolders(folder);
    m_state->camera.save(folder + "/" + name + ".png");
    checkFaults();
}

std::optional<std::string> Session::store(const std::string& key) const {
    return engine::Store::instance().find(key);
}

void Session::setStore(const std::string& key, const StoreValue& value) {
    // Through the game's cache, which would otherwise go on with what it read before.
    if (const auto* flag = std::get_if<bool>(&value)) localStore().setBoolForKey(key, *flag);
    if (const auto* number = std::get_if<int>(&value)) localStore().setIntegerForKey(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) localStore().setStringForKey(key, *text);
    if (!m_state->runtime.isRunning()) localStore().reset();
}

void Session::setClock(std::int64_t epoch) {
    // The session's own server goes by the same clock, so no request may be under way when it
    // jumps.
    finishTransfers();
    engine::setClock(epoch);
}

HostScript& Session::host() {
    return m_state->hostScript;
}

std::string Session::hostLog() const {
    return engine::readFile(m_state->runtime.profile().logFile()).value_or("");
}

std::vector<std::string> Session::takeSounds() {
    return std::exchange(m_state->sounds, {});
}

TestServer& Session::server() {
    State& state = *m_state;
    if (!state.options.serverUrl.empty()) throw Failure("this run has no server of its own");
    finishTransfers();
    if (!state.server) state.server = std::make_unique<TestServer>(state.runtime.profile().serverFolder());
    return *state.server;
}

std::string Session::serverUrl() {
    return options().serverUrl.empty() ? server().url() : options().serverUrl;
}

engine::Json Session::serverScript(const std::string& name, const std::string& param) {
    std::optional<engine::HttpResponse> answer;
    engine::HttpClient client;
    client.send({.method = engine::HttpRequest::Method::Post, .url = serverUrl() + "/scripts/" + name, .body = param},
                [&](const engine::HttpResponse& response) { answer = response; });
    // The answer arrives through posted work, not through a frame, so game time stands still. The
    // callback writes to the local `answer`, so this function must not return before it has run.
    while (!answer) {
        finishTransfers();
        engine::runPostedWork();
    }
    const engine::Json json = engine::Json::parse(answer->body);
    // An error status with a JSON body passes; only a body that is not JSON fails.
    if (!json) throw Failure(fmt::format("{} gave no JSON: status {} {}", name, answer->status, answer->error));
    return json;
}

const std::string& Session::profileDir() const {
    return m_state->runtime.profile().folder;
}

void Session::checkFaults() {
    if (m_state->faults.empty()) return;
    std::string report;
    // Taken out before they are judged, so a fault is reported once and an allowed one is dropped.
    // A fault is allowed when it contains one of the allowed texts anywhere.
    for (const std::string& fault : takeFaults()) {
        const auto allows = [&](const std::string& text) { return fault.find(text) != std::string::npos; };
        if (std::ranges::none_of(m_state->allowedFaults, allows)) report += "\n  " + fault;
    }
    if (!report.empty()) throw Failure("the game reported:" + report);
}

std::vector<std::string> Session::takeFaults() {
    return std::exchange(m_state->faults, {});
}

void Session::allowFault(const std::string& text) {
    m_state->allowedFaults.push_back(text);
}

}  // namespace playtest
