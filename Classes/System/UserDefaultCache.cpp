/*
 * Puts three maps, one for each type of value, in front of the engine's store, all in one shared
 * instance. A getter passes the common lookup a function that reads the store, and a setter
 * changes map and store together.
 */
#include "System/UserDefaultCache.h"

#include "core/Store.h"

namespace {

UserDefaultCache s_instance;

engine::Store& store() {
    return engine::Store::instance();
}

template <class Value, class Read>
const Value& cached(std::unordered_map<std::string, Value>& cache, const std::string& key, Read readStore) {
    auto found = cache.find(key);
    // The store is asked only when the key is missing here, so a default given on a later read has
    // no effect.
    if (found == cache.end()) found = cache.emplace(key, readStore()).first;
    return found->second;
}

}  // namespace

UserDefaultCache* UserDefaultCache::getInstance() {
    return &s_instance;
}

int UserDefaultCache::getIntegerForKey(const std::string& key, int defaultValue) {
    return cached(m_integers, key, [&] { return store().getInt(key, defaultValue); });
}

void UserDefaultCache::setIntegerForKey(const std::string& key, int value) {
    m_integers[key] = value;
    store().setInt(key, value);
}

std::string UserDefaultCache::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return cached(m_strings, key, [&] { return store().getString(key, defaultValue); });
}

void UserDefaultCache::setStringForKey(const std::string& key, const std::string& value) {
    m_strings[key] = value;
    store().setString(key, value);
}

bool UserDefaultCache::getBoolForKey(const std::string& key, bool defaultValue) {
    return cached(m_bools, key, [&] { return store().getBool(key, defaultValue); });
}

void UserDefaultCache::setBoolForKey(const std::string& key, bool value) {
    m_bools[key] = value;
    store().setBool(key, value);
}

// All three maps are emptied at once, and the next read of a key goes to the store with its own
// default.
void UserDefaultCache::reset() {
    *this = {};
}
