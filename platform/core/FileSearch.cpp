/*
 * Turns asset names into full paths by trying folders in order, the search paths first and the
 * bundle root last. A relative name is checked before it is joined to a folder, and an absolute
 * one must lie inside one of the folders. Hits are remembered by name until invalidate() clears
 * them, which open() and both setters of search paths lead to.
 */
#include "core/FileSearch.h"

#include <algorithm>
#include <filesystem>

#include "core/Disk.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

// An empty folder means the current one. The path is normalised because search() drops a folder
// that still has a "/../" in it.
std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withSlash(fs::absolute(folder.empty() ? "." : folder, ignored).lexically_normal());
}

// `folder` must end in "/", or "/a/bundle" would also accept "/a/bundle2/x". The folder itself
// does not count as lying in it.
bool liesIn(const std::string& folder, std::string_view path) {
    if (!path.starts_with(folder)) return false;
    // Joining "folder/" and "/name" is common, and harmless.
    const std::size_t name = path.find_first_not_of('/', folder.size());
    return name != path.npos && staysInsideFolder(path.substr(name));
}

}  // namespace

std::string installedAssetFolder() {
    std::error_code ignored;
    // Two steps up: "/opt/game/bin/app" gives "/opt/game/assets/". If the link cannot be read, the
    // path is empty and "assets" is taken from the current folder.
    return absoluteFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets");
}

FileSearch& FileSearch::instance() {
    static FileSearch search;
    return search;
}

FileSearch::FileSearch() : m_bundleRoot(installedAssetFolder() + "bundle/") {}

void FileSearch::open(const std::string& bundleRoot, const std::string& writablePath) {
    m_bundleRoot = absoluteFolder(bundleRoot);
    m_writablePath = writablePath.empty() ? "" : absoluteFolder(writablePath);
    if (!m_writablePath.empty()) createFolders(m_writablePath);
    // This also forgets what was found under the former roots.
    setSearchPaths({});
}

void FileSearch::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths = std::move(paths);
    invalidate();
}

void FileSearch::addSearchPath(const std::string& path, bool inFront) {
    m_searchPaths.insert(inFront ? m_searchPaths.begin() : m_searchPaths.end(), path);
    invalidate();
}

std::string FileSearch::fullPath(const std::string& name) const {
    if (const auto found = m_found.find(name); found != m_found.end()) return found->second;
    std::string path = search(name);
    // A miss is not remembered, so a file that appears later is found without invalidate().
    if (!path.empty()) m_found.emplace(name, path);
    return path;
}

std::optional<std::string> FileSearch::read(const std::string& name) const {
    return readFile(fullPath(name));
}

void FileSearch::invalidate() {
    m_found.clear();
    ++m_generation;
}

std::string FileSearch::search(const std::string& name) const {
    std::vector<std::string> folders;
    for (const std::string& path : m_searchPaths) {
        // Search paths are built from master cells, so they get no more trust than names.
        std::string folder = withSlash(path.starts_with('/') ? path : m_bundleRoot + path);
        // The slash is added before this test, so a path that ends in "/.." is caught as well.
        if (folder.find("/../") == std::string::npos) folders.push_back(std::move(folder));
    }
    folders.push_back(m_bundleRoot);

    if (name.starts_with('/')) {
        // Only full names reach this folder by themselves; a relative name needs a search path
        // that leads there.
        if (!m_writablePath.empty()) folders.push_back(m_writablePath + "assets/");
        const bool inside = std::ranges::any_of(folders, [&](const auto& folder) { return liesIn(folder, name); });
        return inside && isFile(name) ? name : "";
    }
    if (!staysInsideFolder(name)) return "";
    for (const std::string& folder : folders) {
        if (isFile(folder + name)) return folder + name;
    }
    return "";
}

}  // namespace engine
