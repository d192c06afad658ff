// The deployment's settings, from "settings.json" in the profile. Every member may be left out: the addresses "server",
// "assets", "site", "community", "adBanner", "adIcon", "timeService" and "relay" (host:port); "applicationId";
// "eventTokens", an object from event tag to token; and "allowHttp".
#pragma once

#include <optional>
#include <string>

#include "host/Settings.h"

namespace desktop {

/// Reads the file at `path`; a missing file gives the defaults. Empty, with the reason in `error`, when the file is
/// malformed or has a member that is no setting.
std::optional<host::Settings> readSettings(const std::string& path, std::string& error);

/// Makes `serverAddress` the server, and the home of every address that `settings` leaves empty.
void useServer(host::Settings& settings, std::string serverAddress);

}  // namespace desktop
