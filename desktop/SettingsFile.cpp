#include "desktop/SettingsFile.h"

#include <fmt/core.h>

#include "engine/core/Json.h"
#include "engine/files/Disk.h"

namespace desktop {
namespace {

using host::Settings;

const std::map<std::string, std::string Settings::*> kTexts = {
    {"server", &Settings::serverAddress},
    {"assets", &Settings::assetAddress},
    {"site", &Settings::siteAddress},
    {"relay", &Settings::relayAddress},
    {"applicationId", &Settings::applicationId},
    {"community", &Settings::communityAddress},
    {"adBanner", &Settings::adBannerAddress},
    {"adIcon", &Settings::adIconAddress},
    {"timeService", &Settings::timeServiceAddress},
};

// Returns what is wrong with the member, or nothing.
std::string readMember(const std::string& name, const engine::Json& value, Settings& settings) {
    if (const auto text = kTexts.find(name); text != kTexts.end()) {
        if (!value.isString()) return "must be a text";
        settings.*text->second = value.asString();
    } else if (name == "allowHttp") {
        if (!value.isBool()) return "must be true or false";
        settings.allowHttp = value.asBool();
    } else if (name == "eventTokens") {
        if (!value.isObject()) return "must be an object of texts";
        for (const auto& [tag, token] : value.members()) {
            if (!token.isString()) return "must be an object of texts";
            settings.eventTokens[tag] = token.asString();
        }
    } else {
        return "is not a setting";
    }
    return {};
}

std::string withoutClosingSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

// The relay listens on the server's own port number.
std::string relayOf(const std::string& server) {
    const auto scheme = server.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::string authority = server.substr(start, server.find('/', start) - start);
    const bool hasPort = authority.find(':') != std::string::npos && !authority.ends_with(']');
    return hasPort ? authority : authority + (server.starts_with("https:") ? ":443" : ":80");
}

}  // namespace

std::optional<Settings> readSettings(const std::string& path, std::string& error) {
    Settings settings;
    const std::optional<std::string> text = engine::readFile(path);
    if (!text) return settings;

    std::string problem = "must hold a JSON object";
    const engine::Json document = engine::Json::parse(*text, &problem);
    if (!document.isObject()) {
        error = path + ": " + problem;
        return std::nullopt;
    }
    for (const auto& [name, value] : document.members()) {
        problem = readMember(name, value, settings);
        if (problem.empty()) continue;
        error = fmt::format("{}: \"{}\" {}", path, name, problem);
        return std::nullopt;
    }
    return settings;
}

void useServer(Settings& settings, std::string serverAddress) {
    const auto complete = [](std::string& address, const std::string& fallback) {
        address = address.empty() ? fallback : withoutClosingSlash(address);
    };
    settings.serverAddress = withoutClosingSlash(std::move(serverAddress));
    complete(settings.assetAddress, settings.serverAddress);
    complete(settings.siteAddress, settings.serverAddress);
    complete(settings.relayAddress, relayOf(settings.serverAddress));
    complete(settings.communityAddress, settings.siteAddress + "/community");
}

}  // namespace desktop
