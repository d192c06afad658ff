/*
 * Gives Host and Listener bodies that do nothing, and holds the process-wide host, listener and
 * settings through which game and host reach each other. A subclass overrides what it supports,
 * and a call to the rest lands in an empty body here. Without a host current() is null and callers
 * have to test it, whereas listener() hands out an object in either case.
 */
#include "host/Host.h"

#include <atomic>
#include <utility>

namespace host {
namespace {

Host* s_host = nullptr;
std::atomic<Listener*> s_listener = nullptr;
Settings s_settings;

}  // namespace

void Host::scriptApi(const std::string&, const std::string&, int, const std::string&) {}
std::string Host::createUserId() {
    return "ng";
}
void Host::clash_log(const std::string&, const std::string&) {}
void Host::showAlert(const std::string&, const std::string&, const std::optional<std::string>&, const std::string&,
                     const std::optional<std::string>&, int) {}
bool Host::loadMovieCheck() {
    return false;
}
void Host::showMovie(int) {}
void Host::createBanner(int) {}
void Host::showInterstitial(int) {}
void Host::openOfficialCommunity() {}
void Host::sendAdjustEvent(const std::string&) {}
void Host::sendScreen(const std::string&) {}
void Host::sendEvent(const std::string&, const std::string&, const std::string&) {}
void Host::showLocalNotification(const std::string&, int, int) {}
void Host::cancelLocalNotification(int) {}
void Host::share(int, const std::string&, const std::string&, const std::string&, int) {}

void Listener::SyncSuccess(const std::string&) {}
void Listener::SyncError() {}
void Listener::ReScript() {}
void Listener::onClickCallback(int, int) {}
void Listener::onMovieCallback() {}
void Listener::onShareCallback(int) {}
void Listener::initAudio(const AudioEnvironment&) {}

Host* current() {
    return s_host;
}
void setCurrent(Host* host) {
    s_host = host;
}

Listener& listener() {
    static Listener deaf;
    // One load serves both the test and the dereference. With two, a setListener(nullptr) from
    // another thread could come in between and leave a null to dereference.
    Listener* installed = s_listener;
    return installed ? *installed : deaf;
}

void setListener(Listener* listener) {
    s_listener = listener;
}

const Settings& settings() {
    return s_settings;
}
void setSettings(Settings settings) {
    s_settings = std::move(settings);
}

}  // namespace host
