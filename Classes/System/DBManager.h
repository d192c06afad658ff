// The node "db": sends server scripts one at a time behind a loading overlay, turns error answers and failed
// transfers into retry dialogs, and brings the downloaded assets up to date before a login.
// Screens use it through sendScript (Game/Request.h).
//
// A request that grants or records something goes through the outbox: it is written to the local store with its
// idempotency key before it is sent, and stays there until an answer comes. One that is given up, or whose game
// ended, is sent again under the same key ahead of the next request, so that the server's stored answer reaches
// the records however long the player was away.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "System/Screen.h"

class Popup;

namespace engine {
class AssetUpdater;
struct AssetEvent;
}  // namespace engine

/// One queued request.
struct DBCommand {
    using OnSuccess = std::function<void(const std::string& response)>;
    using OnError = std::function<void(int code)>;

    std::string script;
    std::string param;
    /// Handed to the host with the request.
    int value = 1;
    OnSuccess onSuccess;
    OnError onError;
    /// The idempotency key of a request of the outbox, given when it is first sent; empty for the others.
    std::string key;
    /// How often it has gone again ahead of later requests; 0 for a request of a screen that waits for it.
    int lateSends = 0;
};

/// Shows or hides the cancel button of a "Loading.csb" overlay, with the board that holds it.
void showLoadingCancel(const Screen& overlay, bool shown);

class DBManager : public Screen {
public:
    enum class AssetState { Idle, Downloading, Finished, Failed };

    /// Null unless the node exists.
    static DBManager* getInstance();

    DBManager();
    ~DBManager() override;

    void Setting();
    void update(float seconds) override;
    /// Gets the answers of the outbox's requests that are sent again for a screen that is gone.
    void setLateAnswerHandler(DBCommand::OnSuccess handler) { m_onLateAnswer = std::move(handler); }

    /// `onError` gets the answer's "status", or 0, once the player gives the request up. A maintenance or a new
    /// version found by the asset check drops the request without either callback.
    void pushScriptApi(std::string script, std::string param, int value, bool checkAssetsFirst,
                       DBCommand::OnSuccess onSuccess, DBCommand::OnError onError);
    /// For a text that depends on the master data: it is written once the asset check has loaded that.
    void pushAfterAssetCheck(std::string script, std::function<std::string()> writeParam,
                             DBCommand::OnSuccess onSuccess);

    /// What the host reports about the request in flight.
    void receiveAnswer(const std::string& response);
    void transferFailed();
    /// Sends it again, or ends it when the player has asked to cancel.
    void reScript();

    /// Whether the answer is an error, in which case a dialog has taken over or the request has ended.
    bool errorCheck(const std::string& response);
    /// Delivers the answer and sends the next request.
    void nextScript(const std::string& response);
    /// Ends the request in flight, and drops those waiting without their callbacks.
    void errorScript(int code);

    /// The request in flight; an empty one when there is none.
    DBCommand getCommand() const;
    bool isDBLoading() const;

    /// Shows a dialog in front of the overlay.
    void setPopup(Node& dialog, bool fade, bool gray);

    /// Updates the assets and loads the master data, then calls `onFinished`.
    void downloadAsset(std::function<void()> onFinished);
    /// Acts on the state that the last asset event left.
    void checkAsset();
    AssetState getAsset() const { return m_asset; }
    /// Empty until an asset check has ended.
    std::string getAssetVersion() const { return m_assetVersion; }
    /// Deletes the downloaded assets, so that the next check fetches everything again.
    void deleteData();

private:
    static constexpr int kFullProgress = 100;

    void noteNewRequest(const DBCommand& command);
    /// Queues the command behind the outbox's requests, which come first when nothing is queued. Whether the front
    /// of the queue is to be sent now.
    bool enqueue(DBCommand command);
    void sendCurrent();
    /// The request in flight has an answer, so the outbox lets it go.
    void answered();
    void offerRetry(Popup& dialog, const std::string& title, const std::string& message, int code);

    void onAssetEvent(const engine::AssetEvent& event);
    void finishDownload();
    void retryFailedAssets();
    void showDownloadFailure();
    void useDownloadedAssets();
    void stopWithNotice(const std::string& title, const std::string& page);

    std::deque<DBCommand> m_queue;
    DBCommand::OnSuccess m_onLateAnswer;
    /// The queue waits for the asset check before it sends its first request.
    bool m_sendAfterAssets = false;
    int m_retryCount = 0;
    bool m_cancelRequested = false;

    AssetState m_asset = AssetState::Idle;
    std::unique_ptr<engine::AssetUpdater> m_updater;
    std::function<void()> m_onAssetsReady;
    /// Failed rounds of downloads, counted over the run's checks until one check gives up.
    int m_failedDownloads = 0;
    int m_lastEventCode = -1;
    std::string m_lastEventMessage;
    bool m_failureShown = false;
    int m_shownProgress = kFullProgress;
    int m_targetProgress = 0;
    std::string m_assetVersion;
};
