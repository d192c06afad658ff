// The list of the files of one version of the downloadable assets.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

struct AssetManifest {
    /// Its name on the server, and in the folder of a downloaded version.
    static constexpr const char* kFileName = "main.manifest";

    struct File {
        std::string sha256;
        std::size_t size = 0;

        bool operator==(const File&) const = default;
    };

    /// Empty, with the reason in `error`, unless every entry is well-formed and stays inside the folder.
    static std::optional<AssetManifest> parse(const std::string& text, std::string& error);

    bool operator==(const AssetManifest&) const = default;

    std::string version;
    std::map<std::string, File> files;
};

}  // namespace engine
