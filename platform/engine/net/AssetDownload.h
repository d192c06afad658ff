// The blocking work behind AssetUpdater. A new version is put together beside the one in use (unchanged files are
// hard links) and the two folders then change places.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "core/AssetManifest.h"
#include "engine/net/AssetUpdater.h"
#include "engine/net/HttpConnection.h"

namespace engine {

class AssetDownload {
public:
    /// Called on worker threads, one at a time, with the server's version once that is known.
    using Report = std::function<void(const AssetEvent&, const std::optional<std::string>& remoteVersion)>;

    AssetDownload(std::string serverUrl, std::string folder, Report report);

    /// The manifest of the version in a folder, if there is a sound one.
    static std::optional<AssetManifest> installedManifest(const std::string& folder);

    /// Runs to a final event. After UpdateFailed, another call fetches what is still missing.
    void run();
    /// From any thread: makes run() return soon.
    void abort();

private:
    enum class Outcome { Stored, Damaged, NoConnection, DiskError };

    AssetEvent update();
    std::optional<AssetEvent> prepare();
    std::optional<AssetEvent> stageUnchangedFiles();
    AssetEvent fetchMissingFiles();
    Outcome fetch(HttpConnection& connection, const std::string& name, std::string& problem);
    void noteStored(const std::string& name);
    bool switchVersions();
    void report(AssetEvent event);

    const std::string m_baseUrl;
    const std::string m_folder;
    const std::string m_staging;
    const Report m_report;
    std::array<HttpConnection, 4> m_connections;
    std::atomic<bool> m_aborted = false;

    std::optional<AssetManifest> m_remote;
    std::string m_remoteText;
    std::vector<std::string> m_missing;
    /// Progress counts bytes, plus one for each file so that empty ones count too.
    std::size_t m_total = 0;
    std::size_t m_done = 0;
    float m_percent = 0;
};

}  // namespace engine
