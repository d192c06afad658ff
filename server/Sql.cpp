#include "server/Sql.h"

#include <stdexcept>

#include "master/Cells.h"
#include "master/Dates.h"

namespace server {

std::string Row::text(const std::string& column) const {
    const auto cell = m_cells.find(column);
    return cell == m_cells.end() ? "" : cell->second;
}

int Row::integer(const std::string& column) const {
    return master::leadingInteger(text(column));
}

std::int64_t Row::integer64(const std::string& column) const {
    return master::leadingInteger64(text(column));
}

std::vector<int> Row::integers(const std::string& column) const {
    return master::splitIntegers(text(column));
}

std::int64_t Row::time(const std::string& column) const {
    return master::readDate(text(column));
}

std::vector<Row> query(engine::Database& database, const std::string& statement,
                       const std::vector<engine::Database::Value>& values) {
    auto result = database.run(statement, values);
    if (!result) throw std::runtime_error(database.error());
    std::vector<Row> rows;
    for (auto& cells : result->rows) {
        std::map<std::string, std::string> named;
        for (std::size_t i = 0; i < cells.size(); ++i) named[result->columns[i]] = std::move(cells[i]);
        rows.emplace_back(std::move(named));
    }
    return rows;
}

Transaction::Transaction(engine::Database& database) : m_database(database) {
    query(m_database, "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!m_committed) m_database.run("ROLLBACK");
}

void Transaction::commit() {
    query(m_database, "COMMIT");
    m_committed = true;
}

}  // namespace server
