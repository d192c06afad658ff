/*
 * Keeps the accounts in an SQLite database and hands them out as Account objects held in memory.
 * The lookups by login id, object id and name all end in load, which files each object in m_loaded
 * under its row id, so an account found in two ways is one object with one state. Pointers and
 * references given out belong to this map and last as long as the Accounts object. save passes
 * over the map and has each loaded account save itself. createTables has to run on the database
 * before any of this.
 */
#include "server/Accounts.h"

#include "core/Clock.h"
#include "core/Digest.h"
#include "server/Refusal.h"

namespace server {

namespace {

// Object ids sort in the order of creation and are never used twice: the game keeps training state under them.
constexpr const char* kTables[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT AS (printf('%d', 10000000 + id)) STORED,
        login_hash TEXT UNIQUE, os TEXT DEFAULT '', name TEXT DEFAULT '', comment TEXT DEFAULT '',
        rank INTEGER DEFAULT 0, rank_wins INTEGER DEFAULT 0, rank_losses INTEGER DEFAULT 0,
        present_id INTEGER DEFAULT -1, coins INTEGER DEFAULT 0, paid_stones INTEGER DEFAULT 0,
        free_stones INTEGER DEFAULT 0, level INTEGER DEFAULT 1, experience INTEGER DEFAULT 0,
        energy INTEGER DEFAULT 0, energy_time INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS charas (
        id INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT AS (printf('c%09d', id)) STORED, owner INTEGER,
        master_id INTEGER, level INTEGER DEFAULT 1, cards TEXT, ability_levels TEXT DEFAULT '',
        menu_levels TEXT DEFAULT '', created_at INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS goods (
        id INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT AS (printf('g%09d', id)) STORED, owner INTEGER,
        master_id INTEGER, created_at INTEGER))",
    "CREATE TABLE IF NOT EXISTS goods_history (owner INTEGER, master_id INTEGER, UNIQUE (owner, master_id))",
    R"(CREATE TABLE IF NOT EXISTS stages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT AS (printf('s%09d', id)) STORED, owner INTEGER,
        stage INTEGER, spot INTEGER, enemy INTEGER, UNIQUE (owner, stage, spot, enemy)))",
    R"(CREATE TABLE IF NOT EXISTS friends (
        owner INTEGER, other INTEGER, blocked INTEGER, accepted INTEGER, received INTEGER, UNIQUE (owner, other)))",
    "CREATE TABLE IF NOT EXISTS sorties (owner INTEGER PRIMARY KEY, stage INTEGER, energy INTEGER)",
    "CREATE TABLE IF NOT EXISTS bonus_claims (owner INTEGER, kind INTEGER, row INTEGER, time INTEGER, day INTEGER)",
    "CREATE INDEX IF NOT EXISTS bonus_claims_by_owner ON bonus_claims (owner, kind)",
    "CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_object_id ON accounts (object_id)",
    "CREATE INDEX IF NOT EXISTS charas_by_owner ON charas (owner, object_id)",
    "CREATE INDEX IF NOT EXISTS goods_by_owner ON goods (owner, object_id)",
};

/// A device that cannot make an id sends a short fixed text, which would be everyone's password.
std::string hashOfNewId(const std::string& loginId) {
    constexpr std::size_t kMinLength = 8;
    // The length is in bytes: 7 are refused, 8 are accepted. Both create and setLoginId hash
    // through here before they write, so a refusal leaves the table untouched.
    if (loginId.size() < kMinLength) refuse("ユーザーIDを作成できませんでした。", Status::BadRequest);
    return engine::sha256Hex(loginId);
}

}  // namespace

void Accounts::createTables(engine::Database& database) {
    // Each statement has IF NOT EXISTS, so running them again on a filled database changes
    // nothing.
    for (const char* statement : kTables) query(database, statement);
    // Files of servers before the players' calendars were kept.
    if (query(database, "SELECT 1 FROM pragma_table_info('bonus_claims') WHERE name = 'day'").empty()) {
        // CREATE TABLE IF NOT EXISTS does not alter a table that is there, so the column is added
        // separately. The check above is needed because adding a column twice is an error.
        query(database, "ALTER TABLE bonus_claims ADD COLUMN day INTEGER");
    }
}

Account* Accounts::findByLoginId(const std::string& loginId) {
    const auto rows = query(m_database, "SELECT * FROM accounts WHERE login_hash = ?", {engine::sha256Hex(loginId)});
    return rows.empty() ? nullptr : &load(rows[0]);
}

Account& Accounts::byLoginId(const std::string& loginId) {
    Account* account = findByLoginId(loginId);
    if (!account) refuse("ユーザーデータが見つかりません。", Status::UnknownAccount);
    return *account;
}

Account& Accounts::byObjectId(const std::string& objectId) {
    const auto rows = query(m_database, "SELECT * FROM accounts WHERE object_id = ?", {objectId});
    if (rows.empty()) refuse("そのプレイヤーは見つかりません。", Status::NotFound);
    return load(rows[0]);
}

std::vector<Account*> Accounts::searchByName(const std::string& text, int limit) {
    // instr takes % and _ literally, unlike LIKE. The comparison name != ?1 is 0 for an exact
    // match and 1 otherwise, so for "Ann" the name "Ann" sorts before "Anna"; equal ranks go by
    // id.
    constexpr const char* kSearch = "SELECT * FROM accounts WHERE instr(name, ?1) > 0 ORDER BY name != ?1, id LIMIT ?2";
    std::vector<Account*> found;
    for (const Row& record : query(m_database, kSearch, {text, limit})) found.push_back(&load(record));
    return found;
}

Account& Accounts::create(const std::string& loginId) {
    query(m_database, "INSERT INTO accounts (login_hash, energy_time) VALUES (?, ?)",
          {hashOfNewId(loginId), engine::now()});
    // Reading the row back loads the id and the defaults that the table supplied.
    return byLoginId(loginId);
}

void Accounts::setLoginId(Account& account, const std::string& loginId) {
    const std::string hash = hashOfNewId(loginId);
    // The hash must be freed first, since login_hash is UNIQUE and the next update would fail
    // while another account held it. NULL is exempt from that rule, so several accounts can be
    // without a login id.
    query(m_database, "UPDATE accounts SET login_hash = NULL WHERE login_hash = ?", {hash});
    query(m_database, "UPDATE accounts SET login_hash = ? WHERE id = ?", {hash, account.m_id});
}

void Accounts::save() {
    for (auto& [id, account] : m_loaded) account.save();
}

Account& Accounts::load(const Row& record) {
    // try_emplace builds an Account only for an id not yet in the map. For a known id the fresh
    // row is ignored, so changes in memory that are not saved yet survive a second lookup.
    return m_loaded.try_emplace(record.integer64("id"), m_database, m_master, record).first->second;
}

}  // namespace server
