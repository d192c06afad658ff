// Finds assets by name along the search paths, and keeps every name inside the asset folders. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// "<folder of this program>/../assets/", which holds "bundle/", "download/" and "site/".
std::string installedAssetFolder();

class FileSearch {
public:
    /// Until it is opened it looks in the installed bundle and has no writable path.
    static FileSearch& instance();

    /// Starts afresh with no search paths. The writable folder (it may be "") is created if need be.
    void open(const std::string& bundleRoot, const std::string& writablePath);

    /// Both are absolute and end in "/".
    const std::string& bundleRoot() const { return m_bundleRoot; }
    const std::string& writablePath() const { return m_writablePath; }

    /// Folders tried in order, before the bundle root itself; a relative one is under the bundle root.
    /// They read back exactly as they were given.
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool inFront = false);

    /// The full path of a file, or "" when there is none. A full path resolves to itself if it lies in the bundle,
    /// in the writable path's "assets" or in a search path; a name with a ".." step never resolves.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    /// The bytes of the file; empty if it cannot be found or read. Reporting that is up to the caller.
    std::optional<std::string> read(const std::string& name) const;

    /// Changes whenever a name may have come to mean other bytes. A cache of loaded files that remembers
    /// another generation is stale.
    std::uint64_t generation() const { return m_generation; }
    /// Forgets what was found and starts a new generation, as when a download ends.
    void invalidate();

private:
    FileSearch();
    std::string search(const std::string& name) const;

    std::string m_bundleRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    std::uint64_t m_generation = 1;
    mutable std::unordered_map<std::string, std::string> m_found;
};

}  // namespace engine
