// The host: the program around the game, which owns the network road, native dialogs and the outside services.
// The game calls the current host, if there is one; the host answers through the listener that the game installed.
#pragma once

#include <optional>
#include <string>

#include "host/Settings.h"

namespace host {

/// Called on the main thread. A host overrides what it offers; the rest does nothing.
class Host {
public:
    virtual ~Host() = default;

    /// Runs a server script. Each call is answered by exactly one SyncSuccess, SyncError or ReScript. The idempotency
    /// key goes with it; with none, the host keeps one for as long as the same request goes unanswered.
    virtual void scriptApi(const std::string& script, const std::string& param, int value, const std::string& key = {});
    /// A new login id, or "ng" from a host that cannot make one.
    virtual std::string createUserId();
    /// A breadcrumb. The login id is the account's password: a host keeps it out of whatever it writes.
    virtual void clash_log(const std::string& userId, const std::string& line);

    /// A press is reported by onClickCallback: 0 for `first`, 1 for `second`, 2 for `third`.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::optional<std::string>& second, const std::string& first,
                           const std::optional<std::string>& third, int dialogId);

    /// Whether a rewarded video is ready.
    virtual bool loadMovieCheck();
    /// A video watched to its end is reported by onMovieCallback.
    virtual void showMovie(int kind);
    virtual void createBanner(int kind);
    virtual void showInterstitial(int kind);
    virtual void openOfficialCommunity();

    virtual void sendAdjustEvent(const std::string& token);
    virtual void sendScreen(const std::string& name);
    virtual void sendEvent(const std::string& category, const std::string& action, const std::string& label);

    virtual void showLocalNotification(const std::string& text, int seconds, int tag);
    virtual void cancelLocalNotification(int tag);
    /// Reported by onShareCallback with `bonusType`.
    virtual void share(int shareType, const std::string& text, const std::string& address, const std::string& fullPath,
                       int bonusType);
};

/// What the host's surroundings mean for sound.
struct AudioEnvironment {
    bool silent = false;  ///< No sound card is to be opened.
};

/// The game's ear for the host. The host may call from any thread, so all but initAudio only copy their arguments
/// and hand the work to engine::postToMainThread.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void SyncSuccess(const std::string& response);
    /// The transfer failed.
    virtual void SyncError();
    /// The host asks for the request to be sent again.
    virtual void ReScript();
    virtual void onClickCallback(int buttonType, int dialogId);
    virtual void onMovieCallback();
    virtual void onShareCallback(int bonusType);
    /// Starts the audio engine. Called once, after the application is constructed and before it is launched.
    virtual void initAudio(const AudioEnvironment& environment);
};

/// The host, or null when the game runs without one.
Host* current();
void setCurrent(Host* host);

/// The installed listener, or one that ignores everything. The game installs its own in its application's
/// constructor and takes it away (null) in the destructor.
Listener& listener();
void setListener(Listener* listener);

}  // namespace host
