// Files and folders by their own path, with no search and no exceptions. Any thread may call these.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool isFile(const std::string& path);
bool isFolder(const std::string& path);
std::optional<std::size_t> fileSize(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
/// Creates the folders that lead to the file as well.
bool writeFile(const std::string& path, std::string_view bytes);

/// A file written in parts, with the folders that lead to it.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);

    /// False once the file could not be opened or a part not be written.
    bool write(std::string_view bytes);
    /// True when every part has reached the file.
    bool close();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
    bool m_failed = false;
};
bool createFolders(const std::string& path);
/// Removes a file, or a folder and all it holds. True if nothing is left.
bool removeAll(const std::string& path);

/// Whether `name`, put after a folder, stays inside it: relative, with no ".." step, backslash or control character.
bool staysInsideFolder(std::string_view name);

}  // namespace engine
