// The host on a desktop: server requests over HTTP, alerts over the scene, the community page in the browser, and a
// log in place of the outside services. It has no rewarded videos.
#pragma once

#include <optional>
#include <string>

#include "desktop/HostLog.h"
#include "engine/net/HttpClient.h"
#include "host/Host.h"

namespace desktop {

class DesktopHost : public host::Host {
public:
    explicit DesktopHost(const std::string& logPath);

    void scriptApi(const std::string& script, const std::string& param, int value,
                   const std::string& key = {}) override;
    std::string createUserId() override;
    void clash_log(const std::string& userId, const std::string& line) override;
    void showAlert(const std::string& title, const std::string& message, const std::optional<std::string>& second,
                   const std::string& first, const std::optional<std::string>& third, int dialogId) override;
    void showMovie(int kind) override;
    void createBanner(int kind) override;
    void showInterstitial(int kind) override;
    void openOfficialCommunity() override;
    void sendAdjustEvent(const std::string& token) override;
    void sendScreen(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void showLocalNotification(const std::string& text, int seconds, int tag) override;
    void cancelLocalNotification(int tag) override;
    void share(int shareType, const std::string& text, const std::string& address, const std::string& fullPath,
               int bonusType) override;

    HostLog& log() { return m_log; }

protected:
    /// The two ways out of the process, which the scripted player replaces.
    virtual void transfer(engine::HttpRequest request, engine::HttpClient::Callback done);
    virtual bool openInBrowser(const std::string& address);

private:
    /// A request that the server may or may not have applied. Sent again under the same key, it takes effect once.
    struct Unanswered {
        std::string script;
        std::string param;
        std::string key;
    };

    void receive(const std::string& script, const engine::HttpResponse& response);

    HostLog m_log;
    engine::HttpClient m_http;
    std::optional<Unanswered> m_unanswered;
};

}  // namespace desktop
