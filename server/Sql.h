// SQL inside a script. A statement that fails throws, so the request is rolled back and answered as a server fault.
#pragma once

#include <string>
#include <vector>

#include "core/Database.h"
#include "master/Row.h"

namespace server {

/// A row of a master table or of a query, read as the game reads its master data. A column that it lacks reads as
/// empty, or 0.
using Row = master::Row;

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
