#include "System/Log.h"

#include <set>

#include "System/DBData.h"
#include "System/Format.h"
#include "System/TextUtils.h"
#include "System/WorldPosition.h"
#include "core/Digest.h"
#include "host/Host.h"

namespace {

/// Anything shorter is no login id, and masking it would only garble the lines.
constexpr std::size_t kShortestSecret = 8;
constexpr std::size_t kFingerprintLength = 12;

std::set<std::string> s_secrets;

/// Tells one player's breadcrumbs from another's without giving the id away.
std::string fingerprint(const std::string& userId) {
    return userId.empty() ? "" : engine::sha256Hex("log:" + userId).substr(0, kFingerprintLength);
}

void clashLog(std::string line) {
    host::Host* host = host::current();
    if (!host) return;

    const std::string userId = DBData::savedUserId();
    hideFromLog(userId);
    for (const std::string& secret : s_secrets) replace(line, secret, "***");
    host->clash_log(fingerprint(userId), line);
}

}  // namespace

void gameLog(const std::string& line) {
    clashLog(line);
}

void gameLogHere(const char* function, int line) {
    gameLog(sret("f=%s l=%d", function, line));
}

void hideFromLog(const std::string& secret) {
    if (secret.size() >= kShortestSecret) s_secrets.insert(secret);
}

void forgetLogSecrets() {
    s_secrets.clear();
}

void debugWorldPrint(const engine::Node& node) {
    const engine::Vec2 world = worldPosition(node);
    gameLog(sret("pos x %f, y %f", world.x, world.y));
}
