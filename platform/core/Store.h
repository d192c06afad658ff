// The player's local key-value store: SQLite, readable by its owner only. Reads come from memory, and the writes
// of one frame reach the disk together or not at all. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Store {
public:
    /// Until it is opened it is an empty store that lives in memory.
    static Store& instance();

    Store();
    ~Store();

    /// Closes what was open and loads the file, creating it if need be. On failure (another process holds it,
    /// it is damaged) `error` says so in words for the user, and the file is left as it was.
    bool open(const std::string& path, std::string* error = nullptr);
    /// Commits, lets go of the file and leaves an empty store.
    void close();
    bool isOpen() const;

    /// Values are kept as text: an integer in decimal, a bool as "true" or "false". Any getter reads any of them.
    int getInt(const std::string& key, int fallback = 0) const;
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    std::optional<std::string> find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key).has_value(); }
    std::vector<std::string> keys() const;

    void setInt(const std::string& key, std::int64_t value) { setString(key, std::to_string(value)); }
    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Writes what changed since the last commit, in one transaction. Call it at the end of every frame; it is
    /// free when nothing changed. After a failure (reported as a fault) the changes wait for the next call.
    bool commit();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
