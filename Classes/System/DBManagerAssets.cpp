// The asset check that precedes a login: download, master data, search paths, and the notices that stop the login.
#include <algorithm>
#include <utility>

#include "System/AppVersion.h"
#include "System/DBManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/Popup.h"
#include "System/UserDefaultCache.h"
#include "core/Disk.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/net/AssetUpdater.h"

using engine::AssetEvent;
using engine::AssetUpdater;
using engine::FileSearch;

namespace {

constexpr const char* kLocalManifest = "release/main.manifest";
constexpr const char* kMasterDatabase = "assets/master.db";
/// True from the start of a check until it succeeds. A check that ends early leaves the installed version whole, since
/// a new one is put together beside it and swapped in at once, so nothing is deleted for it.
constexpr const char* kUnfinishedKey = "downloadAsset";
// The counter is raised before the comparison, so failed rounds one to four start another download
// and the fifth ends the check and sets the counter back to 0.
constexpr int kMostRepeatedDownloads = 4;

std::string storageFolder() {
    return FileSearch::instance().writablePath() + "assets";
}

void logStorageFolder() {
    gameLog(sret("Storage path for this test : %s", storageFolder()));
}

// Needs the master data in memory, because the folders come from its "search_path" table; that is
// why it runs only after finishDownload() has loaded the database.
void searchDownloadsFirst() {
    FileSearch& files = FileSearch::instance();
    for (const auto& [id, row] : masterTable("search_path")) {
        const std::string& path = convertString(row, "path");
        // The path comes from downloaded data, so a row that would lead out of the storage folder
        // is reported and passed over, while the remaining rows still take effect.
        if (!engine::staysInsideFolder(path)) {
            engine::reportFault(sret("master.db: \"search_path\" row %d leaves the asset folder: %s", id, path));
            continue;
        }
        const std::string folder = storageFolder() + "/" + path;
        // The same rows come round at every successful check, so a folder that is already listed
        // is not added again.
        if (std::ranges::count(files.searchPaths(), folder) == 0) files.addSearchPath(folder, true);
    }
    files.addSearchPath(storageFolder() + "/anime_check", true);
    files.addSearchPath(storageFolder(), true);
}

}  // namespace

void DBManager::deleteData() {
    engine::removeAll(storageFolder());
    FileSearch::instance().invalidate();
}

// Takes the callback by value because the retry in showDownloadFailure() passes m_onAssetsReady
// itself, which is assigned again here. The previous updater is dropped before a new one is made
// for the same folder.
void DBManager::downloadAsset(std::function<void()> onFinished) {
    m_updater.reset();
    localStore().setBoolForKey(kUnfinishedKey, true);
    m_onAssetsReady = std::move(onFinished);

    logStorageFolder();
    m_updater = std::make_unique<AssetUpdater>(kLocalManifest, storageFolder());
    // No updater runs in this case and so no event will come; checkAsset() has to be called
    // directly to bring up the failure dialog.
    if (!m_updater->isLocalManifestLoaded()) {
        gameLog("Fail to update assets, step skipped.");
        m_asset = AssetState::Failed;
        checkAsset();
        return;
    }
    // Set before update(), since onAssetEvent() drops whatever arrives while the state is not
    // Downloading, including an event reported from within that call.
    m_asset = AssetState::Downloading;
    m_targetProgress = 0;
    m_updater->setListener([this](const AssetEvent& event) { onAssetEvent(event); });
    m_updater->update();
}

void DBManager::onAssetEvent(const AssetEvent& event) {
    // The first event that ends a check settles it. Later ones are ignored, so the result is not
    // acted on twice.
    if (m_asset != AssetState::Downloading) return;
    m_lastEventCode = static_cast<int>(event.code);
    m_lastEventMessage = event.message;
    m_targetProgress = static_cast<int>(event.percent);
    gameLog(sret("asset status %d", event.code));
    gameLog(sret("Asset code:%d  assetid:%s msg:%s", event.code, event.assetId, event.message));

    using enum AssetEvent::Code;
    switch (event.code) {
        case NoLocalManifest:
            gameLog("No local manifest file found, skip assets update.");
            m_asset = AssetState::Failed;
            break;
        case ManifestDownloadFailed:
        case ManifestParseFailed:
            gameLog("Fail to download manifest file, update skipped.");
            m_asset = AssetState::Failed;
            break;
        // Having nothing to download still goes through finishDownload(), because the master data
        // must be loaded before the waiting request is written or sent.
        case AlreadyUpToDate:
        case UpdateFinished: finishDownload(); break;
        case Progress:
            if (event.assetId != AssetUpdater::kManifestId) gameLog(sret("%.2f Percent", event.percent));
            break;
        // While rounds remain, this leaves the state at Downloading, so the events of the repeated
        // download are still accepted.
        case UpdateFailed: retryFailedAssets(); break;
        case UpdateError:
        case DecompressError: m_asset = AssetState::Failed; break;
        case NewVersionFound:
        case AssetUpdated: break;
    }

    // True only for the event that ended the check. Without a remote manifest, as when its
    // download failed, the local version is reported. It is stored before checkAsset(), whose
    // callback may already ask for getAssetVersion().
    if (m_asset != AssetState::Downloading) {
        m_assetVersion = m_updater->hasRemoteManifest() ? m_updater->remoteVersion() : m_updater->localVersion();
    }
    checkAsset();
}

// A completed download counts as a failure if the database can't be loaded. The message is then
// replaced for the dialog, while the code shown there remains that of the last event.
void DBManager::finishDownload() {
    gameLog(sret("Update finished. %s", m_lastEventMessage));
    const bool loaded = MasterData::getInstance()->load(kMasterDatabase);
    m_asset = loaded ? AssetState::Finished : AssetState::Failed;
    if (!loaded) m_lastEventMessage = "マスターデータを読み込めません";
}

void DBManager::retryFailedAssets() {
    gameLog(sret("Update failed. %s", m_lastEventMessage));
    if (++m_failedDownloads <= kMostRepeatedDownloads) {
        m_updater->downloadFailedAssets();
        return;
    }
    gameLog("Reach maximum fail count, exit update process");
    m_failedDownloads = 0;
    m_asset = AssetState::Failed;
}

// Does nothing while the state is Idle or Downloading, or while a failure dialog is waiting for
// its retry.
void DBManager::checkAsset() {
    gameLog("checkAsset");
    if (m_failureShown) return;
    if (m_asset == AssetState::Failed) showDownloadFailure();
    if (m_asset == AssetState::Finished) useDownloadedAssets();
}

void DBManager::showDownloadFailure() {
    gameLog("checkAsset ERROR");
    m_failureShown = true;
    // The flag must be cleared before downloadAsset(), which can fail at once on the local
    // manifest and call checkAsset(); with the flag still set, no second dialog would appear. The
    // kept callback is handed on, so the request that began the check is not lost.
    const auto retry = [this] {
        m_failureShown = false;
        m_shownProgress = m_targetProgress = 0;
        downloadAsset(m_onAssetsReady);
    };
    auto& dialog = create<LargePopup>();
    setPopup(dialog, false, true);
    dialog.notify("通信失敗",
                  sret("データのダウンロードに失敗しました\n電波を確認してみてください\n code :%d %s", m_lastEventCode,
                       m_lastEventMessage),
                  {"リトライ", retry});
}

void DBManager::useDownloadedAssets() {
    localStore().setBoolForKey(kUnfinishedKey, false);
    gameLog("checkAsset SUCCESS");
    // Must run before the flag is read, because the callback queues the request and sets
    // m_sendAfterAssets. With an empty queue enqueue() returns true and the front is sent below;
    // with a busy one it returns false and the request waits for nextScript(). The exchange clears
    // the flag even if a notice stops the login.
    if (m_onAssetsReady) m_onAssetsReady();
    const bool sendFirst = std::exchange(m_sendAfterAssets, false);
    m_shownProgress = m_targetProgress = kFullProgress;
    logStorageFolder();
    searchDownloadsFirst();

    if (gameConstant("maintenance") != 0) {
        stopWithNotice("メンテナンスのお知らせ", "/maintenance");
    } else if (convertString(masterRow("game", 0), "version") != kAppVersion) {
        stopWithNotice("バージョンアップのお知らせ", "/version");
    } else if (sendFirst) {
        sendCurrent();
    }
}

// Emptying the queue also lets the overlay hide, as the state is already Finished. Outbox requests
// that enqueue() had put in front remain in the local store for a later attempt, but a request
// that was never sent is not written there and is gone.
void DBManager::stopWithNotice(const std::string& title, const std::string& page) {
    m_queue.clear();
    showWebPage(title, page);
}
