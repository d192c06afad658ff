/*
 * Turns the profile's JSON into settings and then fills in addresses. `readSettings` passes the
 * document's members one at a time to `readMember` and gives up at the first complaint.
 * `useServer` belongs after it, because it derives an address only where the settings hold none.
 */
#include "desktop/SettingsFile.h"

#include <fmt/core.h>

#include <set>

#include "core/Disk.h"
#include "core/Json.h"

namespace desktop {
namespace {

using host::Settings;

// The names are the JSON's, each tied to its field, so another text setting needs just a row here.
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

// The attribution events that can have a token.
const std::set<std::string> kEventTags = {
    "COST_RECOVER", "GACHA_0_1",  "GACHA_0_11", "GACHA_1_1",    "GACHA_1_11",   "GAMEPLAY",         "MOVIE_0",
    "MOVIE_1",      "MOVIE_2",    "MOVIE_3",    "PVP_BATTLE_0", "PVP_BATTLE_1", "PVP_BATTLE_2",     "QUEST_0",
    "QUEST_1",      "QUEST_2",    "QUEST_3",    "QUEST_4",      "SPOT_BATTLE",  "SPOT_BATTLE_LOSE", "SPOT_BATTLE_WIN",
    "TUTORIAL_0",   "TUTORIAL_1", "TUTORIAL_2", "TUTORIAL_3",   "TUTORIAL_4",   "TUTORIAL_5",       "TUTORIAL_6",
    "TUTORIAL_7",   "TUTORIAL_8", "TUTORIAL_9", "PLAYER_ENEMY"};

// Returns what is wrong with the member, or nothing.
std::string readMember(const std::string& name, const engine::Json& value, Settings& settings) {
    // A complaint is worded to follow the member's quoted name, since `readSettings` puts the two
    // together: "allowHttp" must be true or false.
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
            // Tokens ahead of a bad tag are already stored by now, but the caller drops the
            // settings as a whole.
            if (!kEventTags.contains(tag)) return "names " + tag + ", which is no event";
            settings.eventTokens[tag] = token.asString();
        }
    } else {
        return "is not a setting";
    }
    return {};
}

// Drops however many slashes end the address, so "host/a//" becomes "host/a" and a path can be
// appended with one slash.
std::string withoutClosingSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

// The relay listens on the server's own port number.
std::string relayOf(const std::string& server) {
    const auto scheme = server.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::string authority = server.substr(start, server.find('/', start) - start);
    // A colon alone does not prove a port, since a bracketed IPv6 host has colons too; one that
    // ends in its bracket has no port. So "host:8080/x" gives "host:8080", and a plain "host"
    // gives "host:80".
    const bool hasPort = authority.find(':') != std::string::npos && !authority.ends_with(']');
    return hasPort ? authority : authority + (server.starts_with("https:") ? ":443" : ":80");
}

}  // namespace

std::optional<Settings> readSettings(const std::string& path, std::string& error) {
    Settings settings;
    const std::optional<std::string> text = engine::readFile(path);
    if (!text) return settings;

    // The preset serves a text that parses but is something else, such as a list.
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
    // The server is trimmed first and the site settled before the community, as the later
    // fallbacks build on these results. With only "host/" given, the site becomes "host", the
    // community "host/community" and the relay "host:80".
    settings.serverAddress = withoutClosingSlash(std::move(serverAddress));
    complete(settings.assetAddress, settings.serverAddress);
    complete(settings.siteAddress, settings.serverAddress);
    complete(settings.relayAddress, relayOf(settings.serverAddress));
    complete(settings.communityAddress, settings.siteAddress + "/community");
}

}  // namespace desktop
