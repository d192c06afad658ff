/*
 * Runs an AssetDownload on its own thread and brings its events to the main thread. The shared
 * State holds the versions, the listener and the download. Reports from the worker are posted with
 * a weak pointer and reach deliver(), which updates the versions and the running flag before it
 * calls the listener. start() allows one run at a time.
 */
#include "engine/net/AssetUpdater.h"

#include "core/FileSearch.h"
#include "core/MainThread.h"
#include "engine/net/AssetDownload.h"

namespace engine {

using Code = AssetEvent::Code;

namespace {

std::string s_serverUrl;

std::string withoutEndSlash(const std::string& path) {
    // "data//" becomes "data". If nothing but slashes is found, npos + 1 wraps to 0 and the result
    // is empty.
    return path.substr(0, path.find_last_not_of('/') + 1);
}

bool endsTheUpdate(Code code) {
    return code != Code::NewVersionFound && code != Code::Progress && code != Code::AssetUpdated;
}

}  // namespace

struct AssetUpdater::State : std::enable_shared_from_this<State> {
    std::string folder;
    std::optional<std::string> localVersion;
    std::string localProblem;
    std::optional<std::string> remoteVersion;
    std::function<void(const AssetEvent&)> listener;
    bool running = false;
    std::unique_ptr<AssetDownload> download;
    // Declared after `download`, so it is destroyed and joined first, while the object its thread
    // works on still exists.
    std::jthread thread;

    AssetDownload::Report reporter() {
        // The download keeps this function and State owns the download, so a shared pointer would
        // be a cycle that never frees.
        return [weak = weak_from_this()](const AssetEvent& event, const std::optional<std::string>& version) {
            postToMainThread([weak, event, version] {
                // Done even if the updater is gone, since the folders have already changed places,
                // and before the listener can look for files.
                if (event.code == Code::UpdateFinished) FileSearch::instance().invalidate();
                if (const auto state = weak.lock()) state->deliver(event, version);
            });
        };
    }

    void deliver(const AssetEvent& event, const std::optional<std::string>& version) {
        remoteVersion = version;
        if (event.code == Code::UpdateFinished) localVersion = version;
        // Cleared before the listener runs, so that it can start the next update from inside the
        // callback.
        if (endsTheUpdate(event.code)) running = false;
        // A copy, because the listener may replace itself or destroy the updater during the call.
        if (const auto notify = listener) notify(event);
    }

    void start(bool afresh) {
        if (running) return;
        // Goes through the reporter as well, so this event is also posted and not delivered inside
        // the call.
        if (!localVersion) return reporter()({.code = Code::NoLocalManifest, .message = localProblem}, std::nullopt);
        running = true;
        // Joins the previous thread, which may still be returning from run() after its last event.
        // It uses `download` through a raw pointer, so it must end before the next line replaces
        // that object.
        thread = {};
        // A retry keeps the old object with its list of missing files, and with the server address
        // it was made with.
        if (afresh || !download) download = std::make_unique<AssetDownload>(s_serverUrl, folder, reporter());
        thread = startTransferThread([work = download.get()] { work->run(); });
    }
};

void AssetUpdater::setServerUrl(const std::string& url) {
    s_serverUrl = withoutEndSlash(url);
}

AssetUpdater::AssetUpdater(const std::string& localManifest, const std::string& storageFolder)
    : m_state(std::make_shared<State>()) {
    m_state->folder = withoutEndSlash(storageFolder);
    // A version already downloaded to the storage folder takes precedence over `localManifest`.
    auto manifest = AssetDownload::installedManifest(m_state->folder);
    std::string problem = "not found";
    if (!manifest) {
        if (const auto text = FileSearch::instance().read(localManifest))
            manifest = AssetManifest::parse(*text, problem);
    }
    if (manifest) {
        m_state->localVersion = manifest->version;
    } else {
        m_state->localProblem = localManifest + ": " + problem;
    }
}

AssetUpdater::~AssetUpdater() {
    // Aborting first keeps the join below from waiting for whole transfers.
    if (m_state->download) m_state->download->abort();
    m_state->thread = {};
}

void AssetUpdater::setListener(std::function<void(const AssetEvent&)> listener) {
    m_state->listener = std::move(listener);
}

void AssetUpdater::update() {
    m_state->start(true);
}
void AssetUpdater::downloadFailedAssets() {
    m_state->start(false);
}

bool AssetUpdater::isLocalManifestLoaded() const {
    return m_state->localVersion.has_value();
}
bool AssetUpdater::hasRemoteManifest() const {
    return m_state->remoteVersion.has_value();
}
std::string AssetUpdater::localVersion() const {
    return m_state->localVersion.value_or("");
}
std::string AssetUpdater::remoteVersion() const {
    return m_state->remoteVersion.value_or("");
}

}  // namespace engine
