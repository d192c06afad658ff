// The only road to the persistent key-value store. Every change is written through at once, and reads after the
// first come from memory, so per-frame code may read freely. The default of a key's first read stays its value.
#pragma once

#include <string>
#include <unordered_map>

class UserDefaultCache {
public:
    static UserDefaultCache* getInstance();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});
    void setStringForKey(const std::string& key, const std::string& value);

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);

    /// Forgets the copies in memory; the store keeps its values.
    void reset();

private:
    std::unordered_map<std::string, int> m_integers;
    std::unordered_map<std::string, std::string> m_strings;
    std::unordered_map<std::string, bool> m_bools;
};

/// `localStore().getBoolForKey("se", true)`
inline UserDefaultCache& localStore() {
    return *UserDefaultCache::getInstance();
}
