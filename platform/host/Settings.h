// What differs between deployments of the game. The host fills it in before the launch.
#pragma once

#include <map>
#include <string>

namespace host {

/// Web addresses have a scheme and no closing slash.
struct Settings {
    std::string serverAddress;  ///< Scripts are posted to this + "/scripts/<name>".
    std::string assetAddress;   ///< The manifest and the downloads lie below this + "/assets".
    std::string siteAddress;    ///< A web page is this + its path, as "/news".
    std::string relayAddress;   ///< "host:port" of the real-time relay.
    std::string applicationId = "5c0a9e1e-7d34-4b6f-9a52-c4f1e83b20d7";  ///< Names the game to the relay.
    std::string communityAddress;
    std::string adBannerAddress;
    std::string adIconAddress;
    std::string timeServiceAddress;
    std::map<std::string, std::string> eventTokens;  ///< Attribution event tag to its token.
    bool allowHttp = false;                          ///< Plain HTTP may go to other machines than this one.
};

const Settings& settings();
void setSettings(Settings settings);

}  // namespace host
