/*
 * Hashes bytes, reads and writes whole files, and lists folders for the rest of the bake. A failed
 * read or write becomes an Error that opens with the path, while a folder that cannot be opened
 * lists as empty.
 */
#include "tools/bake/Job.h"

#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bake {

std::string sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest) {
        // The high half comes first: 0x3A gives "3a".
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return hex;
}

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error(path + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code failure;
    fs::create_directories(fs::path(path).parent_path(), failure);
    // Only a complete draft is renamed to `path`, so until then the old file stays as it was.
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the test that follows.
    file.close();
    if (file) {
        fs::rename(draft, path, failure);
    }
    if (!file || failure) {
        throw Error(path + ": cannot be written");
    }
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
            names.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Folders are walked in no fixed order, and masterJob hashes its files in the order given
    // here.
    std::ranges::sort(names);
    return names;
}

}  // namespace bake
