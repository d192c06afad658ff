/*
 * Runs SQL statements, turning a failed one into an exception, and ties a transaction to a scope.
 */
#include "server/Sql.h"

#include <stdexcept>

namespace server {

std::vector<Row> query(engine::Database& database, const std::string& statement,
                       const std::vector<engine::Database::Value>& values) {
    auto result = database.run(statement, values);
    if (!result) throw std::runtime_error(database.error());
    const auto columns = master::Row::Columns::make("", result->columns);
    std::vector<Row> rows;
    rows.reserve(result->rows.size());
    for (auto& cells : result->rows) rows.emplace_back(columns, std::move(cells));
    return rows;
}

Transaction::Transaction(engine::Database& database) : m_database(database) {
    // Takes SQLite's write lock now, not at the first write.
    query(m_database, "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Not through query(), which could throw while another exception unwinds. A failed COMMIT also
    // ends here.
    if (!m_committed) m_database.run("ROLLBACK");
}

void Transaction::commit() {
    query(m_database, "COMMIT");
    m_committed = true;
}

}  // namespace server
