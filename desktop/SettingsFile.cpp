#include "desktop/SettingsFile.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <iterator>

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
std::string readMember(const std::string& name, const rapidjson::Value& value, Settings& settings) {
    if (const auto text = kTexts.find(name); text != kTexts.end()) {
        if (!value.IsString()) return "must be a text";
        settings.*text->second = value.GetString();
    } else if (name == "allowHttp") {
        if (!value.IsBool()) return "must be true or false";
        settings.allowHttp = value.GetBool();
    } else if (name == "eventTokens") {
        if (!value.IsObject()) return "must be an object of texts";
        for (const auto& token : value.GetObject()) {
            if (!token.value.IsString()) return "must be an object of texts";
            settings.eventTokens[token.name.GetString()] = token.value.GetString();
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
    std::ifstream file(path, std::ios::binary);
    if (!file) return settings;

    const std::string text(std::istreambuf_iterator<char>(file), {});
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) {
        error = fmt::format("{}, byte {}: {}", path, document.GetErrorOffset(),
                            rapidjson::GetParseError_En(document.GetParseError()));
        return std::nullopt;
    }
    if (!document.IsObject()) {
        error = path + ": must hold a JSON object";
        return std::nullopt;
    }
    for (const auto& member : document.GetObject()) {
        const std::string wrong = readMember(member.name.GetString(), member.value, settings);
        if (wrong.empty()) continue;
        error = fmt::format("{}: \"{}\" {}", path, member.name.GetString(), wrong);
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
