/*
 * Reads, writes and checks files through stat, C streams and std::filesystem, and turns errors
 * into false or an empty optional. Whether a path is a file or a folder is judged after following
 * links. `OutputFile` remembers its first failure, so a run of writes can be judged by `close`
 * alone.
 */
#include "core/Disk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

}  // namespace

bool isFile(const std::string& path) {
    return fileSize(path).has_value();
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::size_t> fileSize(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(status.st_size);
}

std::optional<std::string> readFile(const std::string& path) {
    const auto size = fileSize(path);
    if (!size) return std::nullopt;
    const File file = openFile(path, "rbe");
    std::string bytes(*size, '\0');
    // A file that shrank since its size was taken gives nothing rather than a part.
    if (!file || std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    OutputFile file(path);
    return file.write(bytes) && file.close();
}

OutputFile::OutputFile(const std::string& path) : m_file(openFile(path, "wbe")) {
    if (!m_file && createFolders(fs::path(path).parent_path())) m_file = openFile(path, "wbe");
    m_failed = !m_file;
}

bool OutputFile::write(std::string_view bytes) {
    if (!m_failed && !bytes.empty())
        m_failed = std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size();
    return !m_failed;
}

bool OutputFile::close() {
    if (!m_file) return false;
    // `fclose` writes out what is still buffered, so a full disk may show only here. It comes
    // first so that the file is closed even after a failed write, and `release` keeps the
    // destructor from closing it again.
    return std::fclose(m_file.release()) == 0 && !m_failed;
}

bool createFolders(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Asks the disk, because create_directories also returns false for a folder that already
    // exists.
    return isFolder(path);
}

bool removeAll(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool staysInsideFolder(std::string_view name) {
    // Taken as unsigned, so the bytes of UTF-8 letters, 0x80 and up, do not count as below 0x20.
    const auto isForbidden = [](unsigned char c) { return c < 0x20 || c == '\\'; };
    if (name.empty() || name.front() == '/' || std::ranges::any_of(name, isForbidden)) return false;
    // With the added slashes "a/.." is refused, and "a/..b" is not.
    return ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

}  // namespace engine
