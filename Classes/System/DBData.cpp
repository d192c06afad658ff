/*
 * Forwards requests to the host and reads the saved login id from the local store.
 */
#include "System/DBData.h"

#include "System/UserDefaultCache.h"
#include "host/Host.h"

void DBData::scriptApi(const std::string& script, const std::string& param, int value, const std::string& key) {
    if (host::Host* host = host::current()) host->scriptApi(script, param, value, key);
}

std::string DBData::savedUserId() {
    return localStore().getStringForKey("save_user_id");
}

std::string DBData::createUserId() {
    // A saved id wins, so the host is asked for a new one only when none is stored.
    if (std::string saved = savedUserId(); !saved.empty()) return saved;
    host::Host* host = host::current();
    return host ? host->createUserId() : "ng";
}
