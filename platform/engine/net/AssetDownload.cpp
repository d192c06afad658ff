/*
 * Brings one folder up to the server's version, blocking the calling thread. run() calls update(),
 * which fetches the manifest, links or copies unchanged files into a staging folder, lets one
 * worker per connection download the others and finally swaps the folders. m_missing carries the
 * state between runs: while it holds names, the next run skips the manifest and continues with
 * those files. Worker results and progress are handled under one mutex, and the reports go out
 * from there.
 */
#include "engine/net/AssetDownload.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "core/Digest.h"
#include "core/Disk.h"

namespace engine {

namespace fs = std::filesystem;
using Code = AssetEvent::Code;

namespace {

std::string describe(const HttpResponse& response) {
    return response.status == 0 ? response.error : "HTTP " + std::to_string(response.status);
}

bool linkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    createFolders(to.parent_path());
    fs::create_hard_link(from, to, error);
    // Hard links fail between file systems, for example. A successful copy clears the error that
    // the link left behind.
    if (error) fs::copy_file(from, to, error);
    return !error;
}

}  // namespace

AssetDownload::AssetDownload(std::string serverUrl, std::string folder, Report report)
    : m_baseUrl(std::move(serverUrl) + "/assets/"),
      m_folder(std::move(folder)),
      m_staging(m_folder + ".next"),
      m_report(std::move(report)) {}

std::optional<AssetManifest> AssetDownload::installedManifest(const std::string& folder) {
    std::string ignored;
    return AssetManifest::parse(readFile(folder + "/" + AssetManifest::kFileName).value_or(""), ignored);
}

void AssetDownload::run() {
    AssetEvent last = update();
    for (HttpConnection& connection : m_connections) connection.close();
    if (last.code == Code::AlreadyUpToDate || last.code == Code::UpdateFinished) {
        m_percent = 100;
        // After an exchange this folder holds the old version. After a failure it is kept, because
        // the next run continues from the files stored in it.
        removeAll(m_staging);
    }
    report(std::move(last));
}

void AssetDownload::abort() {
    // Set before the transfers are cut, so that a worker whose transfer ends this way finds the
    // flag and does not start another file.
    m_aborted = true;
    for (HttpConnection& connection : m_connections) connection.abort();
}

AssetEvent AssetDownload::update() {
    if (m_missing.empty()) {
        if (const auto end = prepare()) return *end;
    }
    // Success shows in m_missing being empty, not in the returned event, which starts out as
    // UpdateFailed.
    if (const AssetEvent failure = fetchMissingFiles(); !m_missing.empty()) return failure;
    if (!switchVersions()) return {.code = Code::UpdateError, .message = "cannot replace " + m_folder};
    return {.code = Code::UpdateFinished};
}

std::optional<AssetEvent> AssetDownload::prepare() {
    const auto failure = [](Code code, const std::string& problem) {
        return AssetEvent{code, 0, AssetUpdater::kManifestId, AssetManifest::kFileName + (": " + problem)};
    };
    HttpResponse response = m_connections[0].perform({.url = m_baseUrl + AssetManifest::kFileName});
    if (!response.ok()) return failure(Code::ManifestDownloadFailed, describe(response));

    std::string problem;
    // Kept word for word, because switchVersions() writes this text as the manifest of the new
    // version.
    m_remoteText = std::move(response.body);
    m_remote = AssetManifest::parse(m_remoteText, problem);
    if (!m_remote) return failure(Code::ManifestParseFailed, problem);
    return stageUnchangedFiles();
}

std::optional<AssetEvent> AssetDownload::stageUnchangedFiles() {
    const auto installed = installedManifest(m_folder);
    const auto isUnchanged = [&](const auto& entry) {
        const auto& [name, file] = entry;
        // The size on disk is compared too, so a file that was cut short is fetched again although
        // its manifest entry is the same.
        return installed && installed->files.contains(name) && installed->files.at(name) == file &&
               fileSize(m_folder + "/" + name) == file.size;
    };
    // Equal manifests are not enough: a file that fails the check still leads to an update, which
    // repairs the folder.
    if (installed == m_remote && std::ranges::all_of(m_remote->files, isUnchanged)) {
        return AssetEvent{.code = Code::AlreadyUpToDate};
    }

    report({.code = Code::NewVersionFound});
    // Staging has to start empty. Files left from another attempt would otherwise become part of
    // the new version, and they would make the hard links fail.
    if (!removeAll(m_staging) || !createFolders(m_staging)) {
        return AssetEvent{.code = Code::UpdateError, .message = "cannot write to " + m_staging};
    }
    for (const auto& entry : m_remote->files) {
        const auto& [name, file] = entry;
        // A file that can be neither linked nor copied is downloaded like a changed one.
        if (isUnchanged(entry) && linkOrCopy(m_folder + "/" + name, m_staging + "/" + name)) continue;
        m_missing.push_back(name);
        m_total += file.size + 1;
    }
    return std::nullopt;
}

AssetEvent AssetDownload::fetchMissingFiles() {
    std::mutex mutex;
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> hopeless = false;
    std::set<std::string> stored;
    AssetEvent failure{.code = Code::UpdateFailed};

    const auto work = [&](HttpConnection& connection) {
        // The shared counter hands each index to one worker, so no two of them write the same
        // file.
        for (std::size_t i = next++; i < m_missing.size() && !hopeless && !m_aborted; i = next++) {
            const std::string& name = m_missing[i];
            std::string problem;
            const Outcome outcome = fetch(connection, name, problem);
            // Taken after the transfer, so downloads run side by side while `stored`, `failure`,
            // the progress and its reports are handled one at a time.
            const std::lock_guard lock(mutex);
            if (outcome == Outcome::Stored) {
                stored.insert(name);
                noteStored(name);
            } else if (!hopeless) {
                const Code code = outcome == Outcome::DiskError ? Code::UpdateError : Code::UpdateFailed;
                failure = {code, 0, name, name + ": " + problem};
                // Waiting for a time-out on each of thousands of files would take hours.
                hopeless = outcome != Outcome::Damaged;
            }
        }
        connection.close();
    };
    {
        // The end of this block joins the threads. The locals they use by reference are still
        // alive then, and m_missing can be changed afterwards without a lock.
        std::vector<std::jthread> workers;
        for (HttpConnection& connection : m_connections) workers.emplace_back(work, std::ref(connection));
    }
    std::erase_if(m_missing, [&](const std::string& name) { return stored.contains(name); });
    return failure;
}

// Each file goes straight to its staging file, so what a download holds in memory does not depend on what the
// manifest declares.
AssetDownload::Outcome AssetDownload::fetch(HttpConnection& connection, const std::string& name, std::string& problem) {
    constexpr std::size_t kRoomForErrorPage = 64 << 10;
    const AssetManifest::File& file = m_remote->files.at(name);
    const std::string path = m_staging + "/" + name;
    OutputFile staged(path);
    Sha256 digest;
    std::size_t received = 0;
    bool unwritable = false;
    const auto keep = [&](std::string_view part) {
        received += part.size();
        // Stops the transfer as soon as the file exceeds its declared size, before the extra part
        // is written. `received` stays above the limit, which tells this case from a broken
        // connection below.
        if (received > file.size) return false;
        digest.add(part);
        unwritable = !staged.write(part);
        return !unwritable;
    };
    const HttpResponse response = connection.perform(
        {.url = m_baseUrl + encodeUrlPath(name), .maxAnswerBytes = kRoomForErrorPage, .receiveBody = keep});
    // close() comes first so that it runs even after a failed write, and its own failure counts as
    // a disk error.
    const bool written = staged.close() && !unwritable;

    const Outcome outcome = [&] {
        if (!written) {
            problem = "cannot be written";
            return Outcome::DiskError;
        }
        // With 100 bytes declared and 120 received, this is skipped and the size test below calls
        // the file damaged. Treated as a lost connection, one oversized file would end the whole
        // update.
        if (received <= file.size && !response.ok()) {
            problem = describe(response);
            // Status 0 means that no HTTP answer came, which stops all workers. An answer such as
            // 404 concerns this file alone.
            return response.status == 0 ? Outcome::NoConnection : Outcome::Damaged;
        }
        if (received != file.size || digest.hex() != file.sha256) {
            problem = "checksum mismatch";
            return Outcome::Damaged;
        }
        return Outcome::Stored;
    }();
    if (outcome != Outcome::Stored) std::remove(path.c_str());
    return outcome;
}

void AssetDownload::noteStored(const std::string& name) {
    const int shown = static_cast<int>(m_percent);
    // With files of 99 and 0 bytes the total is 101, so the first brings the progress to 100 of
    // 101, about 99 percent.
    m_done += m_remote->files.at(name).size + 1;
    m_percent = static_cast<float>(100.0 * static_cast<double>(m_done) / static_cast<double>(m_total));
    // Progress is reported only when the whole percent changes: going from 41.2 to 41.9 sends
    // none.
    if (static_cast<int>(m_percent) != shown) report({.code = Code::Progress, .assetId = name});
    report({.code = Code::AssetUpdated, .assetId = name});
}

bool AssetDownload::switchVersions() {
    // The manifest is written last, when all files are in place, so a staging folder without one
    // is unfinished.
    if (m_aborted || !writeFile(m_staging + "/" + AssetManifest::kFileName, m_remoteText)) return false;
    const char* from = m_staging.c_str();
    const char* to = m_folder.c_str();
    // Both names change places in one atomic step, which leaves the old version under the staging
    // name for run() to remove.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) return true;
    // There is no old version, or the file system cannot exchange. A kill here costs a new download, never a mix.
    const std::string retired = m_folder + ".old";
    removeAll(retired);
    // The result is ignored because there may be no old version to move away.
    std::rename(to, retired.c_str());
    if (std::rename(from, to) != 0) {
        // Puts the old version back under its name if the new one could not take it.
        std::rename(retired.c_str(), to);
        return false;
    }
    removeAll(retired);
    return true;
}

void AssetDownload::report(AssetEvent event) {
    event.percent = m_percent;
    m_report(event, m_remote ? std::optional(m_remote->version) : std::nullopt);
}

}  // namespace engine
