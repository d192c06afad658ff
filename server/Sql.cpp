#include "server/Sql.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "server/CommaList.h"

namespace server {

std::string Row::text(const std::string& column) const {
    const auto cell = m_cells.find(column);
    return cell == m_cells.end() ? "" : cell->second;
}

std::int64_t Row::integer64(const std::string& column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

std::vector<int> Row::integers(const std::string& column) const {
    return splitIntegers(text(column));
}

std::int64_t Row::time(const std::string& column) const {
    std::tm local{};
    if (!strptime(text(column).c_str(), "%Y/%m/%d %H:%M:%S", &local)) return 0;
    local.tm_isdst = -1;  // Let mktime decide whether summer time applies on that day.
    return std::mktime(&local);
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
