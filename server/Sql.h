// SQL inside a script. A statement that fails throws, so the request is rolled back and answered as a server fault.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/files/Database.h"

namespace server {

/// A row of a master table or of a query. A column that it lacks reads as empty, or 0.
class Row {
public:
    explicit Row(std::map<std::string, std::string> cells) : m_cells(std::move(cells)) {}

    std::string text(const std::string& column) const;
    int integer(const std::string& column) const;
    std::int64_t integer64(const std::string& column) const;
    /// A cell such as "3,0,12".
    std::vector<int> integers(const std::string& column) const;
    /// A cell such as "2037/01/01 0:00:00", in this machine's time zone, as seconds since the epoch.
    std::int64_t time(const std::string& column) const;

private:
    std::map<std::string, std::string> m_cells;
};

std::vector<Row> query(engine::Database& database, const std::string& statement,
                       const std::vector<engine::Database::Value>& values = {});

/// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(engine::Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    engine::Database& m_database;
    bool m_committed = false;
};

}  // namespace server
