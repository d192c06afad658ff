/*
 * Loads tables of the master database on first use and keeps them in memory, so find and row
 * search a map and query only for a table not yet read.
 */
#include "server/Master.h"

#include <stdexcept>

#include "master/Tables.h"
#include "server/Refusal.h"

namespace server {

const Master::Table& Master::table(const std::string& name) {
    if (const auto known = m_tables.find(name); known != m_tables.end()) return known->second;
    if (!m_database.isOpen() && !m_database.open(m_path, engine::Database::Mode::ReadOnly)) {
        throw std::runtime_error(m_path + ": " + m_database.error());
    }
    auto read = master::readTable(m_database, name);
    // Thrown before anything is stored, so the next call for this table tries again.
    if (!read) throw std::runtime_error(m_path + ": " + m_database.error());
    return m_tables[name] = std::move(*read);
}

const Row* Master::find(const std::string& tableName, int id) {
    const Table& rows = table(tableName);
    const auto found = rows.find(id);
    // The pointer leads into the table kept in m_tables, not to a copy.
    return found == rows.end() ? nullptr : &found->second;
}

const Row& Master::row(const std::string& tableName, int id) {
    const Row* found = find(tableName, id);
    if (!found) refuse("データが見つかりません。(" + tableName + " " + std::to_string(id) + ")", Status::NotFound);
    return *found;
}

}  // namespace server
