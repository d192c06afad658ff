/*
 * Keeps all saved values as text in memory and writes the changed ones to a database table. open()
 * reads the whole table once; getters then use only the map, while setString() and remove() also
 * note the key in `changed`. commit() writes the noted keys in one transaction, and close() and
 * the destructor write what is still pending.
 */
#include "core/Store.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>

#include "core/Database.h"
#include "core/Disk.h"
#include "core/Fault.h"

namespace engine {

struct Store::State {
    Database database;
    std::string path;
    std::map<std::string, std::string> values;
    std::set<std::string> changed;
    // Set once a failed commit has been reported, so that repeated failures give one fault until a
    // commit succeeds.
    bool failing = false;

    bool load() {
        if (const std::size_t slash = path.rfind('/'); slash != path.npos) createFolders(path.substr(0, slash));
        if (!database.open(path, Database::Mode::Private)) return false;
        if (!database.run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID")) {
            return false;
        }
        const auto stored = database.run("SELECT key, value FROM store");
        if (!stored) return false;
        for (const auto& row : stored->rows) values[row[0]] = row[1];
        return true;
    }

    // The map decides what is written: a changed key that is no longer in it was removed, so its
    // row is deleted.
    bool write(const std::string& key) {
        const auto found = values.find(key);
        if (found == values.end()) return database.run("DELETE FROM store WHERE key = ?", {key}).has_value();
        return database.run("REPLACE INTO store VALUES (?, ?)", {key, found->second}).has_value();
    }

    // Stops at the first statement that fails, which can leave the transaction open; commit() then
    // rolls it back.
    bool writeChanges() {
        return database.run("BEGIN") && std::ranges::all_of(changed, [this](const auto& key) { return write(key); }) &&
               database.run("COMMIT");
    }
};

Store& Store::instance() {
    static Store store;
    return store;
}

Store::Store() : m_state(std::make_unique<State>()) {}

Store::~Store() {
    // Does not go through commit(), so a failure here reports no fault.
    if (!m_state->changed.empty()) m_state->writeChanges();
}

bool Store::open(const std::string& path, std::string* error) {
    // Pending changes go to the old database first. The new state replaces the empty one only
    // after it has loaded, so a failed open leaves a closed, empty store.
    close();
    auto state = std::make_unique<State>();
    state->path = path;
    if (!state->load()) {
        if (error) *error = "cannot open the saved data " + path + ": " + state->database.error();
        return false;
    }
    m_state = std::move(state);
    return true;
}

void Store::close() {
    commit();
    m_state = std::make_unique<State>();
}

bool Store::isOpen() const {
    return m_state->database.isOpen();
}

int Store::getInt(const std::string& key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamps instead of wrapping: a stored 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(key, fallback), Limits::min(), Limits::max()));
}

std::int64_t Store::getInt64(const std::string& key, std::int64_t fallback) const {
    const auto text = find(key);
    if (!text) return fallback;
    // Flags stored as words read as 1 and 0, which getBool() relies on.
    if (*text == "true" || *text == "false") return *text == "true";
    std::int64_t number = fallback;
    // Leaves `number` alone when no digits lead the text or the value does not fit, so "abc" gives
    // the fallback. "12px" gives 12.
    std::from_chars(text->data(), text->data() + text->size(), number);
    return number;
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return getInt64(key, fallback) != 0;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    return find(key).value_or(fallback);
}

std::optional<std::string> Store::find(const std::string& key) const {
    const auto found = m_state->values.find(key);
    if (found == m_state->values.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_state->values) keys.push_back(entry.first);
    return keys;
}

void Store::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = m_state->values.try_emplace(key, value);
    // An equal value is not marked, which spares the next commit a write. A new key is marked even
    // when its value is empty.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    m_state->changed.insert(key);
}

void Store::remove(const std::string& key) {
    if (m_state->values.erase(key) > 0) m_state->changed.insert(key);
}

bool Store::commit() {
    State& state = *m_state;
    if (state.changed.empty()) return true;
    // With no database open the marks are simply cleared, and the values live in memory only.
    if (isOpen() && !state.writeChanges()) {
        if (!state.failing) reportFault("cannot save to " + state.path + ": " + state.database.error());
        state.failing = true;
        state.database.run("ROLLBACK");
        // `changed` keeps its keys, so the next commit() tries them again.
        return false;
    }
    state.failing = false;
    state.changed.clear();
    return true;
}

}  // namespace engine
