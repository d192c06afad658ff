// The host's side of the road to the game server.
#pragma once

#include <string>

class DBData {
public:
    static void init() {}

    /// Hands a request to the host, which answers through the HostListener.
    static void scriptApi(const std::string& script, const std::string& param, int value, const std::string& key);

    /// The login id kept on the device; empty until the first sign-up has been answered.
    static std::string savedUserId();
    /// The saved login id, else a new one from the host, else "ng". It stores nothing.
    static std::string createUserId();
};
