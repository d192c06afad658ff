// Brings a folder of downloaded assets up to the server's version. It fetches only what changed, checks each file
// against its SHA-256 and switches versions in one step, so a kill or a cut connection leaves the old one whole.
//
// A manifest is {"version":"…","assets":{"<relative name>":{"sha256":"…","size":N}}}. The server's is
// <server>/assets/main.manifest and its files are <server>/assets/<relative name>.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AssetEvent {
    enum class Code {
        NoLocalManifest = 0,
        ManifestDownloadFailed = 1,
        ManifestParseFailed = 2,
        NewVersionFound = 3,
        AlreadyUpToDate = 4,
        Progress = 5,
        AssetUpdated = 6,
        UpdateError = 7,  ///< the disk failed; ends the update
        UpdateFinished = 8,
        UpdateFailed = 9,  ///< some files did not arrive whole; downloadFailedAssets() tries those again
        DecompressError = 10,
    };

    Code code = Code::Progress;
    float percent = 0;
    std::string assetId;
    std::string message;
};

class AssetUpdater {
public:
    /// The asset id of progress events that concern the manifest.
    static constexpr const char* kManifestId = "@manifest";

    /// The server ("http://127.0.0.1:8080") that every later update asks. The host sets it at start-up.
    static void setServerUrl(const std::string& url);

    /// `localManifest` is found through FileSearch and stands for the version before any download.
    AssetUpdater(const std::string& localManifest, const std::string& storageFolder);
    /// Stops the download; no event follows.
    ~AssetUpdater();

    /// Events arrive on the main thread, never inside the call that caused them. A listener may destroy the updater.
    void setListener(std::function<void(const AssetEvent&)> listener);
    void update();
    void downloadFailedAssets();

    bool isLocalManifestLoaded() const;
    bool hasRemoteManifest() const;
    std::string localVersion() const;
    std::string remoteVersion() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace engine
