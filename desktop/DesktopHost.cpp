/*
 * Carries the game's calls out of the process and brings the results back through the host's
 * listener. A script request goes from scriptApi through transfer to receive, which reports
 * success or failure; the last request without an answer is remembered between these steps. Alerts
 * report their button in the same way. Adverts, analytics and notifications only leave a line in
 * the log.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>
#include <fmt/core.h>

#include "core/Digest.h"
#include "core/Json.h"
#include "desktop/Alert.h"

namespace desktop {
namespace {

constexpr double kRequestTimeoutSeconds = 15;
constexpr std::size_t kUserIdLength = 32;

// A refusal in the server's own words is an answer. Anything else, such as a gateway's error page, is a failed
// transfer, after which nobody knows whether the script ran.
bool isAnswer(const engine::HttpResponse& response) {
    const engine::Json body = engine::Json::parse(response.body);
    if (!body.isObject()) return false;
    const bool refused = response.status >= 400 && response.status < 500;
    // A 403 with a "message" is an answer, while a 502 or a 404 with an HTML page is not. Even a
    // successful status fails above if its body is not a JSON object.
    return response.ok() || (refused && (body["status"].isInt() || body.has("message")));
}

}  // namespace

DesktopHost::DesktopHost(const std::string& logPath) : m_log(logPath) {}

// Chooses the key under which the server recognises a repeat. A key from the caller wins.
// Otherwise the same script with the same parameters, sent again after a failure, keeps its old
// key, and any other request gets a fresh one. Only one request is remembered, so a different one
// in between makes the first lose its key.
void DesktopHost::scriptApi(const std::string& script, const std::string& param, int, const std::string& key) {
    if (!key.empty()) {
        m_unanswered = Unanswered{script, param, key};
    } else if (!m_unanswered || m_unanswered->script != script || m_unanswered->param != param) {
        m_unanswered = Unanswered{script, param, engine::randomToken()};
    }
    transfer({.method = engine::HttpRequest::Method::Post,
              .url = host::settings().serverAddress + "/scripts/" + engine::encodeUrlPath(script),
              .headers = {{"Idempotency-Key", m_unanswered->key}},
              .body = param,
              .timeoutSeconds = kRequestTimeoutSeconds},
             [this, script](const engine::HttpResponse& response) { receive(script, response); });
}

void DesktopHost::receive(const std::string& script, const engine::HttpResponse& response) {
    if (!isAnswer(response)) {
        m_log.write("request", fmt::format("{} failed: status {} {}", script, response.status, response.error));
        // m_unanswered stays set here, which is what lets a retry go out under the same key.
        host::listener().SyncError();
        return;
    }
    // Cleared before the listener runs: if it sends the next request at once, clearing afterwards
    // would throw away that request's key.
    m_unanswered.reset();
    host::listener().SyncSuccess(response.body);
}

void DesktopHost::transfer(engine::HttpRequest request, engine::HttpClient::Callback done) {
    m_http.send(std::move(request), std::move(done));
}

std::string DesktopHost::createUserId() {
    std::string id = engine::randomToken(kUserIdLength);
    // Registered with the log before anyone else has the id, so no later line can show it.
    m_log.hide(id);
    return id;
}

void DesktopHost::clash_log(const std::string& userId, const std::string& line) {
    m_log.hide(userId);
    m_log.write("game", line);
}

void DesktopHost::showAlert(const std::string& title, const std::string& message,
                            const std::optional<std::string>& second, const std::string& first,
                            const std::optional<std::string>& third, int dialogId) {
    // The parameters name the second text before the first. The array puts them in order, so
    // button 0 is the first.
    openAlert(title, message, {first, second, third},
              [dialogId](int button) { host::listener().onClickCallback(button, dialogId); });
}

void DesktopHost::showMovie(int) {
    openAlert("動画", "この環境では動画を再生できません", {"閉じる"}, nullptr);
}

void DesktopHost::createBanner(int kind) {
    m_log.write("advert", fmt::format("banner {}", kind));
}

void DesktopHost::showInterstitial(int kind) {
    m_log.write("advert", fmt::format("interstitial {}", kind));
}

void DesktopHost::openOfficialCommunity() {
    const std::string& address = host::settings().communityAddress;
    m_log.write("community", address);
    const bool isWebPage = address.starts_with("https://") || address.starts_with("http://");
    // The address is handed to the system only if it is a web page. If that or the opening fails,
    // the alert shows the address to the player.
    if (!isWebPage || !openInBrowser(address)) openAlert("ブラウザを開けませんでした", address, {"閉じる"}, nullptr);
}

bool DesktopHost::openInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void DesktopHost::sendAdjustEvent(const std::string& token) {
    m_log.write("attribution", token);
}

void DesktopHost::sendScreen(const std::string& name) {
    m_log.write("screen", name);
}

void DesktopHost::sendEvent(const std::string& category, const std::string& action, const std::string& label) {
    m_log.write("event", fmt::format("{} {} {}", category, action, label));
}

void DesktopHost::showLocalNotification(const std::string& text, int seconds, int tag) {
    m_log.write("notification", fmt::format("{} in {} s: {}", tag, seconds, text));
}

void DesktopHost::cancelLocalNotification(int tag) {
    m_log.write("notification", fmt::format("{} cancelled", tag));
}

void DesktopHost::share(int shareType, const std::string& text, const std::string& address, const std::string& fullPath,
                        int bonusType) {
    m_log.write("share", fmt::format("{} {} {} {}", shareType, text, address, fullPath));
    // Nothing is really shared, and the callback comes before this call returns.
    host::listener().onShareCallback(bonusType);
}

}  // namespace desktop
