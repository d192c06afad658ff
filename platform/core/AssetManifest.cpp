/*
 * Turns the JSON text of a manifest into a version and a map of files, and gives up on the whole
 * text at the first malformed entry, so a caller does not get part of a list.
 */
#include "core/AssetManifest.h"

#include "core/Disk.h"
#include "core/Json.h"

namespace engine {

namespace {

/// One spelling per file: a second one could write through a link into the version in use.
bool isPlainName(const std::string& name) {
    // The added slashes let one search find a step at either end too: "a/." becomes "/a/./" and
    // "a/" becomes "/a//".
    const std::string steps = "/" + name + "/";
    return staysInsideFolder(name) && name != AssetManifest::kFileName && steps.find("/./") == steps.npos &&
           steps.find("//") == steps.npos;
}

}  // namespace

std::optional<AssetManifest> AssetManifest::parse(const std::string& text, std::string& error) {
    const Json json = Json::parse(text, &error);
    if (!json) return std::nullopt;
    if (!json["version"].isString() || !json["assets"].isObject()) {
        error = "\"version\" or \"assets\" is missing";
        return std::nullopt;
    }
    AssetManifest manifest{.version = json["version"].asString()};
    for (const auto& [name, entry] : json["assets"].members()) {
        const std::string sha256 = entry["sha256"].asString();
        // The fallback of -1 fails the test below, while an empty file's 0 passes.
        const std::int64_t size = entry["size"].asInt64(-1);
        if (!isPlainName(name) || sha256.size() != 64 || size < 0) {
            error = "bad entry \"" + name + "\"";
            return std::nullopt;
        }
        manifest.files[name] = {sha256, static_cast<std::size_t>(size)};
    }
    return manifest;
}

}  // namespace engine
